// "Verwissel aangever - partner" through the main form: a swap and a swap back give the return back, every
// person record, value-table item, code and text, card and enterprise, for every couple of the builders'
// register and after a save and a reopen; after one swap the answers asked once for the couple stand at the
// filer's place (last year's situation, whose hint the Persoon screen shows), the split page's division of the
// remainder of the personal deductions stays as it was, and a partner's own address hidden behind "Partner deelt
// adres met aangever" is kept. The couple is converted from last year's file, as the office begins a return.
#include <QApplication>
#include <QLabel>
#include <QTest>
#include <array>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "calculation/Lijfrente.h"
#include "calculation/Persoonsaftrek.h"
#include "calculation/Rekenstaat.h"
#include "calculation/Toeslagen.h"
#include "calculation/VolgendJaar.h"
#include "calculation/VolgendJaarBerekening.h"
#include "calculation/tests/HerberekenBeeld.h"
#include "calculation/tests/Proefregister.h"
#include "calculation/tests/WisselCijfers.h"
// The headers of the builders bring them into the register.
#include "calculation/tests/MigratieAangiften.h"
#include "calculation/tests/Proefaangiften.h"
#include "documents/tests/AangifteFixtures.h"
#include "foundation/Getallen.h"
#include "framework/KolSGrid32.h"
#include "framework/VitComps.h"
#include "framework/VitLabel.h"
#include "framework/VitRBgrp.h"
#include "mainwindow/PersoonGegevens.h"
#include "mainwindow/SubFrmDoos.h"
#include "mainwindow/SubFrmPersoon.h"
#include "mainwindow/SubfrmAanslagen.h"
#include "mainwindow/ZelHoofdFormActies.h"
#include "mainwindow/ZelSchermen.h"
#include "mainwindow/tests/PaginaControle.h"
#include "mainwindow/tests/Proefbestanden.h"
#include "mainwindow/tests/ZelHoofdFormTest.h"
#include "platform/qt/Application.h"
#include "platform/qt/Tekst.h"
#include "platform/rt/Files.h"
#include "returndata/AangifteTabellen.h"
#include "returndata/Investeringen.h"
#include "returndata/Middeling.h"
#include "returndata/Ondernemingen.h"
#include "returndata/Persoonsgegevens.h"
#include "returndata/VolgendJaarData.h"
#include "returns/qt/Conversie.h"
#include "returns/tests/VorigJaarSchrijver.h"
#include "sending/tests/VerzendcontroleHulp.h"
#include "xbrl/tests/XbrlAangifteBouw.h"

namespace {

namespace fs = std::filesystem;
namespace vj = vorigjaar;
using proefbestanden::Proefbestanden;
using proefregister::TProefaangifte;

// Everything a return holds of its persons: the recalculation's picture (value table, person blocks, card
// totals, credits, cards, loans, holdings, specifications) and the persons' texts and codes, the general
// codes, the world income typed, the calculation values, the catch-up room, the loss tables, the land parcels,
// the investment cards, the next-year and averaging data and the enterprises.
struct TAangifteBeeld {
    THerberekenBeeld Cijfers;
    decltype(Persoonsgegevens) Teksten;
    decltype(Persoonscodes) Codes;
    decltype(AlgemeneCodes) Algemeen;
    decltype(KorteWaardetabel) Wereld;
    decltype(Rekenwaarden) Reken;
    decltype(Inhaalruimtetabel) Inhaal;
    decltype(NietGerZATabel) NietGerZA;
    decltype(InkomensverliesTabel) Inkomensverlies;
    decltype(Percelenlijst) Percelen;
    decltype(PriveInvesteringen) Investeringen;
    decltype(Investeringsblok) Investeringsblok_;
    decltype(IndPersoon) IndP;
    decltype(IndGezamenlijk) IndG;
    decltype(IndDatums) IndD;
    decltype(IndCodes) IndC;
    decltype(IndNotities) IndN;
    decltype(Middelingsjaren) Middeling;
    Int32 Vulteller = 0;
    struct TOnderneming {
        TOndernemingsrecord Record;
        std::array<Int32, 36> Totalen{};
        TBijzondereKaarten Bijzondere{};
    };
    std::vector<TOnderneming> Ondernemingen_;
};

TAangifteBeeld Beeld() {
    TAangifteBeeld B{HerberekenBeeld(), Persoonsgegevens, Persoonscodes, AlgemeneCodes, KorteWaardetabel,
                     Rekenwaarden, Inhaalruimtetabel, NietGerZATabel, InkomensverliesTabel, Percelenlijst,
                     PriveInvesteringen, Investeringsblok, IndPersoon, IndGezamenlijk, IndDatums, IndCodes,
                     IndNotities, Middelingsjaren, KaartVulteller, {}};
    // The enterprises the return keeps: not the empty one that a return without annual accounts gets when read.
    for (Int32 I = 0; I < Ondernemingen.Count(); ++I) {
        const TWbStream& O = Ondernemingen.GetOnderneming(I);
        if (!O.HeeftJaarstukken() && !O.Ontbreekt) continue;
        B.Ondernemingen_.push_back({O.Ondernemingsrecord, O.Ondernemingstotalen, O.Bijzondere});
    }
    return B;
}

// The first byte in which two records differ, or -1.
template <class R>
long EersteVerschil(const R& A, const R& B) {
    for (std::size_t I = 0; I < A.Bytes.size(); ++I)
        if (A.Bytes[I] != B.Bytes[I]) return static_cast<long>(I);
    return -1;
}

// Each part that differs is a failure that names it (a text or code by its item number and person).
void Vergelijk(const TAangifteBeeld& A, const TAangifteBeeld& B, const std::string& Naam) {
    VergelijkHerberekenBeelden(A.Cijfers, B.Cijfers, Naam);
    for (int P = 0; P <= 1; ++P) {
        for (std::size_t I = 0; I < A.Teksten[P].size(); ++I)
            if (A.Teksten[P][I] != B.Teksten[P][I])
                ADD_FAILURE() << Naam << " person " << P << " text " << 10001 + I << ": \"" << A.Teksten[P][I]
                              << "\" then \"" << B.Teksten[P][I] << "\"";
        for (std::size_t I = 0; I < A.Codes[P].size(); ++I)
            if (A.Codes[P][I] != B.Codes[P][I])
                ADD_FAILURE() << Naam << " person " << P << " code " << 12001 + I << ": \"" << A.Codes[P][I]
                              << "\" then \"" << B.Codes[P][I] << "\"";
    }
    for (std::size_t I = 0; I < A.Algemeen.size(); ++I)
        if (A.Algemeen[I] != B.Algemeen[I])
            ADD_FAILURE() << Naam << " general code " << 11001 + I << ": \"" << A.Algemeen[I] << "\" then \""
                          << B.Algemeen[I] << "\"";
    const auto Deel = [&Naam](bool Gelijk, const char* Wat) { EXPECT_TRUE(Gelijk) << Naam << ": " << Wat; };
    Deel(A.Wereld == B.Wereld, "world income");
    Deel(A.Reken == B.Reken, "calculation values");
    Deel(A.Inhaal == B.Inhaal, "catch-up room");
    Deel(A.NietGerZA == B.NietGerZA, "unrealised self-employed deductions");
    Deel(A.Inkomensverlies == B.Inkomensverlies, "income-loss table");
    Deel(A.Percelen == B.Percelen, "land parcels");
    for (int P = 0; P <= 1; ++P)
        for (std::size_t K = 0; K < A.Investeringen[P].size() && K < B.Investeringen[P].size(); ++K)
            if (const long I = EersteVerschil(A.Investeringen[P][K], B.Investeringen[P][K]); I >= 0)
                ADD_FAILURE() << Naam << " person " << P << " investment card " << K << " byte " << I << ": "
                              << int(A.Investeringen[P][K].Bytes[I]) << " then " << int(B.Investeringen[P][K].Bytes[I]);
    Deel(A.Investeringsblok_ == B.Investeringsblok_, "investment block");
    Deel(A.IndP == B.IndP && A.IndG == B.IndG && A.IndD == B.IndD && A.IndC == B.IndC && A.IndN == B.IndN,
         "next-year data");
    Deel(A.Middeling == B.Middeling, "averaging years");
    Deel(A.Vulteller == B.Vulteller, "card fill counter");
    ASSERT_EQ(A.Ondernemingen_.size(), B.Ondernemingen_.size()) << Naam << ": enterprises";
    for (std::size_t I = 0; I < A.Ondernemingen_.size(); ++I) {
        const auto& X = A.Ondernemingen_[I];
        const auto& Y = B.Ondernemingen_[I];
        if (const long B_ = EersteVerschil(X.Record, Y.Record); B_ >= 0)
            ADD_FAILURE() << Naam << ": enterprise " << I << " record byte " << B_ << ": " << int(X.Record.Bytes[B_])
                          << " then " << int(Y.Record.Bytes[B_]);
        EXPECT_EQ(X.Totalen, Y.Totalen) << Naam << ": enterprise " << I << " totals";
        for (int P = 0; P <= 1; ++P)
            for (std::size_t K = 0; K < X.Bijzondere[P].size(); ++K)
                if (const long B_ = EersteVerschil(X.Bijzondere[P][K], Y.Bijzondere[P][K]); B_ >= 0)
                    ADD_FAILURE() << Naam << ": enterprise " << I << " person " << P << " special card " << K
                                  << " byte " << B_ << ": " << int(X.Bijzondere[P][K].Bytes[B_]) << " then "
                                  << int(Y.Bijzondere[P][K].Bytes[B_]);
    }
}

// Last year's return of a couple married all year, as the office's previous version stored it: Jan Jansen (born
// 15-06-1970) at Dorpsstraat 7, 1234 AB Utrecht, and Els Smit (born 20-08-1972), whose own address Kerkweg 12,
// 9999 ZZ Zwolle is still in her record. Their situation of last year is "heel jaar gehuwd" (Jan's code 12009
// "2", which the conversion makes last year's situation, code 12101), and Jan kept a remainder of personal
// deductions of 1.200 (his value item 437, which the conversion makes this year's item 6201).
void SchrijfVorigJaarEchtpaar(const fs::path& Bestand) {
    vj::TAangifte A;
    A.Kop = {"J. Jansen", "", "", "2", "E. Smit", ""};  // the fourth: partners all year
    A.G(11036) = "1";
    const char* const Namen[2][4] = {{"J.", "Jansen", "15061970", "m"}, {"E.", "Smit", "20081972", "v"}};
    const char* const Adressen[2][4] = {{"Dorpsstraat", "7", "1234 AB", "Utrecht"},
                                        {"Kerkweg", "12", "9999 ZZ", "Zwolle"}};
    for (int P = 0; P <= 1; ++P) {
        A.T(P, 10114) = Namen[P][0];
        A.T(P, 10021) = Namen[P][1];
        A.T(P, 10027) = Namen[P][2];
        A.K(P, 12007) = Namen[P][3];
        A.K(P, 12010) = "p";
        A.T(P, 10022) = Adressen[P][0];
        A.T(P, 10119) = Adressen[P][1];
        A.T(P, 10026) = Adressen[P][2];
        A.T(P, 10023) = Adressen[P][3];
    }
    A.K(0, 12009) = "2";
    A.W(0, 0, 437) = 1200;
    fs::create_directories(Bestand.parent_path());
    vj::SchrijfBytes(Bestand.string(), A.Bytes());
}

struct WisselTest : ZelHoofdFormTest {
    void SetUp() override {
        ZelHoofdFormTest::SetUp();
        RegistreerHoofdActies();
    }

    // The couple converted from last year's file with all amounts, as the conversion window converts it, and
    // opened on the main form.
    TZelHoofdForm& OpenGeconverteerdEchtpaar() {
        ZetDitJaar("IB2020");
        TZelHoofdForm& H = StartZelActief();
        SchrijfVorigJaarEchtpaar(root / "vorig" / "Jansen.A20A");
        TfrmConversie V(H, &H);
        V.Voorbereiden();
        V.ZetItemIndex(2);  // all amounts
        int Staat = 2;
        AnsiString Resultaat;
        EXPECT_TRUE(V.ConverteerAangifte(pad(root / "vorig"), Opslaggebied, "Jansen", 0, Staat, Resultaat)) << Resultaat;
        EXPECT_TRUE(H.OpenBestand(pad(root / "IB2020" / "Jansen") + ".A21a"));
        vq::processMessages();
        return H;
    }
    // "Verwissel aangever - partner", answered Yes, as the user chooses it in the menu: one more report that
    // the two changed places.
    void Wissel(TZelHoofdForm& H) {
        const int Eerder = Aantal("Aangever en partner zijn verwisseld.");
        Antwoorden.push_back(mrYes);
        H.Actie("axWisselAangeverPartner")->trigger();
        vq::processMessages();
        ASSERT_EQ(Aantal("Aangever en partner zijn verwisseld."), Eerder + 1);
    }
    TsubFrmPersoon& Persoon(Int32 Pagina) {
        EXPECT_TRUE(Zel->ActiveerSubForm(SchermPersoon, "", Pagina));
        vq::processMessages();
        auto* S = dynamic_cast<TsubFrmPersoon*>(Zel->ZoekSubForm(SchermPersoon));
        EXPECT_NE(S, nullptr);
        EXPECT_EQ(S->HuidigePagina, Pagina);
        return *S;
    }
    TsubfrmAanslagen& Aanslagen(Int32 Pagina) {
        EXPECT_TRUE(Zel->ActiveerSubForm(SchermAanslagen, "", Pagina));
        vq::processMessages();
        auto* S = dynamic_cast<TsubfrmAanslagen*>(Zel->ZoekSubForm(SchermAanslagen));
        EXPECT_NE(S, nullptr);
        EXPECT_EQ(S->HuidigePagina, Pagina);
        return *S;
    }
    // Types over cell (kolom, rij) of a grid's data rows and leaves it with Enter.
    static void TypOver(TKolomGrid& G, Int32 Kolom, Int32 Rij, const char* Tekst) {
        G.setFocus(Qt::OtherFocusReason);
        vq::processMessages();
        G.GaNaarCel(Kolom, Rij);
        vq::processMessages();
        for (int I = 0; I < 12; ++I) QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backspace);
        vq::processMessages();
        TypEnEnter(Tekst);
    }
    static std::string Cel(const TKolomGrid& G, Int32 Kolom, Int32 Rij) {
        return rt::trim(G.GetCel(Kolom, Rij + G.FixedRows()));
    }
    static std::string Tekst(const QLabel* L) { return L ? vq::ansi(L->text()) : "(no label)"; }
    static std::string Tekst(const TNewLabel* L) { return L ? vq::ansi(L->text()) : "(no label)"; }
    // The Aangifte screen at the page of the rubric, for the person.
    TSubFrmDoos& Rubriek(const char* Code, Int32 Persoon) {
        TSubFrmDoos& S = AangifteScherm(Code);
        S.WisselNaarPersoon(Persoon);
        vq::processMessages();
        return S;
    }
    static void Klik(QWidget* W) {
        QTest::mouseClick(W, Qt::LeftButton, {}, QPoint(5, W->height() / 2));
        vq::processMessages();
    }
};

// The conversion wrote last year's situation into Jan's record; the Persoon screen's situation page shows its
// hint. Els is the filer after the swap, and the hint is the couple's: it stays at the filer's place, beside
// the question, and so does its code.
TEST_F(WisselTest, ACoupleSwappedOnceKeepsLastYearsSituationAtTheFilersPlace) {
    TZelHoofdForm& H = OpenGeconverteerdEchtpaar();
    ASSERT_EQ(PersoonsCode(0, 12101), "2");
    ASSERT_NE(FiscaalPartnerschap, 0);
    EXPECT_EQ(Tekst(Persoon(1).Label("NlVorigjaar")), "Vorig jaar: heel jaar gehuwd ");
    Wissel(H);
    EXPECT_EQ(PersoonsTekst(0, 10021), "Smit");
    EXPECT_EQ(PersoonsCode(0, 12101), "2");
    EXPECT_EQ(PersoonsCode(1, 12101), "");
    EXPECT_EQ(Tekst(Persoon(1).Label("NlVorigjaar")), "Vorig jaar: heel jaar gehuwd ");
    // Saved by the swap: the reopened return shows it too.
    ASSERT_TRUE(H.SluitBestand());
    ASSERT_TRUE(H.OpenBestand(pad(root / "IB2020" / "Jansen") + ".A21a"));
    EXPECT_EQ(PersoonsTekst(0, 10021), "Smit");
    EXPECT_EQ(Tekst(Persoon(1).Label("NlVorigjaar")), "Vorig jaar: heel jaar gehuwd ");
}

// "Gekozen voor partiële buitenlandse belastingplicht?" "Ja" with 01-01-2020 to 30-06-2020 typed on Els's tab of
// "3800.00" are her code 12059 and her texts 10179 and 10180; Jan's tab shows his own, empty answer and dates.
// Swapped once, Els is the filer: her answer and dates stand on the filer's tab, and Jan's empty ones on the
// partner's.
TEST_F(WisselTest, ThePartialForeignTaxLiabilityTypedOnThePartnersTabIsHersAndGoesWithHerThroughASwap) {
    TZelHoofdForm& H = OpenGeconverteerdEchtpaar();
    ASSERT_NE(FiscaalPartnerschap, 0);
    TSubFrmDoos& S = Rubriek("3800.00", 1);
    ASSERT_TRUE(S.PersoonTabsGetoond);
    ASSERT_EQ(S.HuidigePersoon(), 1);
    QWidget* Blad = S.RubriekPagina("3800.00");
    auto* Groep = Blad->findChild<TVitRadioGroup*>("ergPartBuitBelA");
    auto* Data = Blad->findChild<TKolomGrid*>("kgPartBuitBelA");
    ASSERT_TRUE(Groep && Data);
    paginacontrole::Kies(Blad, "ergPartBuitBelA", "&Ja");
    TypOver(*Data, 0, 0, "01012020");
    TypOver(*Data, 1, 0, "30062020");
    EXPECT_EQ(PersoonsCode(1, 12059), "j");
    EXPECT_EQ(PersoonsTekst(1, 10179), "01012020");
    EXPECT_EQ(PersoonsTekst(1, 10180), "30062020");
    EXPECT_EQ(PersoonsCode(0, 12059), "");
    EXPECT_EQ(PersoonsTekst(0, 10179), "");
    EXPECT_EQ(PersoonsTekst(0, 10180), "");
    Rubriek("3800.00", 0);
    EXPECT_EQ(Groep->ItemIndex(), -1);
    EXPECT_EQ(Cel(*Data, 0, 0), "");
    EXPECT_EQ(Cel(*Data, 1, 0), "");

    Wissel(H);
    EXPECT_EQ(PersoonsCode(0, 12059), "j");
    EXPECT_EQ(PersoonsTekst(0, 10179), "01012020");
    EXPECT_EQ(PersoonsTekst(0, 10180), "30062020");
    EXPECT_EQ(PersoonsCode(1, 12059), "");
    Rubriek("3800.00", 0);
    EXPECT_EQ(Groep->ItemIndex(), 1);
    EXPECT_EQ(Cel(*Data, 0, 0), "01012020");
    EXPECT_EQ(Cel(*Data, 1, 0), "30062020");
    Rubriek("3800.00", 1);
    EXPECT_EQ(Groep->ItemIndex(), -1);
    EXPECT_EQ(Cel(*Data, 0, 0), "");
}

// Jan's remainder of personal deductions of last year, 1.200, is the couple's to divide: 845 typed on the split
// page ("Aang -> Echt") goes from Jan's remainder to Els, so Jan keeps 1.200 - 845 = 355 and Els has 845. Swapped
// once, Els is the filer and the division stays: the same 845 goes from the new partner, Jan, to the new filer,
// and the page says so, "Echt -> Aang" over 845 (no minus for a transfer the other way). Swapped back, the page
// shows "Aang -> Echt" over 845 again and the return is the one started from, also reopened.
TEST_F(WisselTest, ARemainderOf845OnTheSplitPageKeepsItsDivisionAfterOneSwapAndComesBackAfterTwo) {
    TZelHoofdForm& H = OpenGeconverteerdEchtpaar();
    ASSERT_EQ(PersoonsItem(0, 6201), 1200);
    ASSERT_EQ(PartnerschapStatus, 2);
    TsubfrmAanslagen& S = Aanslagen(0);
    ASSERT_FALSE(S.kgVerdBox2->KolomAlleenLezen(0));
    TypOver(*S.kgVerdBox2, 0, 0, "845");
    ASSERT_EQ(PersoonsItem(0, 6451), 845);
    Gewijzigd = true;
    ASSERT_TRUE(H.Opslaan());
    EXPECT_EQ((*Waardetabel)(1, 0, 399), 355);
    EXPECT_EQ((*Waardetabel)(1, 1, 399), 845);
    const TAangifteBeeld Begin = Beeld();

    Wissel(H);
    EXPECT_EQ(PersoonsTekst(0, 10021), "Smit");
    EXPECT_EQ(PersoonsItem(0, 6451), -845);
    EXPECT_EQ((*Waardetabel)(1, 0, 399), 845);
    EXPECT_EQ((*Waardetabel)(1, 1, 399), 355);
    TsubfrmAanslagen& Na = Aanslagen(0);
    EXPECT_EQ(Cel(*Na.kgVerdBox2, 0, 0), "845");
    EXPECT_EQ(Tekst(Na.LAangToEcht), "Echt -> Aang");

    Wissel(H);
    EXPECT_EQ(PersoonsTekst(0, 10021), "Jansen");
    TsubfrmAanslagen& Terug = Aanslagen(0);
    EXPECT_EQ(Cel(*Terug.kgVerdBox2, 0, 0), "845");
    EXPECT_EQ(Tekst(Terug.LAangToEcht), "Aang -> Echt");
    Vergelijk(Begin, Beeld(), "swapped twice");
    ASSERT_TRUE(H.SluitBestand());
    ASSERT_TRUE(H.OpenBestand(pad(root / "IB2020" / "Jansen") + ".A21a"));
    Vergelijk(Begin, Beeld(), "swapped twice, saved and reopened");
}

// The split page limits a partner's part typed outside 0 .. the pair's amount when it is typed, and says so: the
// couple's gifts deductible are Jan's periodic gift of 1.200 (Els's ordinary 400 stays under the threshold of 1 % of
// their joint income, 70.000 x 1 % = 700), so 5.000 typed for Els becomes 1.200 ("Het deel wordt 1.200."). Of their
// alimony of 3.000 (Els's), 1.000 typed for her is kept. Swapped once, the page reads the same division from the
// other side, without a message: Jan, now the partner, has 1.200 - 1.200 = 0 of the gifts and 3.000 - 1.000 =
// 2.000 of the alimony; swapped back, 1.200 and 1.000 again.
TEST_F(WisselTest, APartAboveThePairsAmountIsLimitedWhenTypedAndEachPartReadsTheSameDivisionAfterASwap) {
    ASSERT_EQ(Proefbestanden().Fout(), "");
    ZetDitJaar("IB2020");
    TZelHoofdForm& H = StartZelActief();
    // A copy of the register's return in the test's own folder: the register's files serve the other tests.
    const fs::path Bestand = root / "IB2020" / "Giften.A21a";
    fs::copy_file(std::string(Proefbestanden().Bestand("BouwIngezetenEchtpaarMetGiftenEnAlimentatie")), Bestand,
                  fs::copy_options::overwrite_existing);
    ASSERT_TRUE(H.OpenBestand(pad(Bestand)));
    vq::processMessages();
    ASSERT_EQ(PartnerschapStatus, 2);
    ASSERT_EQ((*Waardetabel)(1, 2, 392), 1200);
    ASSERT_EQ((*Waardetabel)(1, 2, 397), 3000);
    TsubfrmAanslagen* S = &Aanslagen(0);
    const int Vooraf = Aantal("ligt niet tussen 0 en het bedrag samen");
    TypOver(*S->kgVerdPGA, 4, 4, "5000");
    EXPECT_EQ(Aantal("Het deel naar de partner (5.000) ligt niet tussen 0 en het bedrag samen (1.200).\r\nHet deel "
                     "wordt 1.200."),
              1);
    EXPECT_EQ(PersoonsItem(0, 6347), 1200);
    TypOver(*S->kgVerdPGA, 4, 0, "1000");
    EXPECT_EQ(PersoonsItem(0, 6343), 1000);
    EXPECT_EQ(Aantal("ligt niet tussen 0 en het bedrag samen"), Vooraf + 1);
    Gewijzigd = true;
    ASSERT_TRUE(H.Opslaan());
    EXPECT_EQ((*Waardetabel)(1, 0, 392), 0);
    EXPECT_EQ((*Waardetabel)(1, 1, 392), 1200);
    EXPECT_EQ((*Waardetabel)(1, 0, 397), 2000);
    EXPECT_EQ((*Waardetabel)(1, 1, 397), 1000);
    const TAangifteBeeld Begin = Beeld();

    Wissel(H);
    S = &Aanslagen(0);
    EXPECT_EQ(Cel(*S->kgVerdPGA, 4, 4), "");  // 0, which the cell leaves empty
    EXPECT_EQ(Cel(*S->kgVerdPGA, 2, 4), "1.200");
    EXPECT_EQ(Cel(*S->kgVerdPGA, 4, 0), "2.000");
    EXPECT_EQ(Cel(*S->kgVerdPGA, 2, 0), "1.000");
    EXPECT_EQ(Aantal("ligt niet tussen 0 en het bedrag samen"), Vooraf + 1);

    Wissel(H);
    S = &Aanslagen(0);
    EXPECT_EQ(Cel(*S->kgVerdPGA, 4, 4), "1.200");
    EXPECT_EQ(Cel(*S->kgVerdPGA, 4, 0), "1.000");
    EXPECT_EQ(Aantal("ligt niet tussen 0 en het bedrag samen"), Vooraf + 1);
    Vergelijk(Begin, Beeld(), "swapped twice");
    ASSERT_TRUE(H.SluitBestand());
}

// "0601.00" typed 30.000 for Jan and 50.000 for Els (the premium income on the premium screen of the annual room),
// income at another rate at 10 % and 25 %, residence factors of the allowances 0,50 and 0,80 and of the Wlz 0,30
// and 0,60: swapped once through the menu, each figure stays with its person, in the return the swap saved and
// opened again. The annual room of 2020 is 13,3 % of the premium base, the income less the state-pension
// threshold of 12.472: Jan's (30.000 - 12.472) x 13,3 % = 2.331,22, Els's (50.000 - 12.472) x 13,3 % = 4.991,22,
// each rounded up to a whole euro: 2.332 and 4.992.
TEST_F(WisselTest, ThePremiumScreensFiguresTheOtherRatesAndTheResidenceFactorsStayWithTheirPersonAfterASwap) {
    TZelHoofdForm& H = OpenGeconverteerdEchtpaar();
    struct TPersoon {
        const char* Naam;
        const char* Inkomen;
        Int32 Ruimte;
        long double Tarief, Factor, Wlz;
    };
    const TPersoon Personen[2] = {{"Jansen", "30000", 2332, 10, 0.5L, 0.3L}, {"Smit", "50000", 4992, 25, 0.8L, 0.6L}};
    for (int P = 0; P <= 1; ++P) {
        TSubFrmDoos& S = Rubriek("0601.00", P);
        auto* G = S.RubriekPagina("0601.00")->findChild<TKolomGrid*>("kgPremieInkomen");
        ASSERT_NE(G, nullptr);
        TypOver(*G, 0, 0, Personen[P].Inkomen);
        // What the deduction page, the allowance page and the return file keep of each person.
        const auto Q = static_cast<std::size_t>(P);
        AndereTariefpercentages[Q] = {Personen[P].Tarief, 0};
        Woonlandfactor[Q] = Personen[P].Factor;
        Tariefpercentages[Q][1] = Personen[P].Wlz;
    }
    ASSERT_EQ(LijfrentePremieRecord[0][0], 30000);
    ASSERT_EQ(LijfrentePremieRecord[1][0], 50000);
    Gewijzigd = true;
    ASSERT_TRUE(H.Opslaan());
    for (int P = 0; P <= 1; ++P) ASSERT_EQ(PersoonsItem(P, 6381), Personen[P].Ruimte) << P;

    Wissel(H);
    const auto Controleer = [&](const char* Wanneer) {
        for (int Nu = 0; Nu <= 1; ++Nu) {
            const TPersoon& Wie = Personen[1 - Nu];
            const auto Q = static_cast<std::size_t>(Nu);
            SCOPED_TRACE(std::string(Wanneer) + " " + Wie.Naam);
            EXPECT_EQ(PersoonsTekst(Nu, 10021), Wie.Naam);
            EXPECT_EQ(LijfrentePremieRecord[Q][0], StrNaarIntOfNul(Wie.Inkomen));
            EXPECT_EQ(PersoonsItem(Nu, 6144), StrNaarIntOfNul(Wie.Inkomen));
            EXPECT_EQ(PersoonsItem(Nu, 6381), Wie.Ruimte);
            EXPECT_EQ(AndereTariefpercentages[Q][0], Wie.Tarief);
            EXPECT_EQ(Woonlandfactor[Q], Wie.Factor);
            EXPECT_EQ(Tariefpercentages[Q][1], Wie.Wlz);
        }
    };
    Controleer("swapped");
    ASSERT_TRUE(H.SluitBestand());
    ASSERT_TRUE(H.OpenBestand(pad(root / "IB2020" / "Jansen") + ".A21a"));
    vq::processMessages();
    Controleer("swapped, reopened");
}

// Two couples of the register swapped through the menu, as the office has them: Jan and Els who both left on
// 1 August and are computed together over their one Dutch period, with 1.000 of Els's alimony of 3.000 typed on
// the split page as her part ("Alimentatie e.d."), so Jan deducts 2.000; and Jan and Els who both qualify, Jan
// gone on 1 August and Els on 30 September, with all savings, 100.000, on Jan's account. Swapped once, each
// person has every figure the other had (within 1 euro), and the split page's columns of the filer and the partner
// change places, the division as the user made it: Els, now the filer, has her 1.000 and Jan, now the partner,
// 2.000. Swapped back the return file is byte for byte the one saved before, and reopened it is the same return.
TEST_F(WisselTest, ACoupleOverOneDutchPeriodWithATypedDivisionAndACoupleOfTwoDatesKeepEachFigureWithItsPerson) {
    ASSERT_EQ(Proefbestanden().Fout(), "");
    struct TGeval {
        const char* Bouwer;
        bool TweeDatums;
        const char* Alimentatie;  // typed as the partner's part, or nothing
    };
    const TGeval Gevallen[] = {{"BouwEchtpaarBeideGeemigreerdMetGiftenEnAlimentatie", false, "1000"},
                               {"BouwKwalificerendEchtpaarBeideGeemigreerd", true, nullptr}};
    ZetDitJaar("IB2020");
    TZelHoofdForm& H = StartZelActief();
    for (const TGeval& G : Gevallen) {
        SCOPED_TRACE(G.Bouwer);
        const fs::path Bestand = root / "IB2020" / (std::string(G.Bouwer) + ".A21a");
        fs::copy_file(std::string(Proefbestanden().Bestand(G.Bouwer)), Bestand, fs::copy_options::overwrite_existing);
        ASSERT_TRUE(H.OpenBestand(pad(Bestand)));
        vq::processMessages();
        if (G.TweeDatums) {
            PersoonsTekst(1, 10155) = "30092020";
            proefaangiften::ProefKaart("3010.00", "A", {{2, 100000}}, "Spaarrekening");
        }
        if (G.Alimentatie) TypOver(*Aanslagen(0).kgVerdPGA, 4, 0, G.Alimentatie);
        // The split page's columns of the filer and the partner, as the assessment screen shows them (its own
        // recalculation works out the allowances), saved.
        const auto Kolommen = [this] {
            std::vector<std::array<Int32, 2>> K;
            const auto Getal = [](const TKolomGrid& G, Int32 Kolom, Int32 R) {
                std::string Tekst = Cel(G, Kolom, R);
                std::erase(Tekst, '.');
                return StrNaarIntOfNul(Tekst);
            };
            TsubfrmAanslagen& S = Aanslagen(0);
            for (const TKolomGrid* G : {S.kgVerdBox1, S.kgVerdPGA})
                for (Int32 R = 0; R < G->RowCount() - G->FixedRows(); ++R) K.push_back({Getal(*G, 2, R), Getal(*G, 4, R)});
            return K;
        };
        const std::vector<std::array<Int32, 2>> Kolom = Kolommen();
        Gewijzigd = true;
        ASSERT_TRUE(H.Opslaan());
        if (G.TweeDatums) {
            ASSERT_EQ(BerekeningsVariant[0], 1);
            ASSERT_NE(T(1, 6, 279), 0);
            ASSERT_NE(T(0, 4, 204), T(0, 5, 204));  // each one's Dutch months
        } else {
            ASSERT_TRUE(PaarOverNLDPeriode());
            ASSERT_EQ(PersoonsItem(0, 6343), 1000);
            ASSERT_EQ((*Waardetabel)(2, 4, 397), 2000);
            ASSERT_EQ((*Waardetabel)(2, 5, 397), 1000);
        }
        const std::array<wisselcijfers::TCijfers, 2> Voor{wisselcijfers::Persoonscijfers(0),
                                                          wisselcijfers::Persoonscijfers(1)};
        const wisselcijfers::TCijfers Paar = wisselcijfers::Paarcijfers();
        const TAangifteBeeld Begin = Beeld();
        const auto Inhoud = rt::files::readFile(Bestand.string());
        ASSERT_TRUE(Inhoud.has_value());

        Wissel(H);
        const std::array<wisselcijfers::TCijfers, 2> Na{wisselcijfers::Persoonscijfers(0),
                                                        wisselcijfers::Persoonscijfers(1)};
        const long double Marge = wisselcijfers::IndicatieMarge(Voor, Na);
        for (std::size_t P = 0; P <= 1; ++P)
            for (const std::string& V : wisselcijfers::Verschillen(Voor[P], Na[1 - P], Marge))
                ADD_FAILURE() << "person " << P << " before, " << 1 - P << " after the swap: " << V;
        for (const std::string& V : wisselcijfers::Verschillen(Paar, wisselcijfers::Paarcijfers(), Marge))
            ADD_FAILURE() << "the couple: " << V;
        const std::vector<std::array<Int32, 2>> Gewisseld = Kolommen();
        ASSERT_EQ(Gewisseld.size(), Kolom.size());
        for (std::size_t I = 0; I < Kolom.size(); ++I) {
            EXPECT_EQ(Gewisseld[I][0], Kolom[I][1]) << "row " << I;
            EXPECT_EQ(Gewisseld[I][1], Kolom[I][0]) << "row " << I;
        }
        if (G.Alimentatie) {
            EXPECT_EQ(Gewisseld[1][0], 1000);
        }

        // Swapped back, looked at and saved: the file saved before, byte for byte.
        Wissel(H);
        EXPECT_EQ(Kolommen(), Kolom);
        Gewijzigd = true;
        ASSERT_TRUE(H.Opslaan());
        EXPECT_TRUE(rt::files::readFile(Bestand.string()) == Inhoud) << "swapped twice, the file is not the one saved before";
        Vergelijk(Begin, Beeld(), "swapped twice");
        ASSERT_TRUE(H.SluitBestand());
        ASSERT_TRUE(H.OpenBestand(pad(Bestand)));
        vq::processMessages();
        Vergelijk(Begin, Beeld(), "swapped twice, reopened");
        ASSERT_TRUE(H.SluitBestand());
    }
}

// The child-care and child-budget pages, looked at while swapped, give each person the figures he had before: the
// partner of a couple whose figures do not count for the household (one of them emigrated) keeps her own income,
// and partners of the whole year count each one's assets in the variant both are computed in, so that the two
// make the pair's. Swapped back, the return saved without another look is the one saved after the first look.
TEST_F(WisselTest, TheAllowancePagesLookedAtWhileSwappedGiveEachPersonHisOwnFiguresAndTheSwapBackTheFileSaved) {
    ASSERT_EQ(Proefbestanden().Fout(), "");
    ZetDitJaar("IB2020");
    TZelHoofdForm& H = StartZelActief();
    for (const char* Bouwer : {"BouwEchtpaarEenGeemigreerd", "NieuweWAangifteMetOndernemingen"}) {
        SCOPED_TRACE(Bouwer);
        const fs::path Bestand = root / "IB2020" / (std::string(Bouwer) + ".A21a");
        fs::copy_file(std::string(Proefbestanden().Bestand(Bouwer)), Bestand, fs::copy_options::overwrite_existing);
        ASSERT_TRUE(H.OpenBestand(pad(Bestand)));
        vq::processMessages();
        const auto Kijk = [this] {
            Aanslagen(12);
            Aanslagen(13);
        };
        Kijk();
        const auto Cijfers = [](int P) {
            std::map<int, Int32> C;
            for (int I : {6625, 6626, 6627, 6634}) C[I] = PersoonsItem(P, I);
            return C;
        };
        const std::array<std::map<int, Int32>, 2> Voor{Cijfers(0), Cijfers(1)};
        const std::array<AnsiString, 2> Werkte{PersoonsCode(0, 12005), PersoonsCode(1, 12005)};
        if (AlgemeneCode(11024) == "j") {
            EXPECT_EQ(PersoonsItem(0, 6627) + PersoonsItem(1, 6627), T(1, 2, 273) + T(1, 2, 242));
        } else {
            EXPECT_NE(PersoonsItem(1, 6634), 0);
            EXPECT_EQ(PersoonsItem(1, 6634), PersoonsItem(1, 6625));
        }
        Gewijzigd = true;
        ASSERT_TRUE(H.Opslaan());
        const auto Inhoud = rt::files::readFile(Bestand.string());
        ASSERT_TRUE(Inhoud.has_value());

        Wissel(H);
        Kijk();
        for (int P = 0; P <= 1; ++P) {
            EXPECT_EQ(Cijfers(1 - P), Voor[static_cast<std::size_t>(P)]) << "person " << P;
            EXPECT_EQ(PersoonsCode(1 - P, 12005), Werkte[static_cast<std::size_t>(P)]) << "person " << P;
        }
        Wissel(H);
        Gewijzigd = true;
        ASSERT_TRUE(H.Opslaan());
        EXPECT_TRUE(rt::files::readFile(Bestand.string()) == Inhoud) << "swapped, looked at and swapped back";
        ASSERT_TRUE(H.SluitBestand());
    }
}

// Els shares Jan's address: the box ticked on the partner page shows his, and her own stays in her record
// behind it. Swapped, Els files from that address and Jan shares it; swapped back and the box unticked, the
// partner page shows Els's own address again, not Jan's.
TEST_F(WisselTest, ThePartnersOwnAddressBehindTheSharedOneIsKept) {
    TZelHoofdForm& H = OpenGeconverteerdEchtpaar();
    TsubFrmPersoon* S = &Persoon(2);
    ASSERT_EQ(Cel(*S->Grid("kgStraatE"), 0, 0), "Kerkweg");
    Klik(S->cbxZelfdeAdres);
    ASSERT_EQ(AlgemeneCode(11049), "j");
    EXPECT_EQ(Cel(*S->Grid("kgStraatE"), 0, 0), "Dorpsstraat");
    Gewijzigd = true;
    ASSERT_TRUE(H.Opslaan());

    Wissel(H);
    ASSERT_EQ(PersoonsTekst(0, 10021), "Smit");
    EXPECT_EQ(Cel(*Persoon(0).Grid("kgStraat"), 0, 0), "Dorpsstraat");
    S = &Persoon(2);
    EXPECT_EQ(Cel(*S->Grid("kgStraatE"), 0, 0), "Dorpsstraat");
    EXPECT_EQ(Cel(*S->Grid("kgPlaatsE"), 0, 0), "Utrecht");

    Wissel(H);
    ASSERT_EQ(PersoonsTekst(0, 10021), "Jansen");
    S = &Persoon(2);
    Klik(S->cbxZelfdeAdres);
    ASSERT_EQ(AlgemeneCode(11049), "");
    const char* const Eigen[][2] = {{"kgStraatE", "Kerkweg"}, {"kgHuisNrE", "12"}, {"kgPostCodeE", "9999 ZZ"},
                                    {"kgPlaatsE", "Zwolle"}};
    for (const auto& [Veld, Waarde] : Eigen) EXPECT_EQ(Cel(*S->Grid(Veld), 0, 0), Waarde) << Veld;
    EXPECT_EQ(Cel(*Persoon(0).Grid("kgStraat"), 0, 0), "Dorpsstraat");
}

// The files of the return on disk (the return file, and the next-year and averaging file), by name, byte for byte.
std::map<std::string, std::string> Bestanden(const fs::path& Map, const std::string& Naam) {
    std::map<std::string, std::string> Uit;
    for (const auto& E : fs::directory_iterator(Map))
        if (E.is_regular_file() && E.path().stem().string() == Naam &&
            (E.path().extension() == ".A21a" || E.path().extension() == ".a21v")) {
            std::ifstream In(E.path(), std::ios::binary);
            Uit[E.path().filename().string()] = {std::istreambuf_iterator<char>(In), std::istreambuf_iterator<char>()};
        }
    return Uit;
}

// Els, the partner, earns 30.000 and is insured "Deels" over "0101-3112" typed on "4000.00" (an immigrant of
// 1 January), for both questions; Jan answered "Ja". Her premiums are 27,65 % (AOW 17,90, Anw 0,10, Wlz 9,65) of
// 30.000: 8.295. Jan typed 1.000, 2.000, 300 and 400 on "0950.00" under "Nee", then
// chose "Ja" (he has no annual accounts: the column shows nothing). Their 2021 indication: wages of 60.000 and
// 30.000, savings of 300.000 and a home of 400.000 with 9.000 interest, the couple's, at Jan's; Jan's shares 80 %
// of box 3 and 70 % of the home. Swapped once through the menu each keeps his own: Els, the filer now, her period,
// premiums; Jan, the partner now, his figures under "Nee"; and each his indication's dues, the
// couple's box 3 split 40.000 (hers) and 160.000 (his): 300.000 less the tax-free capital of two, 100.000, at 20 %
// and 80 %. Swapped back and saved, the files are the ones started from, byte for byte.
TEST_F(WisselTest, EachPersonKeepsHisPeriodTypedFiguresAndIndicationThroughASwapAndTheSwapBackGivesTheFiles) {
    TZelHoofdForm& H = OpenGeconverteerdEchtpaar();
    ASSERT_EQ(PersoonsTekst(1, 10021), "Smit");
    proefaangiften::ProefKaart("0110.00", "E", {{3, 30000}}, "Werkgever");
    RekenAllesDoor();
    {
        TSubFrmDoos& S = Rubriek("4000.00", 1);
        QWidget* Blad = S.RubriekPagina("4000.00");
        ASSERT_NE(Blad, nullptr);
        for (const auto& [Groep, Grid] : {std::pair{"ERGPremieAowAang", "kgPeriodeAow"},
                                          std::pair{"ERgPRemieAwbzAang", "kgPeriodeWlz"}}) {
            paginacontrole::Kies(Blad, Groep, "&Deels");
            auto* G = Blad->findChild<TKolomGrid*>(Grid);
            ASSERT_NE(G, nullptr) << Grid;
            paginacontrole::TypInCel(*G, 0, 0, "01013112");
        }
    }
    ASSERT_EQ(PersoonsCode(1, 12014), "d");
    ASSERT_EQ(PersoonsTekst(1, 10109), "0101-3112");
    ASSERT_EQ(PersoonsTekst(1, 10110), "0101-3112");
    const int Items0950[] = {6250, 6251, 6219, 6252};
    {
        TSubFrmDoos& S = Rubriek("0950.00", 0);
        QWidget* Blad = S.RubriekPagina("0950.00");
        ASSERT_NE(Blad, nullptr);
        paginacontrole::Kies(Blad, "ergInvestOvernemen", "&Nee");
        auto* G = Blad->findChild<TKolomGrid*>("kgInvest");
        ASSERT_NE(G, nullptr);
        const char* const Bedragen[] = {"1000", "2000", "300", "400"};
        for (Int32 Rij = 0; Rij < 4; ++Rij) paginacontrole::TypInCel(*G, 0, Rij, Bedragen[Rij]);
        ASSERT_EQ(PersoonsItem(0, 6250), 1000);
        paginacontrole::Kies(Blad, "ergInvestOvernemen", "&Ja");
        ASSERT_EQ(PersoonsCode(0, 12071), "j");
        ASSERT_EQ(PersoonsItem(0, 6250), 0);
    }
    // The next-year screen's figures, as it keeps them.
    IndDatums[0] = PersoonsTekst(0, 10027);
    IndDatums[1] = PersoonsTekst(1, 10027);
    IndDatums[IndDatumGetrouwd] = "j";
    IndPersoon[0][11] = 60000;
    IndPersoon[1][11] = 30000;
    IndPersoon[0][70] = 300000;
    IndPersoon[0][31] = 400000;
    IndPersoon[0][33] = 9000;
    IndGezamenlijk.Pct[TIndGezamenlijk::Index(510)] = 80;
    IndGezamenlijk.Pct[TIndGezamenlijk::Index(501)] = 70;
    // The next-year screen works out the indication whenever it is looked at.
    BerekenIndicatieVolgendJaar();
    Gewijzigd = true;
    ASSERT_TRUE(H.Opslaan());
    const Int32 V1 = BerekeningsVariant[1];
    ASSERT_EQ(T(V1, 1, 603), 8295);
    const Int32 Box3Jan = IndGezamenlijk.A[TIndGezamenlijk::Index(510)];
    ASSERT_EQ(Box3Jan, 160000);
    const std::array<Int32, 2> Dues{IndPersoon[0][122], IndPersoon[1][122]};
    const fs::path Map = root / "IB2020";
    const auto Begin = Bestanden(Map, "Jansen");
    ASSERT_GE(Begin.size(), 2u);

    Wissel(H);
    ASSERT_EQ(PersoonsTekst(0, 10021), "Smit");
    EXPECT_EQ(PersoonsCode(0, 12014), "d");
    EXPECT_EQ(PersoonsTekst(0, 10109), "0101-3112");
    EXPECT_EQ(PersoonsTekst(0, 10110), "0101-3112");
    EXPECT_EQ(T(BerekeningsVariant[0], 0, 603), 8295);
    BerekenIndicatieVolgendJaar();
    EXPECT_EQ(IndGezamenlijk.A[TIndGezamenlijk::Index(510)], 40000);
    EXPECT_EQ(IndGezamenlijk.B[TIndGezamenlijk::Index(510)], 160000);
    EXPECT_EQ(IndPersoon[0][122], Dues[1]);
    EXPECT_EQ(IndPersoon[1][122], Dues[0]);
    // Saved by the swap and opened again: Jan's "Nee" gives his typed figures back, to him.
    ASSERT_TRUE(H.SluitBestand());
    ASSERT_TRUE(H.OpenBestand(pad(Map / "Jansen") + ".A21a"));
    vq::processMessages();
    EXPECT_EQ(T(BerekeningsVariant[0], 0, 603), 8295);
    {
        TSubFrmDoos& S = Rubriek("0950.00", 1);
        paginacontrole::Kies(S.RubriekPagina("0950.00"), "ergInvestOvernemen", "&Nee");
        const Int32 Getypt[] = {1000, 2000, 300, 400};
        for (std::size_t K = 0; K < 4; ++K) {
            EXPECT_EQ(PersoonsItem(1, Items0950[K]), Getypt[K]) << Items0950[K];
            EXPECT_EQ(PersoonsItem(0, Items0950[K]), 0) << Items0950[K];
        }
        paginacontrole::Kies(S.RubriekPagina("0950.00"), "ergInvestOvernemen", "&Ja");
    }
    Gewijzigd = true;
    ASSERT_TRUE(H.Opslaan());

    Wissel(H);
    ASSERT_EQ(PersoonsTekst(0, 10021), "Jansen");
    BerekenIndicatieVolgendJaar();
    Gewijzigd = true;
    ASSERT_TRUE(H.Opslaan());
    const auto Eind = Bestanden(Map, "Jansen");
    ASSERT_EQ(Eind.size(), Begin.size());
    for (const auto& [Naam, Inhoud] : Begin)
        EXPECT_TRUE(Eind.count(Naam) && Eind.at(Naam) == Inhoud) << Naam << " is not the file started from";
}

// Without "Partner deelt adres met aangever" each person's address is his own, kept in his record: swapped, Els
// files from her own address, Kerkweg 12 in Zwolle, and the partner page shows Jan's, Dorpsstraat 7 in Utrecht.
TEST_F(WisselTest, WithoutTheSharedAddressEachPersonKeepsHisOwnAddressThroughASwap) {
    TZelHoofdForm& H = OpenGeconverteerdEchtpaar();
    ASSERT_EQ(AlgemeneCode(11049), "");
    Wissel(H);
    ASSERT_EQ(PersoonsTekst(0, 10021), "Smit");
    TsubFrmPersoon& A = Persoon(0);
    EXPECT_EQ(Cel(*A.Grid("kgStraat"), 0, 0), "Kerkweg");
    EXPECT_EQ(Cel(*A.Grid("kgPlaats"), 0, 0), "Zwolle");
    TsubFrmPersoon& E = Persoon(2);
    EXPECT_EQ(Cel(*E.Grid("kgStraatE"), 0, 0), "Dorpsstraat");
    EXPECT_EQ(Cel(*E.Grid("kgPlaatsE"), 0, 0), "Utrecht");
}

// Every couple of the builders' register, opened on the main form, swapped and swapped back through the menu
// action, is the return it was: each person's record, every value-table item, code and text, card and
// enterprise; and so is the return saved by the swap, reopened.
TEST_F(WisselTest, EveryCoupleOfTheRegisterSwappedAndSwappedBackIsTheReturnItWas) {
    ASSERT_EQ(Proefbestanden().Fout(), "");
    ZetDitJaar("IB2020");
    TZelHoofdForm& H = StartZelActief();
    int Paren = 0;
    for (const TProefaangifte& Proef : proefregister::Proefaangiften()) {
        SCOPED_TRACE(Proef.Naam);
        const AnsiString Bestand = Proefbestanden().Bestand(Proef.Naam);
        ASSERT_TRUE(H.OpenBestand(Bestand));
        vq::processMessages();
        if (FiscaalPartnerschap == 0 || !PersoonsgegevensCompleet) {
            ASSERT_TRUE(H.SluitBestand());
            continue;
        }
        ++Paren;
        // The return as this program saves it (the builders' files carry another program version).
        Gewijzigd = true;
        ASSERT_TRUE(H.Opslaan());
        const TAangifteBeeld Begin = Beeld();
        Wissel(H);
        Wissel(H);
        Vergelijk(Begin, Beeld(), Proef.Naam + " swapped twice");
        ASSERT_TRUE(H.SluitBestand());
        ASSERT_TRUE(H.OpenBestand(Bestand));
        vq::processMessages();
        Vergelijk(Begin, Beeld(), Proef.Naam + " swapped twice, reopened");
        ASSERT_TRUE(H.SluitBestand());
    }
    EXPECT_GE(Paren, 10);
}

}  // namespace
