// The Jaarstukken screen's pages of the enterprise itself, filled as a user fills them: a partner's share
// in a partnership typed on 010.10 (with the choices of 010.00 that make the accounts a partnership's to be
// divided) and what it gives on the screens, the return form, the report and the message; and how 010.10
// lays its captions and columns out.
#include <QApplication>
#include <QTableWidget>
#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "calculation/Namenkaart.h"
#include "calculation/RekenAllesDoor.h"
#include "calculation/WinstOndernemingen.h"
#include "documents/Documentafdrukken.h"
#include "framework/VitCheckList.h"
#include "framework/VitComps.h"
#include "mainwindow/tests/InvestKaartHulp.h"
#include "mainwindow/SubFrmDoos.h"
#include "mainwindow/SubFrmInvest.h"
#include "mainwindow/dialogen/DlgWaarschuwingen.h"
#include "mainwindow/tests/SubFrmWinstHulp.h"
#include "platform/rt/Cp1252.h"
#include "print/AfdrukOnderdelen.h"
#include "print/capture/AfdrukOpvang.h"
#include "platform/qt/Tekst.h"
#include "platform/rt/tests/DutchNumbers.h"
#include "print/tests/AfdrukGolden.h"
#include "returndata/AangifteTabellen.h"
#include "returndata/Investeringen.h"
#include "returndata/Kantoor.h"
#include "returndata/Persoonsgegevens.h"
#include "returndata/Opslaggebieden.h"
#include "returndata/tests/InvesteringVoorbeeld.h"
#include "returns/qt/Conversie.h"
#include "returns/tests/VorigJaarSchrijver.h"
#include "sending/Verzendcontrole.h"
#include "sending/qt/MaakVerzending.h"
#include "xbrl/Xbrl_Zel.h"
#include "xbrl/tests/XbrlAangifteBouw.h"

namespace {

struct AandeelTest : WinstTest {
    void TearDown() override {
        AlgemeneCode(11036).clear();
        WinstTest::TearDown();
    }
    // A person who runs an enterprise, as the Persoon screen and the page "0965.00" of the Aangifte screen
    // enter him: born in 1970 (1972 the partner), the hours criterion met and the old-age reserve asked.
    static void Ondernemer(int P) {
        xbrlfixtures::XbrlPersoon(P, P == 0 ? "J." : "M.", P == 0 ? "Jansen" : "Jansen-de Vries",
                                  P == 0 ? "01011970" : "01011972", P == 0 ? "123456782" : "111222333");
        PersoonsCode(P, 12050) = "j";
        PersoonsCode(P, 12023) = "j";
    }
    // The filer alone (situation 4), or married the whole year (situation 1) to a partner.
    static void Alleenstaand() {
        AlgemeneCode(11036) = "4";
        Ondernemer(0);
    }
    static void Getrouwd() {
        AlgemeneCode(11036) = "1";
        Ondernemer(0);
        Ondernemer(1);
    }
    // The private withdrawals in cash of the person (rubric "0814.00", its column 2), as the card box keeps
    // them.
    static void Onttrekkingen(int P, Int32 Bedrag) {
        xbrlfixtures::XbrlKaart("0814.00", P == 0 ? "A" : "E", {{2, Bedrag}}, "Opnamen");
    }
    // A partnership through "Nieuw" and 010.00: "3.Samenwerkingsverband (SV)", the kind of accounts (by
    // default 0 "1.SV (met herleiding)", divided on 010.10; 1 "2.Buitenven.bij 1", 3 "4.SV (geen herl)", 4
    // "5.Pers.bij 4") and for whom (0 "Aangever", 1 "Partner", 2 "Beide"). The document's name is the
    // enterprise's unless another is given.
    void Samenwerkingsverband(const char* Naam, int Voorwie, int Jaarstukvorm = 0, const char* Document = nullptr) {
        Nieuw(Naam, Document ? Document : Naam);
        Ga("010.00");
        ASSERT_EQ(S->HuidigePaginaNaam(), "010.00");
        BedrijfKlik(S->ERgSoortZaak, 2);
        BedrijfKlik(S->ERGJaarstukvorm, Jaarstukvorm);
        BedrijfKlik(S->ErgVoorwie, Voorwie);
    }
    // The findings of the check before sending in review mode, as the main form runs it on the open return.
    std::vector<AnsiString> Bevindingen() {
        TWarningList Lijst;
        ControleerVoorVerzending(Lijst, false, StandaardVerzendControleBron(Zel->GeefHuidigBestand(), nullptr));
        std::vector<AnsiString> M;
        for (int I = 0; I < Lijst.Count(); ++I) M.push_back(Lijst.GetWaarschuwing(I).Melding);
        return M;
    }
    bool Bevinding(const AnsiString& Deel) {
        const std::vector<AnsiString> M = Bevindingen();
        return std::any_of(M.begin(), M.end(), [&](const AnsiString& T) { return T.find(Deel) != AnsiString::npos; });
    }
    // The contents path of the page a finding (its whole message) leads to, its rubric looked up in the main
    // form's contents as the main form's check does; "(geen)" when there is no such finding.
    AnsiString PaginaVanBevinding(const AnsiString& Melding) {
        TWarningList Lijst;
        const THoofdformToc Toc(*Zel);
        ControleerVoorVerzending(Lijst, false, StandaardVerzendControleBron(Zel->GeefHuidigBestand(), &Toc));
        for (int I = 0; I < Lijst.Count(); ++I) {
            const TWaarschuwing& W = Lijst.GetWaarschuwing(I);
            if (W.Melding != Melding) continue;
            return W.PaginaIndex >= 0 && W.PaginaIndex < Zel->TocList.Count() ? Zel->TocList[W.PaginaIndex]->Sleutel
                                                                             : "rubriek " + W.Rubriek;
        }
        return "(geen)";
    }
    // Person P's share on 010.10: the capital per contract at the end and at the start, the old-age reserve
    // at 1-1 in it (empty: none typed) and the share in percent (empty: none typed).
    void Aandeel(int P, const char* Eind, const char* Begin, const char* Oudedags, const char* Procent) {
        Ga("010.10");
        ASSERT_EQ(S->HuidigePaginaNaam(), "010.10");
        const TSubFrmWinst::TAandeelKolom& K = S->AandeelKolommen[static_cast<std::size_t>(P)];
        TypIn(K.Kapitaal, 0, 0, Eind);
        TypIn(K.Kapitaal, 1, 0, Begin);
        if (*Oudedags) TypIn(K.Oudedagsreserve, 0, 0, Oudedags);
        if (*Procent) TypIn(P == 0 ? S->KgAandeelOnA : S->KgAandeelOE, 0, 0, Procent);
    }
    // A couple who are both partners in "Maatschap", which bought a van of 70,000 on 15 March 2020: the capital
    // per contract on 010.10 of the filer 100,000 at the end and 90,000 at the start, of the partner 80,000 and
    // 70,000, and the shares typed there (empty: none typed).
    void MaatschapVanBeiden(const char* AandeelAangever, const char* AandeelPartner) {
        Begin();
        Getrouwd();
        RekenAllesDoor();
        Samenwerkingsverband("Maatschap", 2);
        Aandeel(0, "100000", "90000", "", AandeelAangever);
        Aandeel(1, "80000", "70000", "", AandeelPartner);
        Investering(1, "Bestelauto", "15032020", 70000);
    }
    // A card of this year's investments of the current enterprise, as the investment dialog writes it:
    // bought and taken into use on the date and paid in full.
    static void Investering(Int32 Kaart, const char* Omschrijving, const char* Datum, Int32 Bedrag) {
        InvesteringDitJaar(Kaart, Omschrijving, Datum, Datum, Bedrag, Bedrag);
    }
    // A calculated label of a page of the Aangifte screen.
    static AnsiString Getoond(TSubFrmDoos& A, const char* Code, const char* Naam) {
        QWidget* B = A.RubriekPagina(Code);
        auto* L = B ? B->findChild<TCalcLabel*>(Naam) : nullptr;
        EXPECT_NE(L, nullptr) << Code << " " << Naam;
        return CalcTekst(L);
    }
    // A print part of the person through the print dispatch, its lines with blanks run together.
    static std::vector<std::string> Afdruk(int Persoon, uint8_t Soort) {
        RegistreerDocumentAfdrukken();
        return afdrukgolden::Lijst(VangTaak([&] { DrukAfdrukOnderdeel(static_cast<uint8_t>(Persoon), Soort); }));
    }
    static bool Heeft(const std::vector<std::string>& Regels, const std::string& Regel) {
        return std::find(Regels.begin(), Regels.end(), Regel) != Regels.end();
    }
    // The value of an element of the person's message, "" when it is absent.
    static std::string Feit(const AnsiString& Bericht, const std::string& Element) {
        const std::size_t Begin = Bericht.find(":" + Element + " ");
        if (Begin == AnsiString::npos) return {};
        const std::size_t Waarde = Bericht.find('>', Begin) + 1;
        return Bericht.substr(Waarde, Bericht.find('<', Waarde) - Waarde);
    }
};

// A partner in a partnership whose other partner is a third person (for the filer alone, share 50 %): a
// delivery van of 70,000 bought and taken into use on 15 March 2020 and paid; his capital per contract
// 100,000 at the end and 90,000 at the start, withdrawals 40,000; hours criterion met, old-age reserve asked.
//   profit by the capital comparison: 100,000 - 90,000 + 40,000 = 50,000
//   KIA 2020 of the partnership's investments as a whole, 70,000 (58,239 - 107,848): 16,307; the partner's
//     part of it on his share of 35,000: 35,000 x 16,307 / 70,000 = 8,153.50, rounded up 8,154
//   profit before the old-age reserve 50,000 - 8,154 = 41,846; the addition 9.44 % = 3,950.26, rounded up
//     3,951 (below the maximum 9,542), within the room of his own capital at the end, 100,000
//   37,895 less the self-employed deduction 7,030 = 30,865; the SME exemption 14 % = 4,321.10, rounded up
//     4,322; taxable profit 30,865 - 4,322 = 26,543.
TEST_F(AandeelTest, APartnerWithAThirdPersonGetsHisShareOfTheDeductionAndTheRoomOfHisOwnCapital) {
    Begin();
    Alleenstaand();
    Samenwerkingsverband("Vof De Hoek", 0);
    Aandeel(0, "100000", "90000", "", "50");
    Investering(1, "Bestelauto", "15032020", 70000);
    Onttrekkingen(0, 40000);
    Ga("Overzicht jaarstukken");
    RekenAllesDoor();

    const TWbStream& O = Ondernemingen.HuidigeOnderneming();
    EXPECT_EQ(O.Ondernemingsrecord.Soortcode(), "3");  // a partner's share
    EXPECT_EQ(PersoonsPercentage(O, 0), 50);
    EXPECT_EQ(PersoonsItem(0, 6244), 50000);
    EXPECT_EQ(PersoonsItem(0, 6250), 8154);
    EXPECT_EQ(PersoonsItem(0, 6586), 100000);
    EXPECT_EQ(PersoonsItem(0, 6066), 100000);
    EXPECT_EQ(PersoonsItem(0, 6085), 3951);
    EXPECT_EQ(PersoonsItem(0, 6059), 7030);
    EXPECT_EQ(PersoonsItem(0, 6608), 4322);
    EXPECT_EQ(T(BerekeningsVariant[0], 0, 11), 26543);

    // The screens: his capital at the end and at the start, with thousands points, and his share in the
    // overview's enterprise list; the share and the deduction on Investeringen > Overzicht, the reserve on
    // "0965.00", the deduction, the reserves and the taxable profit on "0800.00".
    const auto Lijst = [this](int Kolom) { return rt::trim(vq::ansi(S->lvOndernemingen->item(0, Kolom)->text())); };
    EXPECT_EQ(Lijst(1), "100.000");
    EXPECT_EQ(Lijst(2), "90.000");
    EXPECT_EQ(Lijst(3), "50,0");
    TsubFrmInvest* I = InvesteringsOverzicht();
    ASSERT_NE(I, nullptr);
    EXPECT_EQ(rt::trim(I->kgAandeel[0]->GetCel(0, I->kgAandeel[0]->FixedRows())), "50,00");
    EXPECT_EQ(CalcTekst(I->clOverzicht[0][5]), "8.154");
    TSubFrmDoos& A = AangifteScherm("0965.00");
    EXPECT_EQ(Getoond(A, "0965.00", "clOndVermSV"), "100.000");
    EXPECT_EQ(Getoond(A, "0965.00", "clDotatieruimte"), "100.000");
    EXPECT_EQ(Getoond(A, "0965.00", "clForToevoeging"), "3.951");
    AangifteScherm("0800.00");
    EXPECT_EQ(Getoond(A, "0800.00", "clInvesteringA"), "8.154");
    EXPECT_EQ(Getoond(A, "0800.00", "clBelastbareWinstA"), "26.543");

    // The return form (print part 4), the report (8) and the investment printout (16).
    const auto Formulier = Afdruk(0, 4);
    for (const char* Regel : {"a Investeringsaftrek Nederland, Aruba, Curacao of", "Sint Maarten 8.154",
                              "c Oudedagsreserve 3.951 0", "g Saldo fiscale winstberekening 50.000",
                              "b Belastbare winst uit onderneming 26.543"})
        EXPECT_TRUE(Heeft(Formulier, Regel)) << Regel;
    const auto Rapport = Afdruk(0, 8);
    for (const char* Regel : {"Kleinschaligheidsinvesteringsaftrek Nederland dit boekjaar 8.154",
                              "Berekende toevoeging aan oudedagsreserve 3.951",
                              "Dotatieruimte in ondernemingsvermogen per 31/12/2020 100.000",
                              "Belastbare winst uit onderneming 26.543"})
        EXPECT_TRUE(Heeft(Rapport, Regel)) << Regel;
    // The card at the partner's share: 50 % of 70,000; its percentage 16,307 / 70,000 = 23.29 %.
    const auto Investeringen = Afdruk(0, 16);
    for (const char* Regel : {"1 Bestelauto 150320 70.000 50,00% 35.000 150320", "1 23,29% 8.154 8.154 0,0"})
        EXPECT_TRUE(Heeft(Investeringen, Regel)) << Regel;

    // The message.
    TXbrl_Zel Bericht;
    std::vector<TXbrlMelding> Meldingen;
    ASSERT_TRUE(MaakXbrlAangifte(Bericht, 0, &Meldingen));
    EXPECT_EQ(Feit(Bericht.Tekst, "InvestmentAllowanceSmallScaleNetherlandsThisFinancialYear"), "8154");
    EXPECT_EQ(Feit(Bericht.Tekst, "OldAgeTaxAllowanceAddition"), "3951");
    EXPECT_EQ(Feit(Bericht.Tekst, "TaxableProfit"), "26543");
}

// Each partner's old-age reserve has the room of his own capital at the end as typed on 010.10, less his
// reserve at 1-1 typed there; the partnership's balance (capital 160,000 at the end) does not count. No
// investments; the profit by the capital comparison, end - start + withdrawals.
//  - the filer alone in the partnership with a third person: 80,000 - 40,000 + 12,966 = 52,966; addition
//    9.44 % = 4,999.99, rounded up 5,000; room 80,000 - 78,000 = 2,000, so 2,000; 52,966 - 2,000 - 7,030 =
//    43,936, SME exemption 14 % = 6,151.04, rounded up 6,152: taxable 37,784;
//  - a couple who are both partners, each 100,000 - 60,000 + 12,966 = 52,966: 5,000 each within the room
//    100,000; 52,966 - 5,000 - 7,030 = 40,936, 14 % = 5,731.04, rounded up 5,732: taxable 35,204 each;
//  - the filer with capital 40,000 at the end, 30,000 at the start and withdrawals 40,000: 50,000; 9.44 % =
//    4,720 within the room 40,000; 50,000 - 4,720 - 7,030 = 38,250, 14 % = 5,355: taxable 32,895.
// 010.10 of a partnership of both persons, as a user sees it: every caption whole beside its line, the
// partner's column right of the filer's, the file's path under the headings and lines; no shown control
// covers another. "Vul perc in" asks for a share while one that the page shows is not typed.
TEST_F(AandeelTest, On01010NoCaptionIsCutNoColumnCoversAnotherAndVulPercInAsksOnlyForAMissingShare) {
    Begin();
    Getrouwd();
    RekenAllesDoor();
    Samenwerkingsverband("Maatschap", 2);
    Ga("010.10");
    ASSERT_EQ(S->HuidigePaginaNaam(), "010.10");
    QWidget* Blad = S->RubriekVlak("010.10");
    ASSERT_NE(Blad, nullptr);
    EXPECT_TRUE(S->LVulPercIn->isVisibleTo(S));
    const auto Overlappingen = [&] {
        std::vector<QWidget*> Getoond;
        // A grid's frame lies around it and the screen's owner bar along the page's edge, on purpose.
        for (QWidget* W : Blad->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
            if (W->isVisibleTo(Blad) && !W->geometry().isEmpty() && !W->objectName().startsWith("BorderOf") &&
                W->objectName() != "PersoonBalk")
                Getoond.push_back(W);
        std::vector<std::string> Paren;
        for (std::size_t A = 0; A < Getoond.size(); ++A)
            for (std::size_t B = A + 1; B < Getoond.size(); ++B)
                if (Getoond[A]->geometry().intersects(Getoond[B]->geometry()))
                    Paren.push_back(Getoond[A]->objectName().toStdString() + " / " +
                                    Getoond[B]->objectName().toStdString());
        return Paren;
    };
    EXPECT_EQ(Overlappingen(), std::vector<std::string>{});
    const int Kolom = S->AandeelKolommen[0].Kapitaal->x();
    for (const char* Naam : {"LKapitaalContract", "LKapitaalOverig", "LOverigeReserves", "LOudedagsreserve"}) {
        auto* L = Blad->findChild<TNewLabel*>(Naam);
        ASSERT_NE(L, nullptr) << Naam;
        EXPECT_LE(L->x() + L->width(), Kolom) << Naam;
        // The whole caption is drawn: the label is as wide as its text.
        EXPECT_GE(L->width(), L->fontMetrics().horizontalAdvance(L->text())) << Naam;
    }
    auto* Kop = Blad->findChild<TNewLabel*>("LOnderneming");
    ASSERT_NE(Kop, nullptr);
    EXPECT_GT(S->LBestandsnaam->y(), S->OndernemingTotalen[2]->y() + S->OndernemingTotalen[2]->height());
    EXPECT_FALSE(S->LBestandsnaam->geometry().intersects(Kop->geometry()));

    // The filer's share typed: the partner's is still asked. Both typed: nothing is asked, and the page
    // still has nothing covered.
    TypIn(S->KgAandeelOnA, 0, 0, "60");
    EXPECT_TRUE(S->LVulPercIn->isVisibleTo(S));
    TypIn(S->KgAandeelOE, 0, 0, "40");
    EXPECT_FALSE(S->LVulPercIn->isVisibleTo(S));
    EXPECT_EQ(Overlappingen(), std::vector<std::string>{});
    // The partner's share taken away again: asked again.
    TypIn(S->KgAandeelOE, 0, 0, "0");
    EXPECT_TRUE(S->LVulPercIn->isVisibleTo(S));
    // 010.00 shows the path as well, under its own lines; nothing shown there covers another control (the book
    // year stands right of the name's column).
    Ga("010.00");
    Blad = S->RubriekVlak("010.00");
    ASSERT_EQ(S->LBestandsnaam->parentWidget(), Blad);
    EXPECT_TRUE(S->LBestandsnaam->isVisibleTo(Blad));
    for (const std::string& Paar : Overlappingen()) ADD_FAILURE() << Paar;
}

// The share of a partner whose other partner is a third person, typed on Investeringen > Overzicht, is his
// share: it stays when the page is left, and his part of an investment of 70,000 is 35,000.
TEST_F(AandeelTest, TheShareOfAPartnerWithAThirdPersonTypedOnTheInvestmentsOverviewStays) {
    Begin();
    Alleenstaand();
    Samenwerkingsverband("Vof De Hoek", 0);
    Investering(1, "Bestelauto", "15032020", 70000);
    TsubFrmInvest* I = InvesteringsOverzicht();
    ASSERT_NE(I, nullptr);
    ASSERT_TRUE(I->kgAandeel[0]->isVisibleTo(I));
    // None typed yet: none of the partnership's part is his (not the whole, which is the others' too).
    EXPECT_EQ(Cel(I->kgAandeel[0]), "");
    Typ(I->kgAandeel[0], "50");
    EXPECT_EQ(WbRegelBedrag(AandeelRegel, 1), 5000);
    // Another screen and back.
    Scherm(0);
    I = InvesteringsOverzicht();
    ASSERT_NE(I, nullptr);
    EXPECT_EQ(Cel(I->kgAandeel[0]), "50,00");
    const TWbStream& O = Ondernemingen.HuidigeOnderneming();
    EXPECT_EQ(PersoonsPercentage(O, 0), 50);
    EXPECT_EQ(OndernemingsKaart(1).Getal(TOndernemingsKaart::Bedrag, 0), 35000);
    // 010.10 shows it as the filer's share.
    Scherm(0);
    Ga("010.10");
    EXPECT_EQ(Cel(S->KgAandeelOnA), "50,00");
}

// The partnership of both (entered first) and the filer's shop with the investments of the worked example
// (entered last), each with its own annual-accounts file: the partnership's capital, profit and reserves
// typed on its 010.10, the shop's capital (40,000 at the end, 30,000 at the start) and profit (25,000) as
// cards of its own accounts. The persons get each enterprise's figures, and a save and a read keep them.
TEST_F(AandeelTest, EnterpriseFilesGiveThePersonsTheirFiguresAndASaveAndReadKeepsThem) {
    Begin();
    Getrouwd();
    RekenAllesDoor();
    Samenwerkingsverband("Maatschap", 2);
    Ga("010.10");
    struct Deel {
        const char *Eind, *Begin, *Winst, *Oudedags, *Overig;
    };
    const Deel Delen[] = {{"10000", "8000", "6000", "700", "300"}, {"9000", "7000", "5000", "500", "200"}};
    for (std::size_t P = 0; P < 2; ++P) {
        const TSubFrmWinst::TAandeelKolom& K = S->AandeelKolommen[P];
        TypIn(K.Kapitaal, 0, 0, Delen[P].Eind);
        TypIn(K.Kapitaal, 1, 0, Delen[P].Begin);
        TypIn(K.Winstregels, 0, 0, Delen[P].Winst);
        TypIn(K.Oudedagsreserve, 0, 0, Delen[P].Oudedags);
        TypIn(K.OverigeReserves, 0, 0, Delen[P].Overig);
    }
    Nieuw("Winkel", "Winkel");
    Ga("010.00");
    BedrijfKlik(S->ERgSoortZaak, 0);
    BedrijfKlik(S->ErgVoorwie, 0);
    investeringvoorbeeld::VulInvesteringen(Ondernemingen.HuidigeOnderneming().Bijzondere);
    VoegJaarstukKaartToe("1101.00", 40000, 30000, "Kapitaal", false);
    VoegJaarstukKaartToe("1601.00", 25000, 0, "Omzet", false);
    Ga("Overzicht jaarstukken");
    SlaOpEnLeesTerug(*Zel);
    ASSERT_EQ(Ondernemingen.Count(), 2);
    RekenAllesDoor();

    // The filer's shop: the worked example's figures; the partnership has no investments.
    struct Item {
        int item;
        Int32 filer, partner;
    };
    const Item verwacht[] = {
        {6222, 16000, 0}, {6221, 16000, 0},  // whole amounts to the owner only
        {6223, 2000, 0},  {6224, 5050, 0},  {6229, 2000, 0},  {6230, 250, 0},   {6225, 2800, 0},
        {6226, 0, 0},     {6206, 2500, 0},  {6207, 1500, 0},  {6203, 2500, 0},  {6204, 10000, 0},
        {6205, 1000, 0},  {6217, 5000, 0},
        {6208, 5000 - 1000, 0},
        {6216, 2250, 0},  // the third row of the enterprise listed last
        // Capital at the end and at the start and the profit share: both enterprises.
        {6366, 40000 + 10000, 9000}, {6367, 30000 + 8000, 7000}, {6374, 25000 + 6000, 5000},
        // The old-age reserve's room: the shop's capital, and each partner's own capital in the partnership;
        // the partnership's partner table: the old-age reserve at 1-1 and the other reserves.
        {6581, 40000, 0}, {6586, 10000, 9000}, {6588, 700, 500}, {6587, 300, 200},
        // The deduction of the year: small-scale 2800 + energy 2000 + earlier cards 2500.
        {6247, 7300, 0}, {6249, 7300, 0}, {6250, 2800, 0}, {6219, 2500, 0},
        {6218, 2500 + 2000, 0},  // paid on assets not in use, earlier and this year's cards
        {6237, 1500 + 250, 0},   // left for later years
    };
    for (const Item& i : verwacht) {
        EXPECT_EQ(PersoonsItem(0, i.item), i.filer) << "filer " << i.item;
        EXPECT_EQ(PersoonsItem(1, i.item), i.partner) << "partner " << i.item;
    }
    // A sole proprietorship and a partnership of the first kind (legal form 31).
    EXPECT_EQ(PersoonsItem(0, 6700), 1);
    EXPECT_EQ(PersoonsItem(0, 6703), 1);
    EXPECT_EQ(PersoonsItem(1, 6703), 1);
    EXPECT_EQ(PersoonsItem(0, 6708), 2);

    // Saved and read again: the records come back as they were and give the same figures.
    std::vector<TOndernemingsrecord> records;
    for (Int32 i = 0; i < 2; ++i) records.push_back(Ondernemingen.GetOnderneming(i).Ondernemingsrecord);
    const TPersoonsblok blok = Persoonsblok;
    SlaOpEnLeesTerug(*Zel);
    ASSERT_EQ(Ondernemingen.Count(), 2);
    for (Int32 i = 0; i < 2; ++i)
        EXPECT_TRUE(Ondernemingen.GetOnderneming(i).Ondernemingsrecord == records[static_cast<std::size_t>(i)]) << i;
    for (const Item& i : verwacht) PersoonsItem(0, i.item) = PersoonsItem(1, i.item) = 0;  // from the records
    RekenAllesDoor();
    EXPECT_TRUE(Persoonsblok == blok);

    // Without enterprises nothing of theirs stays with the persons.
    Ondernemingen.WisAlles();
    RekenAllesDoor();
    for (int item : {6222, 6216, 6366, 6586, 6588, 6247}) EXPECT_EQ(PersoonsItem(0, item), 0) << item;
}

struct TVennootDeel {
    const char* Eind;
    const char* Begin;
    const char* Oudedags;
    Int32 Onttrekkingen;
    Int32 Ruimte, Toevoeging, Belastbaar;
    const char* Formulierregel;
};
struct TVennootGeval {
    const char* Naam;
    bool Beide;
    TVennootDeel Filer, Partner;
    friend void PrintTo(const TVennootGeval& G, std::ostream* O) { *O << G.Naam; }
};
const TVennootGeval VennootGevallen[] = {
    {"FOR bij 1-1 in het aandeel", false,
     {"80000", "40000", "78000", 12966, 2000, 2000, 37784, "c Oudedagsreserve 2.000 0"}, {}},
    {"Beide vennoten", true,
     {"100000", "60000", "", 12966, 100000, 5000, 35204, "c Oudedagsreserve 5.000 0"},
     {"100000", "60000", "", 12966, 100000, 5000, 35204, "c Oudedagsreserve 5.000 0"}},
    {"Kapitaal 40.000", false, {"40000", "30000", "", 40000, 40000, 4720, 32895, "c Oudedagsreserve 4.720 0"}, {}},
};

struct VennootTest : AandeelTest, ::testing::WithParamInterface<TVennootGeval> {};

TEST_P(VennootTest, EachPartnersOldAgeReserveHasTheRoomOfHisOwnCapital) {
    const TVennootGeval& G = GetParam();
    Begin();
    if (G.Beide) Getrouwd();
    else Alleenstaand();
    RekenAllesDoor();
    Samenwerkingsverband(G.Naam, G.Beide ? 2 : 0);
    VoegJaarstukKaartToe("1101.00", 160000, 80000, "Kapitaal", false);
    const int Personen = G.Beide ? 2 : 1;
    for (int P = 0; P < Personen; ++P) {
        const TVennootDeel& D = P == 0 ? G.Filer : G.Partner;
        Aandeel(P, D.Eind, D.Begin, D.Oudedags, "50");
        Onttrekkingen(P, D.Onttrekkingen);
    }
    Ga("Overzicht jaarstukken");
    RekenAllesDoor();
    for (int P = 0; P < Personen; ++P) {
        SCOPED_TRACE(P);
        const TVennootDeel& D = P == 0 ? G.Filer : G.Partner;
        EXPECT_EQ(PersoonsItem(P, 6066), D.Ruimte);
        EXPECT_EQ(PersoonsItem(P, 6085), D.Toevoeging);
        EXPECT_EQ(T(BerekeningsVariant[P], P, 11), D.Belastbaar);
        EXPECT_TRUE(Heeft(Afdruk(P, 4), D.Formulierregel));
    }
}

INSTANTIATE_TEST_SUITE_P(Vennoten, VennootTest, ::testing::ValuesIn(VennootGevallen),
                         [](const ::testing::TestParamInfo<TVennootGeval>& I) {
                             std::string N;
                             for (char C : std::string(I.param.Naam))
                                 if (rt::isLetterOrDigit(C)) N += C;
                             return N;
                         });

// ---- the shares and the old-age reserve of the other kinds of accounts

// A partner whose other partner is a third person and whose share on 010.10 is not typed: his part of the
// partnership is unknown, so he gets none of its investment deduction rather than all of it (a van of 70,000
// gives the partnership 16,307, which was all his). The check before sending names the missing share in the
// words of its lines on the capital and the profit share. Typed, 50 %, his part is 35,000 x 16,307 / 70,000 =
// 8,153.50, rounded up 8,154, and the finding goes.
TEST_F(AandeelTest, AShareNeverTypedGivesAPartnerNoneOfTheDeductionAndIsNamedBeforeSending) {
    Begin();
    Alleenstaand();
    Samenwerkingsverband("Vof De Hoek", 0);
    Aandeel(0, "100000", "90000", "", "");
    Investering(1, "Bestelauto", "15032020", 70000);
    Ga("Overzicht jaarstukken");
    RekenAllesDoor();
    EXPECT_EQ(PersoonsPercentage(Ondernemingen.HuidigeOnderneming(), 0), 0);
    EXPECT_EQ(PersoonsItem(0, 6225), 0);
    const AnsiString Ontbreekt =
        "Vof De Hoek\n\rAandeel (%) in jaarstuk aangever is niet ingevuld (scherm aandeel ondernemer)";
    EXPECT_TRUE(Bevinding(Ontbreekt));
    Ga("010.10");
    TypIn(S->KgAandeelOnA, 0, 0, "50");
    Ga("Overzicht jaarstukken");
    RekenAllesDoor();
    EXPECT_EQ(PersoonsItem(0, 6225), 8154);
    EXPECT_FALSE(Bevinding(Ontbreekt));
}

// A couple who are both partners, the filer's share typed (60 %) and the partner's not: the partner has what
// the filer's share leaves, 40 %, not half (which made 110 %). A van of 70,000 (the partnership's deduction
// 16,307): the filer's part 42,000 x 16,307 / 70,000 = 9,784.20, rounded up 9,785; the partner's 28,000 x
// 16,307 / 70,000 = 6,522.80, rounded up 6,523, but the two may not come to more than the partnership's
// 16,307, so 6,522. The check names the partner's missing share; with his share typed as 50 % the shares
// add up to 110 %, which it names too, and his part stays 16,307 - 9,785 = 6,522 (not 8,154).
TEST_F(AandeelTest, ACouplesSharesNeverAddUpToMoreThanTheWholeAndAreNamedBeforeSending) {
    MaatschapVanBeiden("60", "");
    Ga("Overzicht jaarstukken");
    RekenAllesDoor();
    const TWbStream& O = Ondernemingen.HuidigeOnderneming();
    EXPECT_EQ(PersoonsPercentage(O, 0), 60);
    EXPECT_EQ(PersoonsPercentage(O, 1), 40);
    EXPECT_EQ(PersoonsItem(0, 6225), 9785);
    EXPECT_EQ(PersoonsItem(1, 6225), 6522);
    EXPECT_TRUE(Bevinding("Maatschap\n\rAandeel (%) in jaarstuk partner is niet ingevuld (scherm aandeel ondernemer)"));
    const AnsiString Boven =
        "Maatschap\n\rAandelen (%) in jaarstuk aangever en partner samen meer dan 100% (scherm aandeel ondernemer)";
    EXPECT_FALSE(Bevinding(Boven));
    Ga("010.10");
    TypIn(S->KgAandeelOE, 0, 0, "50");
    Ga("Overzicht jaarstukken");
    RekenAllesDoor();
    EXPECT_TRUE(Bevinding(Boven));
    EXPECT_EQ(PersoonsItem(0, 6225), 9785);
    EXPECT_EQ(PersoonsItem(1, 6225), 6522);
}

// Under the number format of a Dutch desktop, a couple who are both partners type their shares on 010.10 as 60
// and 40: each share is kept, and each partner gets his own taxable profit. The partnership bought a van of
// 70,000 (its deduction 16,307); hours criterion met and the old-age reserve asked for both.
//  - the filer: capital 100,000 at the end, 90,000 at the start, withdrawals 40,000: profit 50,000; his part of
//    the deduction 42,000 x 16,307 / 70,000 = 9,784.20, rounded up 9,785; 50,000 - 9,785 = 40,215; the
//    addition to the old-age reserve 9.44 % = 3,796.30, rounded up 3,797; 40,215 - 3,797 - 7,030 = 29,388;
//    the SME exemption 14 % = 4,114.32, rounded up 4,115: taxable profit 25,273;
//  - the partner: 80,000 - 70,000 + 40,000 = 50,000; 28,000 x 16,307 / 70,000 = 6,522.80, rounded up 6,523,
//    but the two parts come to no more than 16,307: 6,522; 50,000 - 6,522 = 43,478; 9.44 % = 4,104.32,
//    rounded up 4,105; 43,478 - 4,105 - 7,030 = 32,343; 14 % = 4,528.02, rounded up 4,529: taxable 27,814.
TEST_F(AandeelTest, UnderADutchLocaleSharesTyped60And40GiveEachPartnerHisTaxableProfit) {
    rt::testing::DutchNumbers Nederlands;
    ASSERT_TRUE(Nederlands.ok());
    MaatschapVanBeiden("60", "40");
    Ga("010.10");
    EXPECT_EQ(Cel(S->KgAandeelOnA), "60,00");
    EXPECT_EQ(Cel(S->KgAandeelOE), "40,00");
    Onttrekkingen(0, 40000);
    Onttrekkingen(1, 40000);
    Ga("Overzicht jaarstukken");
    RekenAllesDoor();
    const TWbStream& O = Ondernemingen.HuidigeOnderneming();
    EXPECT_EQ(PersoonsPercentage(O, 0), 60);
    EXPECT_EQ(PersoonsPercentage(O, 1), 40);
    struct Verwacht {
        Int32 Winst, Aftrek, Oudedagsreserve, Vrijstelling, Belastbaar;
    } const Personen[] = {{50000, 9785, 3797, 4115, 25273}, {50000, 6522, 4105, 4529, 27814}};
    for (int P = 0; P < 2; ++P) {
        SCOPED_TRACE(P == 0 ? "filer" : "partner");
        const Verwacht& V = Personen[P];
        EXPECT_EQ(PersoonsItem(P, 6244), V.Winst);
        EXPECT_EQ(PersoonsItem(P, 6250), V.Aftrek);
        EXPECT_EQ(PersoonsItem(P, 6085), V.Oudedagsreserve);
        EXPECT_EQ(PersoonsItem(P, 6059), 7030);
        EXPECT_EQ(PersoonsItem(P, 6608), V.Vrijstelling);
        EXPECT_EQ(T(BerekeningsVariant[0], P, 11), V.Belastbaar);
    }
}

// A couple who co-own a partnership without a share typed: half each, and the two parts never come to more
// than the partnership's deduction.
//  - One van of 70,000: the partnership's 16,307 (58,239 - 107,848); each half, 35,000 x 16,307 / 70,000 =
//    8,153.50, rounded up 8,154, would make 16,308: the partner's part gives way, 8,153.
//  - Two vans of 35,000: each card gives the partnership 35,000 x 16,307 / 70,000 = 8,153.50, rounded up
//    8,154, 16,308 in all and at most 16,307; each person 17,500 x 16,307 / 70,000 = 4,076.75, rounded up
//    4,077 a card, 8,154: the partner's 16,307 - 8,154 = 8,153.
TEST_F(AandeelTest, TheHalvesOfACouplesDeductionAddUpToThePartnershipsAtMost) {
    for (const bool TweeKaarten : {false, true}) {
        SCOPED_TRACE(TweeKaarten);
        if (!TweeKaarten) {
            Begin();
            Getrouwd();
            RekenAllesDoor();
        }
        // Each its own partnership; the persons' figures are those of the one being looked at.
        Samenwerkingsverband(TweeKaarten ? "Twee" : "Een", 2);
        if (TweeKaarten) {
            Investering(1, "Bestelauto", "15032020", 35000);
            Investering(2, "Aanhanger", "15032020", 35000);
        } else {
            Investering(1, "Bestelauto", "15032020", 70000);
        }
        Ga("Overzicht jaarstukken");
        RekenAllesDoor();
        const TOndernemingsrecord& R = Ondernemingen.HuidigeOnderneming().Ondernemingsrecord;
        EXPECT_EQ(R.Resultaatcijfer(0, 7), 8154);
        EXPECT_EQ(R.Resultaatcijfer(1, 7), 8153);
        TsubFrmInvest* I = InvesteringsOverzicht();
        ASSERT_NE(I, nullptr);
        // The overview's deduction of this year's investments of the enterprise, per person.
        EXPECT_EQ(CalcTekst(I->clOverzicht[0][0]), "8.154");
        EXPECT_EQ(CalcTekst(I->clOverzicht[1][0]), "8.153");
        Scherm(0);
    }
    // Both partnerships together: 8,154 + 8,154 and 8,153 + 8,153.
    EXPECT_EQ(PersoonsItem(0, 6225), 16308);
    EXPECT_EQ(PersoonsItem(1, 6225), 16306);
}

// The other kinds of a partnership's accounts on 010.00 and the room of the partner's old-age reserve (his
// capital at the end, the reserve at 1-1 being 0), for the filer in a partnership with a third person, the
// hours criterion met. Types 2 and 5 are a partner's own accounts, of his capital outside the partnership
// and of his condensed part of it: their capital is his, as a sole trader's. Type 4 is the whole
// partnership without reduction, whose partners' parts are their own accounts of type 5: its balance
// (capital 160,000 at the end) is nobody's room.
//  - type 4 alone: no room (before: the partnership's 160,000);
//  - type 4 and his own accounts of type 5 (capital 50,000): 50,000 (before: 210,000);
//  - type 1 divided on 010.10 (his capital there 30,000) and his own accounts of type 2 outside the
//    partnership (20,000): 30,000 + 20,000 = 50,000.
struct TSoortDeel {
    int Jaarstukvorm;
    Int32 Eind, Begin;     // the accounts' capital (a card of "1101.00")
    const char* Aandeel;   // his capital at the end on 010.10 (type 1), else empty
};
struct TSoortGeval {
    const char* Naam;
    std::vector<TSoortDeel> Delen;
    Int32 Eenmanszaken, Samenwerkingsverbanden, Ruimte;
    friend void PrintTo(const TSoortGeval& G, std::ostream* O) { *O << G.Naam; }
};
const TSoortGeval SoortGevallen[] = {
    {"Type4", {{3, 160000, 80000, ""}}, 0, 0, 0},
    {"Type4EnType5", {{3, 160000, 80000, ""}, {4, 50000, 40000, ""}}, 50000, 0, 50000},
    {"Type1EnType2", {{0, 160000, 80000, "30000"}, {1, 20000, 10000, ""}}, 20000, 30000, 50000},
};

struct SoortTest : AandeelTest, ::testing::WithParamInterface<TSoortGeval> {};

TEST_P(SoortTest, OnlyAPartnersOwnCapitalIsTheRoomOfHisOldAgeReserve) {
    const TSoortGeval& G = GetParam();
    Begin();
    Alleenstaand();
    RekenAllesDoor();
    int N = 0;
    for (const TSoortDeel& D : G.Delen) {
        Samenwerkingsverband(("Deel" + std::to_string(++N)).c_str(), 0, D.Jaarstukvorm);
        VoegJaarstukKaartToe("1101.00", D.Eind, D.Begin, "Kapitaal", false);
        if (*D.Aandeel) Aandeel(0, D.Aandeel, "20000", "", "50");
    }
    Ga("Overzicht jaarstukken");
    RekenAllesDoor();
    EXPECT_EQ(PersoonsItem(0, 6581), G.Eenmanszaken);
    EXPECT_EQ(PersoonsItem(0, 6586), G.Samenwerkingsverbanden);
    EXPECT_EQ(PersoonsItem(0, 6066), G.Ruimte);
    if (G.Ruimte > 0) {
        EXPECT_EQ(Getoond(AangifteScherm("0965.00"), "0965.00", "clDotatieruimte"), "50.000");
    }
}

INSTANTIATE_TEST_SUITE_P(Jaarstukvormen, SoortTest, ::testing::ValuesIn(SoortGevallen),
                         [](const ::testing::TestParamInfo<TSoortGeval>& I) { return std::string(I.param.Naam); });

// ---- a partnership's whole accounts without reduction (type 4)

// The filer alone, a partner in a partnership with a third person whose accounts are of type "4.SV (geen
// herl)": 010.10 shows no share for them, so his share is typed on Investeringen > Overzicht. A van of 70,000
// bought, taken into use and paid on 15 March 2020, withdrawals 40,000.
//  - No share typed: his part of the partnership is unknown, so none of its deduction is his (the whole
//    16,307 was), the header reads 0,00 % (not 100,00 %) and the check before sending names the missing
//    share in the words of its other share lines, pointing to the overview.
//  - 50 typed on the overview: his part 35,000 x 16,307 / 70,000 = 8,153.50, rounded up 8,154; the header
//    reads 50,00 % and the line goes.
TEST_F(AandeelTest, APartnerOfAccountsWithoutReductionGetsTheShareTypedOnTheOverviewAndNoneWithout) {
    Begin();
    Alleenstaand();
    RekenAllesDoor();
    Samenwerkingsverband("Vof De Hoek", 0, 3);
    Investering(1, "Bestelauto", "15032020", 70000);
    Onttrekkingen(0, 40000);
    Ga("Overzicht jaarstukken");
    RekenAllesDoor();
    const TWbStream& O = Ondernemingen.HuidigeOnderneming();
    ASSERT_TRUE(O.Ondernemingsrecord.SvZonderHerleiding());
    EXPECT_EQ(PersoonsPercentage(O, 0), 0);
    EXPECT_EQ(AandeelTekst(O), "Aandeel in onderneming 0,00%");
    EXPECT_EQ(PersoonsItem(0, 6225), 0);
    const AnsiString Ontbreekt =
        "Vof De Hoek\n\rAandeel (%) in jaarstuk aangever is niet ingevuld (scherm overzicht investeringen)";
    EXPECT_EQ(PaginaVanBevinding(Ontbreekt), "\\Investeringen\\Overzicht");

    TsubFrmInvest* I = InvesteringsOverzicht();
    ASSERT_NE(I, nullptr);
    ASSERT_TRUE(I->kgAandeel[0]->isVisibleTo(I));
    EXPECT_EQ(Cel(I->kgAandeel[0]), "");
    EXPECT_EQ(rt::trim(I->NLInProc->Caption()), "0,00%");
    Typ(I->kgAandeel[0], "50");
    EXPECT_EQ(Cel(I->kgAandeel[0]), "50,00");
    EXPECT_EQ(rt::trim(I->NLInProc->Caption()), "50,00%");
    EXPECT_EQ(CalcTekst(I->clOverzicht[0][5]), "8.154");
    Scherm(0);
    RekenAllesDoor();
    EXPECT_EQ(PersoonsPercentage(O, 0), 50);
    EXPECT_EQ(AandeelTekst(O), "Aandeel in onderneming 50,00%");
    EXPECT_EQ(PersoonsItem(0, 6225), 8154);
    EXPECT_EQ(PaginaVanBevinding(Ontbreekt), "(geen)");
}

// A couple who own accounts of type 4 together keep half each without a typed share: of the van of 70,000 the
// partnership's 16,307, each half 35,000 x 16,307 / 70,000 = 8,153.50, rounded up 8,154, the partner's giving
// way to 8,153 so that the two stay within the partnership's.
TEST_F(AandeelTest, ACoupleWhoOwnAccountsWithoutReductionKeepHalfEach) {
    Begin();
    Getrouwd();
    RekenAllesDoor();
    Samenwerkingsverband("Maatschap", 2, 3);
    Investering(1, "Bestelauto", "15032020", 70000);
    Ga("Overzicht jaarstukken");
    RekenAllesDoor();
    const TWbStream& O = Ondernemingen.HuidigeOnderneming();
    EXPECT_EQ(PersoonsPercentage(O, 0), 50);
    EXPECT_EQ(PersoonsPercentage(O, 1), 50);
    EXPECT_EQ(O.Ondernemingsrecord.Resultaatcijfer(0, 7), 8154);
    EXPECT_EQ(O.Ondernemingsrecord.Resultaatcijfer(1, 7), 8153);
}

// A share typed on Investeringen > Overzicht is stored as typed, also when it is the one shown: the couple's
// half (50,00) or what the other's typed share leaves (40,00 after 60). Only then the check's lines that the
// shares are not typed go. Leaving the cell without typing stores nothing.
TEST_F(AandeelTest, ASharesTypedOnTheOverviewAsTheyAreShownAreStored) {
    struct Geval {
        const char *Filer, *PartnerGetoond, *Partner;
        long double FilerProcent, PartnerProcent;
        const char* FilerGetoond;
    };
    const Geval Gevallen[] = {{"50", "50,00", "50", 50, 50, "50,00"}, {"60", "40,00", "40", 60, 40, "60,00"}};
    Begin();
    Getrouwd();
    RekenAllesDoor();
    int N = 0;
    for (const Geval& G : Gevallen) {
        SCOPED_TRACE(G.Filer);
        // Each its own partnership of both, divided on 010.10.
        const std::string Naam = "Maatschap" + std::to_string(++N);
        Scherm(0);
        Samenwerkingsverband(Naam.c_str(), 2);
        Investering(1, "Bestelauto", "15032020", 70000);
        const AnsiString Aangever = Naam + "\n\rAandeel (%) in jaarstuk aangever is niet ingevuld (scherm aandeel ondernemer)";
        const AnsiString Partner = Naam + "\n\rAandeel (%) in jaarstuk partner is niet ingevuld (scherm aandeel ondernemer)";
        TsubFrmInvest* I = InvesteringsOverzicht();
        ASSERT_NE(I, nullptr);
        EXPECT_EQ(Cel(I->kgAandeel[0]), "50,00");
        EXPECT_EQ(Cel(I->kgAandeel[1]), "50,00");
        // Into the partner's cell and out again with Enter, nothing typed.
        Typ(I->kgAandeel[1], "");
        EXPECT_EQ(IngevoerdAandeel(1), 0);
        EXPECT_TRUE(Bevinding(Partner));

        Typ(I->kgAandeel[0], G.Filer);
        EXPECT_EQ(IngevoerdAandeel(0), G.FilerProcent);
        // The filer's share above the page follows at once.
        EXPECT_EQ(rt::trim(I->NLInProc->Caption()), AnsiString(G.FilerGetoond) + "%");
        EXPECT_EQ(Cel(I->kgAandeel[1]), G.PartnerGetoond);
        Typ(I->kgAandeel[1], G.Partner);
        EXPECT_EQ(IngevoerdAandeel(1), G.PartnerProcent);
        EXPECT_FALSE(Bevinding(Aangever));
        EXPECT_FALSE(Bevinding(Partner));
        // They are the enterprise's: kept when the screen is left, and shown on 010.10.
        Scherm(0);
        Ga("010.10");
        EXPECT_EQ(Cel(S->KgAandeelOnA), G.FilerGetoond);
        EXPECT_EQ(Cel(S->KgAandeelOE), G.PartnerGetoond);
    }
}

// An old-age reserve at 1-1 on the balance of type-4 accounts (10,000, the card of "1111.00") counts for no
// partner: his reserve is his part, carried by his own accounts of type "5.Pers.bij 4". The filer alone,
// withdrawals 40,000:
//  - type 4 alone: his opening reserve from the accounts 6583 and the reserve at 1-1 6598 stay 0, and the
//    check before sending names the reserve on the balance with its figure, so that it is put where it
//    counts;
//  - with his own accounts of type 5 whose balance holds his reserve of 10,000: 6583 = 6598 = 10,000, no line;
//  - with his own accounts of type 5 without a reserve: 0 and the line.
struct TForType4Geval {
    const char* Naam;
    bool Type5;
    Int32 ForType5, Begin, Bevindingen;
    friend void PrintTo(const TForType4Geval& G, std::ostream* O) { *O << G.Naam; }
};
const TForType4Geval ForType4Gevallen[] = {
    {"Type4", false, 0, 0, 1},
    {"Type5MetFor", true, 10000, 10000, 0},
    {"Type5ZonderFor", true, 0, 0, 1},
};

struct ForType4Test : AandeelTest, ::testing::WithParamInterface<TForType4Geval> {};

TEST_P(ForType4Test, AReserveOnTheBalanceOfType4CountsOnlyWhereAPartnersOwnAccountsCarryIt) {
    const TForType4Geval& G = GetParam();
    Begin();
    Alleenstaand();
    RekenAllesDoor();
    Samenwerkingsverband("Vof De Hoek", 0, 3);
    VoegJaarstukKaartToe("1101.00", 160000, 80000, "Kapitaal", false);
    VoegJaarstukKaartToe("1111.00", 10000, 0, "Oudedagsreserve", false);
    Onttrekkingen(0, 40000);
    if (G.Type5) {
        Samenwerkingsverband("AandeelVof", 0, 4);
        VoegJaarstukKaartToe("1101.00", 50000, 40000, "Kapitaal", false);
        if (G.ForType5) VoegJaarstukKaartToe("1111.00", G.ForType5, 0, "Oudedagsreserve", false);
    }
    Ga("Overzicht jaarstukken");
    RekenAllesDoor();
    EXPECT_EQ(Ondernemingen.GetOnderneming(0).Ondernemingsrecord.Getal(TOndernemingsrecordIndeling::OudedagsreserveBegin),
              10000);
    EXPECT_EQ(PersoonsItem(0, 6583), G.Begin);
    EXPECT_EQ(PersoonsItem(0, 6598), G.Begin);
    const AnsiString Regel = "Vof De Hoek\n\rFOR 1-1 op balans 10.000 telt niet mee bij jaarstukvariant 4 (SV geen "
                             "herl), neem de FOR van aangever op in jaarstuk type 5 (Pers.bij 4)";
    const std::vector<AnsiString> M = Bevindingen();
    EXPECT_EQ(std::count(M.begin(), M.end(), Regel), G.Bevindingen);
    // It leads to the reserve in the annual accounts.
    EXPECT_EQ(PaginaVanBevinding(Regel),
              G.Bevindingen ? "\\Jaarstukken\\Balans\\Fiscaal ondernemingsvermogen\\Oudedagsreserve" : "(geen)");
}

INSTANTIATE_TEST_SUITE_P(Balansen, ForType4Test, ::testing::ValuesIn(ForType4Gevallen),
                         [](const ::testing::TestParamInfo<TForType4Geval>& I) { return std::string(I.param.Naam); });

// The warnings (F7) from the page of the reserve in the annual accounts of type 4 above, with the office's Becon
// number not filled: the reserve line, a warning of that page, comes first, and it and the office's line, which
// leads to no page of the contents but to the office data, show the picture of their kind as every warning does.
TEST_F(AandeelTest, TheWarningsOfThePageShownAndOfTheOfficeShowThePictureOfTheirKind) {
    Begin();
    Alleenstaand();
    RekenAllesDoor();
    Samenwerkingsverband("Vof De Hoek", 0, 3);
    VoegJaarstukKaartToe("1101.00", 160000, 80000, "Kapitaal", false);
    VoegJaarstukKaartToe("1111.00", 10000, 0, "Oudedagsreserve", false);
    Onttrekkingen(0, 40000);
    Ga("1111.00");
    ASSERT_EQ(S->HuidigePaginaNaam(), "1111.00");
    RekenAllesDoor();
    ASSERT_TRUE(Kantoorgegevens.KantoorBecon.empty());
    std::vector<std::string> Regels;
    BijDialoog<TdlgWaarschuwingen>(
        [&Regels](TdlgWaarschuwingen& D) {
            for (Int32 I = 0; I < D.VitCheckList1->Count(); ++I) {
                const TCheckItem& It = D.VitCheckList1->Item(I);
                Regels.push_back(It.Tekst + "|" + vq::ansi(It.Plaatje->toolTip()));
            }
            D.bbSluiten->click();
        },
        [](TdlgWaarschuwingen& D) { D.bbSluiten->click(); });
    Zel->Actie("axWaarschuwingen")->trigger();
    vq::processMessages();
    ASSERT_FALSE(Regels.empty());
    EXPECT_EQ(Regels[0], "Vof De Hoek\n\rFOR 1-1 op balans 10.000 telt niet mee bij jaarstukvariant 4 (SV geen herl), "
                         "neem de FOR van aangever op in jaarstuk type 5 (Pers.bij 4)|Waarschuwing");
    EXPECT_NE(std::find(Regels.begin(), Regels.end(), "Beconnummer is niet ingevuld|Waarschuwing"), Regels.end())
        << ::testing::PrintToString(Regels);
    for (const std::string& R : Regels) EXPECT_NE(R.back(), '|') << R;
}

// A partner in two partnerships whose accounts are kept whole (type 4) has a reserve in each: "Vof Een"
// holds 10,000 at 1-1 on its balance, "Vof Twee" 7,000 (cards of "1111.00"). His own accounts of type 5 of a
// partnership bear its name and carry his part of its reserve; those of the other partnership do not carry
// it. The reserve at 1-1 is what his accounts of type 5 hold (6598 = 6583, their sum), and the check names
// each partnership whose reserve no accounts of type 5 of that partnership carry:
//  - the filer alone, type 5 of Vof Een with 10,000: 6598 = 10,000, the line names Vof Twee's 7,000;
//  - type 5 of both, 10,000 and 7,000: 6598 = 10,000 + 7,000 = 17,000, no line;
//  - type 5 of Vof Twee only, with 7,000: 6598 = 7,000, the line names Vof Een's 10,000;
//  - type 5 under another name ("Jansen"), with 10,000: of neither partnership, so 6598 = 10,000, both
//    are named, and so is the account of type 5 that names neither;
//  - the same with a typing error in the name ("Aandeel Vof Een" for "Vof Een");
//  - a couple, Vof Een of both and Vof Twee of the partner; the filer's type 5 of Vof Een with 6,000, the
//    partner's of Vof Twee with 7,000: 6598 = 6,000 and 7,000, and Vof Een is named for the partner only;
//  - two partnerships of the filer that both bear the name "Vof Een" (10,000 and 7,000), one type 5 of that
//    name with 10,000: 6598 = 10,000; the name cannot tell which reserve it carries, so each is named, with
//    the reason (before, the one account counted for both and the 7,000 went unnamed);
//  - the same with a type 5 for each: 6598 = 10,000 + 7,000 = 17,000; still the name ties neither, so both
//    are named.
struct TForJaarstuk {
    const char* Naam;
    const char* Document;
    int Voorwie, Jaarstukvorm;
    Int32 For;
};
struct TForVerbandenGeval {
    const char* Naam;
    bool Paar;
    std::vector<TForJaarstuk> Jaarstukken;
    Int32 Begin[2];
    std::vector<AnsiString> Regels;
    friend void PrintTo(const TForVerbandenGeval& G, std::ostream* O) { *O << G.Naam; }
};
AnsiString ForRegel(const char* Verband, const char* For, const char* Van) {
    return AnsiString(Verband) + "\n\rFOR 1-1 op balans " + For +
           " telt niet mee bij jaarstukvariant 4 (SV geen herl), neem de FOR van " + Van +
           " op in jaarstuk type 5 (Pers.bij 4)";
}
AnsiString ForRegelGelijknamig(const char* Verband, const char* For, const char* Van) {
    return ForRegel(Verband, For, Van) +
           "; meer samenwerkingsverbanden (SV geen herl) hebben deze naam: geef elk een eigen naam en zijn jaarstuk "
           "type 5 dezelfde naam";
}
AnsiString Type5Regel(const char* Naam, const char* Van) {
    return AnsiString(Naam) + "\n\rJaarstuk type 5 (Pers.bij 4) van " + Van +
           " draagt de naam van geen samenwerkingsverband (SV geen herl): het hoort bij het samenwerkingsverband met "
           "dezelfde naam";
}
const TForJaarstuk VofEen{"Vof Een", "Vof Een", 0, 3, 10000};
const TForJaarstuk VofTwee{"Vof Twee", "Vof Twee", 0, 3, 7000};
const TForJaarstuk AandeelEen{"Vof Een", "Aandeel Een", 0, 4, 10000};
const TForJaarstuk AandeelTwee{"Vof Twee", "Aandeel Twee", 0, 4, 7000};
const TForVerbandenGeval ForVerbandenGevallen[] = {
    {"Type5VanEen", false, {VofEen, VofTwee, AandeelEen}, {10000, 0}, {ForRegel("Vof Twee", "7.000", "aangever")}},
    {"Type5VanBeide", false, {VofEen, VofTwee, AandeelEen, AandeelTwee}, {17000, 0}, {}},
    {"Type5VanTwee", false, {VofEen, VofTwee, AandeelTwee}, {7000, 0}, {ForRegel("Vof Een", "10.000", "aangever")}},
    {"Type5AndereNaam",
     false,
     {VofEen, VofTwee, {"Jansen", "Aandeel Jansen", 0, 4, 10000}},
     {10000, 0},
     {ForRegel("Vof Een", "10.000", "aangever"), ForRegel("Vof Twee", "7.000", "aangever"),
      Type5Regel("Jansen", "aangever")}},
    {"Type5Typfout",
     false,
     {VofEen, VofTwee, {"Aandeel Vof Een", "Aandeel Een", 0, 4, 10000}},
     {10000, 0},
     {ForRegel("Vof Een", "10.000", "aangever"), ForRegel("Vof Twee", "7.000", "aangever"),
      Type5Regel("Aandeel Vof Een", "aangever")}},
    {"TweeGelijknamig",
     false,
     {VofEen, {"Vof Een", "Vof Een 2", 0, 3, 7000}, AandeelEen},
     {10000, 0},
     {ForRegelGelijknamig("Vof Een", "10.000", "aangever"), ForRegelGelijknamig("Vof Een", "7.000", "aangever")}},
    {"TweeGelijknamigElkType5",
     false,
     {VofEen, {"Vof Een", "Vof Een 2", 0, 3, 7000}, AandeelEen, {"Vof Een", "Aandeel Een 2", 0, 4, 7000}},
     {17000, 0},
     {ForRegelGelijknamig("Vof Een", "10.000", "aangever"), ForRegelGelijknamig("Vof Een", "7.000", "aangever")}},
    {"Paar",
     true,
     {{"Vof Een", "Vof Een", 2, 3, 10000},
      {"Vof Twee", "Vof Twee", 1, 3, 7000},
      {"Vof Een", "Aandeel Een", 0, 4, 6000},
      {"Vof Twee", "Aandeel Twee", 1, 4, 7000}},
     {6000, 7000},
     {ForRegel("Vof Een", "10.000", "partner")}},
};

struct ForVerbandenTest : AandeelTest, ::testing::WithParamInterface<TForVerbandenGeval> {};

TEST_P(ForVerbandenTest, AReserveOfAPartnershipCountsOnlyWhereAccountsOfType5OfThatPartnershipCarryIt) {
    const TForVerbandenGeval& G = GetParam();
    Begin();
    if (G.Paar) Getrouwd();
    else Alleenstaand();
    RekenAllesDoor();
    for (const TForJaarstuk& J : G.Jaarstukken) {
        Samenwerkingsverband(J.Naam, J.Voorwie, J.Jaarstukvorm, J.Document);
        VoegJaarstukKaartToe("1101.00", 60000, 50000, "Kapitaal", false);
        VoegJaarstukKaartToe("1111.00", J.For, 0, "Oudedagsreserve", false);
    }
    Onttrekkingen(0, 40000);
    if (G.Paar) Onttrekkingen(1, 30000);
    Ga("Overzicht jaarstukken");
    RekenAllesDoor();
    for (int P = 0; P < (G.Paar ? 2 : 1); ++P) EXPECT_EQ(PersoonsItem(P, 6598), G.Begin[P]) << P;
    const auto Regels = [this] {
        std::vector<AnsiString> R;
        for (const AnsiString& M : Bevindingen())
            if (M.find("FOR 1-1 op balans") != AnsiString::npos || M.find("Jaarstuk type 5") != AnsiString::npos)
                R.push_back(M);
        return R;
    };
    EXPECT_EQ(Regels(), G.Regels);
    // Saved, closed and opened again, the return says the same.
    ASSERT_TRUE(Zel->Opslaan());
    ASSERT_TRUE(Zel->SluitBestand());
    ASSERT_TRUE(Zel->OpenBestand(Aangifte + ".A21a"));
    EXPECT_EQ(Ondernemingen.Count(), static_cast<Int32>(G.Jaarstukken.size()));
    for (int P = 0; P < (G.Paar ? 2 : 1); ++P) EXPECT_EQ(PersoonsItem(P, 6598), G.Begin[P]) << P;
    EXPECT_EQ(Regels(), G.Regels);
    // A reserve line leads to the reserve in the annual accounts, a name to the page where it is typed.
    for (const AnsiString& Regel : G.Regels)
        EXPECT_EQ(PaginaVanBevinding(Regel), Regel.find("FOR 1-1") != AnsiString::npos
                                                 ? "\\Jaarstukken\\Balans\\Fiscaal ondernemingsvermogen\\Oudedagsreserve"
                                                 : "\\Jaarstukken\\Bedrijfsgegevens / type jaarstuk");
}

INSTANTIATE_TEST_SUITE_P(TweeVerbanden, ForVerbandenTest, ::testing::ValuesIn(ForVerbandenGevallen),
                         [](const ::testing::TestParamInfo<TForVerbandenGeval>& I) { return std::string(I.param.Naam); });

// A partner's return of last year converted with all amounts through the conversion window. His closing
// old-age reserve of 2019 was 12,000; his partnership's 010.10 still holds last year's reserve at 1-1
// (10,000), so the correction of the reserve at 1-1 makes up 2,000 and the opening reserve is 12,000. The
// adviser then types this year's figures on 010.10, as every year: capital per contract 15,000 at the end and
// 10,000 at the start, the reserve at 1-1 in it 12,000; withdrawals 40,000. The opening reserve stays 12,000
// (the correction goes to 0), not 14,000:
//   profit by the capital comparison 15,000 - 10,000 + 40,000 = 45,000; the addition 9.44 % = 4,248, within
//   the room of his capital at the end less the opening reserve, 15,000 - 12,000 = 3,000: 3,000 (with
//   14,000: 1,000); 45,000 - 3,000 - 7,030 = 34,970, the SME exemption 14 % = 4,895.80, rounded up 4,896:
//   taxable 30,074.
// Nothing counts twice, so the check before sending says nothing of it. A correction that the adviser types
// himself (500) stands through his next entries; the accounts and the correction then give 12,500, more than
// last year's closing reserve, and the check says so, with the figures to compare.
TEST_F(AandeelTest, AfterTheConversionAPartnersOpeningReserveStaysLastYearsClosingOne) {
    namespace vj = vorigjaar;
    RegistreerJaarstukkenScherm();
    ZetDitJaar("IB2020");
    TZelHoofdForm& H = StartZel();
    H.show();
    vq::processMessages();
    vj::TAangifte A;
    A.Kop = {"Vennoot", "", "", "0", "", ""};
    A.T(0, 10021) = "Vennoot";
    A.T(0, 10027) = "15061970";
    A.K(0, 12050) = "j";
    A.P(0, 6082) = 12000;
    vj::TOnderneming Vof;
    Vof.Bestandsnaam = "*";
    Vof.Naam = "Vof De Hoek";
    Vof.Partnertabel = {10000, 0, 0, 0};
    A.Ondernemingen = {Vof};
    vj::TJaarstukken J;
    J.Teksten[wbtekst::Rechtsvorm] = "3";
    J.Teksten[wbtekst::Jaarstuksoort] = "1";
    J.Teksten[1] = "01012019";
    J.Teksten[2] = "31122019";
    J.Teksten[3] = "Vof De Hoek";
    J.Blok1022[AandeelRegel] = 5000;  // his share, 50 %
    const std::filesystem::path Vorig = root / "vorig";
    std::filesystem::create_directories(Vorig);
    vj::SchrijfBytes((Vorig / "Vennoot.a20w").string(), J.Bytes());
    vj::SchrijfBytes((Vorig / "Vennoot.A20A").string(), A.Bytes());
    {
        TfrmConversie V(H, &H);
        V.Voorbereiden();
        V.ZetItemIndex(2);  // all amounts
        int Staat = 2;
        AnsiString Resultaat;
        ASSERT_TRUE(V.ConverteerAangifte(pad(Vorig), Opslaggebied, "Vennoot", 0, Staat, Resultaat)) << Resultaat;
    }
    ASSERT_TRUE(H.OpenBestand(pad(root / "IB2020" / "Vennoot") + ".A21a"));
    Scherm(0);
    Alleenstaand();
    RekenAllesDoor();
    EXPECT_EQ(PersoonsItem(0, 6588), 10000);
    EXPECT_EQ(PersoonsItem(0, 6593), 2000);
    EXPECT_EQ(PersoonsItem(0, 6598), 12000);

    Ga("010.10");
    ASSERT_EQ(S->HuidigePaginaNaam(), "010.10");
    const TSubFrmWinst::TAandeelKolom& K = S->AandeelKolommen[0];
    TypIn(K.Kapitaal, 0, 0, "15000");
    TypIn(K.Kapitaal, 1, 0, "10000");
    TypIn(K.Oudedagsreserve, 0, 0, "12000");
    Onttrekkingen(0, 40000);
    Ga("Overzicht jaarstukken");
    RekenAllesDoor();
    EXPECT_EQ(PersoonsItem(0, 6588), 12000);
    EXPECT_EQ(PersoonsItem(0, 6593), 0);
    EXPECT_EQ(PersoonsItem(0, 6598), 12000);
    EXPECT_EQ(PersoonsItem(0, 6244), 45000);
    EXPECT_EQ(PersoonsItem(0, 6066), 3000);
    EXPECT_EQ(PersoonsItem(0, 6085), 3000);
    EXPECT_EQ(T(BerekeningsVariant[0], 0, 11), 30074);
    // The screen, the form, the report and the message.
    TSubFrmDoos& Pagina = AangifteScherm("0965.00");
    EXPECT_EQ(Getoond(Pagina, "0965.00", "clStandFor11"), "12.000");
    EXPECT_EQ(Getoond(Pagina, "0965.00", "clForToevoeging"), "3.000");
    EXPECT_TRUE(Heeft(Afdruk(0, 4), "c Oudedagsreserve 3.000 0"));
    EXPECT_TRUE(Heeft(Afdruk(0, 8), "Stand oudedagsreserve op 01/01/2020 12.000"));
    TXbrl_Zel Bericht;
    std::vector<TXbrlMelding> Meldingen;
    ASSERT_TRUE(MaakXbrlAangifte(Bericht, 0, &Meldingen));
    EXPECT_EQ(Feit(Bericht.Tekst, "OldAgeTaxAllowanceAddition"), "3000");
    EXPECT_FALSE(Bevinding("Stand FOR 1-1"));

    // The adviser's own correction of 500 on "0965.00".
    AangifteScherm("0965.00");
    QWidget* Blad = Pagina.RubriekPagina("0965.00");
    ASSERT_NE(Blad, nullptr);
    TypIn(Blad->findChild<TKolomGrid*>("kgStandForCor"), 0, 0, "500");
    RekenAllesDoor();
    EXPECT_EQ(PersoonsItem(0, 6593), 500);
    EXPECT_EQ(PersoonsItem(0, 6598), 12500);
    // It stands when 010.10 changes again.
    Scherm(0);
    Ga("010.10");
    TypIn(S->AandeelKolommen[0].Kapitaal, 0, 0, "16000");
    Ga("Overzicht jaarstukken");
    RekenAllesDoor();
    EXPECT_EQ(PersoonsItem(0, 6593), 500);
    EXPECT_EQ(PersoonsItem(0, 6598), 12500);
    EXPECT_TRUE(Bevinding("Stand FOR 1-1 volgt uit jaarstuk(ken) en is ook gecorrigeerd, telt de correctie de stand "
                          "dubbel? Vergelijk jaarstuk(ken) 12.000 + correctie 500 = 12.500 met stand 31-12-2019 "
                          "volgens aangifte 2019: 12.000"));
}

}  // namespace

