// The Jaarstukken screen's pages of the enterprise itself, filled as a user fills them: a partner's share
// in a partnership typed on 010.10 (with the choices of 010.00 that make the accounts a partnership's to be
// divided) and what it gives on the screens, the return form, the report and the message; and how 010.10
// lays its captions and columns out.
#include <QApplication>
#include <algorithm>
#include <string>
#include <vector>

#include "calculation/Namenkaart.h"
#include "calculation/RekenAllesDoor.h"
#include "calculation/WinstOndernemingen.h"
#include "documents/Documentafdrukken.h"
#include "framework/VitComps.h"
#include "mainwindow/InvestDlg.h"
#include "mainwindow/SubFrmDoos.h"
#include "mainwindow/SubFrmInvest.h"
#include "mainwindow/tests/SubFrmWinstHulp.h"
#include "print/AfdrukOnderdelen.h"
#include "print/capture/AfdrukOpvang.h"
#include "print/tests/AfdrukGolden.h"
#include "returndata/AangifteTabellen.h"
#include "returndata/Investeringen.h"
#include "returndata/Persoonsgegevens.h"
#include "returndata/tests/InvesteringVoorbeeld.h"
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
    // A partnership whose accounts are divided on 010.10, through "Nieuw" and 010.00: "3.Samenwerkingsverband
    // (SV)", "1.SV (met herleiding)" and for whom (0 "Aangever", 1 "Partner", 2 "Beide").
    void Samenwerkingsverband(const char* Naam, int Voorwie) {
        Nieuw(Naam, Naam);
        Ga("010.00");
        ASSERT_EQ(S->HuidigePaginaNaam(), "010.00");
        BedrijfKlik(S->ERgSoortZaak, 2);
        BedrijfKlik(S->ERGJaarstukvorm, 0);
        BedrijfKlik(S->ErgVoorwie, Voorwie);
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
    // A card of this year's investments of the current enterprise, as the investment dialog writes it: the
    // small-scale deduction asked, bought and taken into use on the date and paid in full.
    static void Investering(Int32 Kaart, const char* Omschrijving, const char* Datum, Int32 Bedrag) {
        TKaartInvoer I;
        I.Omschrijving = Omschrijving;
        I.Datum = Datum;
        I.InGebruik = Datum;
        I.Bedrag = Bedrag;
        I.Betaald = Bedrag;
        I.Kia = "j";
        I.Categorie = "5";
        I.Caribisch = "n";
        SchrijfInvestKaart(Kaart, 0, I);
    }
    // The Aangifte screen at a page, and a calculated label of it.
    TSubFrmDoos& AangifteScherm(const char* Code) {
        EXPECT_TRUE(Zel->ActiveerSubForm(SchermAangifte, "", 0));
        auto* A = dynamic_cast<TSubFrmDoos*>(Zel->ZoekSubForm(SchermAangifte));
        EXPECT_NE(A, nullptr);
        const Int32 Pagina = A->Paginas.indexOf(Code);
        EXPECT_GE(Pagina, 0) << Code;
        if (A->VerlaatPagOk()) A->GaNaarPagina(Pagina);
        vq::processMessages();
        return *A;
    }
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
//   KIA 2020 of the partnership's investments as a whole, 70,000 (56,193 - 104,059): 16,307; the partner's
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

    // The screens: the share and the deduction on Investeringen > Overzicht, the reserve on "0965.00", the
    // deduction, the reserves and the taxable profit on "0800.00".
    ASSERT_TRUE(Zel->ActiveerSubForm(SchermInvesteringen, "", 0));
    vq::processMessages();
    auto* I = dynamic_cast<TsubFrmInvest*>(Zel->ZoekSubForm(SchermInvesteringen));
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

}  // namespace
