// The check before sending on returns entered only as an adviser enters them: the Persoon screen's fields,
// choices and situation labels typed and clicked, the enterprise made with the Jaarstukken screen's "Nieuw",
// the cards typed into the Aangifte screen's card boxes under their column heads; then the send dialog, which
// runs the check in sending mode with the office's medium and offers "Verzendbestanden aanmaken" only when
// nothing blocks, and the message built as making the send files builds it and checked as it checks it.
#include <QApplication>
#include <QTest>

#include <algorithm>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "calculation/Herberekening.h"
#include "calculation/Jaartabellen.h"
#include "calculation/Rekenstaat.h"
#include "foundation/Waarschuwingen.h"
#include "framework/DoosBase.h"
#include "framework/DoosFrame.h"
#include "framework/VitLabel.h"
#include "framework/VitCheckList.h"
#include "framework/VitRBgrp.h"
#include "mainwindow/PersoonGegevens.h"
#include "mainwindow/SubFrmDoos.h"
#include "mainwindow/SubFrmPersoon.h"
#include "mainwindow/tests/AangifteInvoerHulp.h"
#include "platform/rt/tests/DutchNumbers.h"
#include "documents/Documentafdrukken.h"
#include "print/AfdrukOnderdelen.h"
#include "print/capture/AfdrukOpvang.h"
#include "print/qt/tests/ModaalHulp.h"
#include "returndata/AangifteTabellen.h"
#include "returndata/Persoonsgegevens.h"
#include "sending/qt/MaakVerzending.h"
#include "xbrl/XbrlInstantieControle.h"
#include "xbrl/tests/XbrlAangifteBouw.h"
#include "xbrl/Xbrl_Zel.h"

namespace {

// What the send dialog offered: its button "Verzendbestanden aanmaken" enabled, and the findings it listed.
struct TVerzendKeuze {
    bool Mag = false;
    std::vector<std::string> Bevindingen;
    bool Heeft(const std::string& Tekst) const {
        for (const std::string& B : Bevindingen)
            if (B == Tekst) return true;
        return false;
    }
    std::string Alles() const {
        std::string S;
        for (const std::string& B : Bevindingen) S += "[" + B + "]\n";
        return S;
    }
};

std::vector<std::string> Koppen(TKolomGrid& G) {
    std::vector<std::string> K;
    for (Int32 C = 0; C < G.KolomCount(); ++C) K.push_back(rt::trim(G.GetCel(C, 0)));
    return K;
}

struct VerzendcontroleInvoerTest : AangifteInvoerTest {
    // ---- sending

    // The send dialog as the action "Verzendbestanden aanmaken" shows it (after the field left and the whole
    // return recalculated), closed again.
    TVerzendKeuze Verzenddialoog() {
        TVerzendKeuze K;
        bool Getoond = false;
        modaaltest::Tijdens<TdlgMaakVerzending>([&](TdlgMaakVerzending& D) {
            Getoond = true;
            K.Mag = D.bbMaakVerzending->isEnabled();
            for (Int32 I = 0; I < D.VitCheckList1->Count(); ++I) K.Bevindingen.push_back(D.VitCheckList1->Item(I).Tekst);
            D.bbSluiten->click();
        });
        QAction* Actie = Zel->Actie("axVerzendbestandMaken");
        EXPECT_TRUE(Actie && Actie->isEnabled());
        if (Actie) Actie->trigger();
        vq::processMessages();
        EXPECT_TRUE(Getoond);
        return K;
    }
    // The return saved through the program's own save, closed and opened again through its own open: every table
    // as the file brings it back. The open says nothing.
    void OpslaanEnOpenen() {
        const AnsiString Bestand = Zel->AangifteBestand();
        ASSERT_TRUE(Zel->Opslaan());
        ASSERT_TRUE(Zel->SluitBestand());
        Meldingen.clear();
        ASSERT_TRUE(Zel->OpenBestand(Bestand));
        vq::processMessages();
        EXPECT_TRUE(Meldingen.empty()) << Meldingen.front().Tekst;
        ASSERT_EQ(Zel->AangifteBestand(), Bestand);
    }
    // "Controle": the main form's warnings, the check in review mode. The finding of this text and its page (the
    // table of contents' record the rubric or path leads to), severity 0 when there is none.
    struct TGevonden {
        Int32 Soort = 0;
        Int32 Pagina = -1;
    };
    TGevonden Controle(const std::string& Melding) {
        Zel->BepaalWaarschuwingen();
        for (int I = 0; I < Zel->Waarschuwingen.Count(); ++I) {
            const TWaarschuwing& W = Zel->Waarschuwingen.GetWaarschuwing(I);
            if (W.Melding == Melding) return {W.Soort, W.PaginaIndex};
        }
        return {};
    }
    // The table of contents' record a finding's rubric or path leads to: by key, else by display text.
    Int32 Pagina(const char* Rubriek) {
        Int32 Index = -1;
        EXPECT_TRUE(Zel->ZoekTocRecOpSleutel(Rubriek, Index) || Zel->ZoekTocRecOpTekst(Rubriek, Index)) << Rubriek;
        return Index;
    }
    // Every part the print dialogs offer of the person, each in a job of its own: none raises. A line wider than
    // its page (a file's figure beyond its column) is counted, not failed.
    static void DrukAlles(int Persoon) {
        RegistreerDocumentAfdrukken();
        int TeBreed = 0;
        const TBreedteMelder Vorige = ZetBreedteMelder([&TeBreed](int, int, const std::string&) { ++TeBreed; });
        for (const uint8_t Soort : {0, 1, 2, 3, 4, 5, 6, 8, 9, 10, 11}) {
            SCOPED_TRACE(static_cast<int>(Soort));
            EXPECT_NO_THROW(VangTaak([&] { DrukAfdrukOnderdeel(static_cast<uint8_t>(Persoon), Soort); }));
        }
        ZetBreedteMelder(Vorige);
    }
    // The person's message as making the send files builds it, and the refusal of its check (empty: passes).
    static std::string Berichtafkeuring(int Wie, std::string* Tekst = nullptr) {
        TXbrl_Zel Bericht;
        std::vector<TXbrlMelding> Meldingen;
        if (!MaakXbrlAangifte(Bericht, static_cast<std::uint8_t>(Wie), &Meldingen)) return "not built";
        if (Tekst) *Tekst = Bericht.Tekst;
        return XbrlBerichtAfkeuring(Bericht.Tekst);
    }
};

// A married couple who both left the Netherlands on 1 August 2020 (both on the M form), or of whom only the
// partner left (the filer on the P form), each with wages in their Dutch period: the migration kind is
// chosen once on the Persoon screen for the couple, and the return can be sent; both messages pass.
struct TMigratiePaar {
    const char* Naam;
    char BiljetAangever;
};

void PrintTo(const TMigratiePaar& P, std::ostream* Uit) { *Uit << P.Naam; }

struct MigratiePaarTest : VerzendcontroleInvoerTest, ::testing::WithParamInterface<TMigratiePaar> {};

TEST_P(MigratiePaarTest, CanBeSent) {
    const bool AangeverM = GetParam().BiljetAangever == 'm';
    Begin();
    Personalia(0, GetParam().BiljetAangever);
    Klik(1, "NlHeelJaarGEhuwd");
    Personalia(1, 'm');
    ASSERT_TRUE(PersoonsgegevensCompleet);
    if (AangeverM) Buitenland(0, 'n');
    Buitenland(1, 'n');
    if (AangeverM) Emigratie(0);
    Emigratie(1);
    // The partner's own code is never asked.
    EXPECT_EQ(PersoonsCode(0, 12080), "e");
    EXPECT_EQ(PersoonsCode(1, 12080), "");
    Loon(0, AangeverM ? 4 : 0, "Werkgever", "30000");
    Loon(1, 4, "Gemeente", "20000");

    const TVerzendKeuze K = Verzenddialoog();
    EXPECT_TRUE(K.Mag) << K.Alles();
    EXPECT_FALSE(K.Heeft("Echtgenoot - Kies bij M-biljet voor Emigratie of Immigratie")) << K.Alles();
    // The partner's periods follow the choice: Dutch until the day before the date, foreign from the date.
    EXPECT_EQ(PersoonsTekst(1, 10050), "0101-3107");
    EXPECT_EQ(PersoonsTekst(1, 10051), "0108-3112");
    for (int Wie = 0; Wie <= 1; ++Wie) {
        std::string Tekst;
        EXPECT_EQ(Berichtafkeuring(Wie, &Tekst), "") << Wie;
        // The partner's message carries the emigration date of the couple's choice.
        if (Wie == 1) {
            EXPECT_NE(Tekst.find("EmigrationDate"), std::string::npos);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Paren, MigratiePaarTest,
                         ::testing::Values(TMigratiePaar{"BothOnTheMigrationForm", 'm'},
                                           TMigratiePaar{"FilerOnThePFormPartnerOnTheMigrationForm", 'p'}),
                         [](const ::testing::TestParamInfo<TMigratiePaar>& I) { return I.param.Naam; });

// An emigrant who left on 15 March 2020 for Belgium, his first day there, with wages of 12.000 in his Dutch
// period, all typed on the screens: he was resident 1 January up to and including 14 March (30 + 30 + 14 = 74
// days of 360), the return can be sent, and his message sends the emigration date, the residence abroad from
// it and the Dutch period his credits were computed over. A residence period that a file holds reversed (typing
// refuses it) is named by the send dialog, which then refuses the sending.
TEST_F(VerzendcontroleInvoerTest, AnEmigrantOf15MarchSendsHisDutchPeriodUpToTheDayBefore) {
    Alleenstaande('m');
    Typ(4, "Kgwelkelandenaang", "BEL", 0, 0);
    Typ(4, "Kgwelkelandenaang", "15033112", 1, 0);
    Typ(4, "Kgnationaliteitaang", "NLD");
    Kies(4, "RgNedBelastingAang", 'n');
    Typ(4, "KgmigratieA", "15032020");
    Kies(4, "RgMigratieA", 'e');
    Loon(0, 4, "Werkgever", "12000");

    TVerzendKeuze K = Verzenddialoog();
    EXPECT_TRUE(K.Mag) << K.Alles();
    EXPECT_EQ(PersoonsTekst(0, 10050), "0101-1403");
    EXPECT_EQ(PersoonsTekst(0, 10051), "1503-3112");
    EXPECT_EQ(T(2, 0, 802), 74);
    std::string Tekst;
    EXPECT_EQ(Berichtafkeuring(0, &Tekst), "");
    for (const char* Feit : {">2020-03-15</bd-i:EmigrationDate>", ">2020-03-15</bd-i:CountryResidenceStartDate>",
                             ">2020-01-01</bd-i:TaxCreditsTaxpayerPeriodStartDate>",
                             ">2020-03-14</bd-i:TaxCreditsTaxpayerPeriodEndDate>"})
        EXPECT_NE(Tekst.find(Feit), std::string::npos) << Feit;

    PersoonsTekst(0, 10159) = "3112-1503";
    K = Verzenddialoog();
    EXPECT_FALSE(K.Mag);
    EXPECT_TRUE(K.Heeft("ResidenceForeignCountrySpecification bevat periode 31-12-2020 t/m 15-03-2020 (BEL): de "
                        "tweede datum valt voor de eerste datum"))
        << K.Alles();
}

// A single emigrant who asks to be treated as a resident taxpayer, with wages of 30.000 in his Dutch period and
// no income abroad: the Dutch share of his world income is 100 percent, he qualifies, and the return can be
// sent; his message carries the ratio as it is (100) and passes the receiver's types.
TEST_F(VerzendcontroleInvoerTest, AQualifyingEmigrantWhoseIncomeIsAllDutchCanBeSent) {
    Alleenstaande('m');
    Buitenland(0, 'j');
    Kies(4, "RgBinBelPlichtAaang", 'j');
    Kies(4, "ErgWoonlandVerklaringA", 'j');
    Emigratie(0);
    Loon(0, 4, "Werkgever", "30000");

    const TVerzendKeuze K = Verzenddialoog();
    EXPECT_TRUE(K.Mag) << K.Alles();
    std::string Tekst;
    EXPECT_EQ(Berichtafkeuring(0, &Tekst), "");
    EXPECT_NE(Tekst.find(">100.00</bd-i:IncomeRatioNetherlandsWorld>"), std::string::npos);
}

// A sea-shipping enterprise taxed by tonnage: the ship "Zeemeeuw", the whole year, a share of 1000/1000 and a
// net tonnage of 5.000. Its profit: 908 cents a day for the first 1000 tons and 681 for the next 4000, 3632
// cents a day over the 366 days of 2020: 13.293. Without the flag's country the return is refused; with "NLD"
// typed in the card's country column it can be sent, and the message sends the ship's flag.
TEST_F(VerzendcontroleInvoerTest, TheTonnageCardsFlagCountryDecidesWhetherTheReturnCanBeSent) {
    Alleenstaande('w');
    Scherm(0);
    Nieuw("Rederij Jansen", "Rederij");
    Kaart("0941.00", 0, 0, {{"Omschrijving", "Zeemeeuw"}, {"dd/mm-dd/mm", "01013112"}, {"Deel", "1000"},
                            {"Nettotonnage", "5000"}});
    EXPECT_EQ(cTotS(0, 1423), 13293);
    const AnsiString Vlagloos = "Winst zeescheepvaart: Landcode scheepsvlag () niet correct";
    TVerzendKeuze K = Verzenddialoog();
    EXPECT_FALSE(K.Mag);
    EXPECT_TRUE(K.Heeft(Vlagloos)) << K.Alles();

    Kaart("0941.00", 0, 0, {{"Land", "nld"}});
    K = Verzenddialoog();
    EXPECT_TRUE(K.Mag) << K.Alles();
    EXPECT_FALSE(K.Heeft(Vlagloos));
    std::string Tekst;
    EXPECT_EQ(Berichtafkeuring(0, &Tekst), "");
    EXPECT_NE(Tekst.find(">NLD</bd-i:TravelFlagCountry>"), std::string::npos);
}

// A parcel of farmland the entrepreneur took to private, typed on the page "0816.50" as the adviser types it
// (municipality, section and number, date, price 60.000, book value 20.000): the page counts it complete, the
// check before sending finds nothing in it (its date is kept with the century the message sends), and the
// message, which passes the send step's check, sends the parcel as a row of its own with the price and the
// book value. (The enterprise without annual accounts leaves the capital comparison open, which the check
// reports on its own.)
TEST_F(VerzendcontroleInvoerTest, AParcelTakenToPrivateIsInTheMessage) {
    Alleenstaande('w');
    Scherm(0);
    Nieuw("Akkerbouw Jansen", "Akkerbouw");
    TSubFrmDoos& D = AangifteScherm("0816.50");
    const auto Veld = [&D](const char* Naam) {
        QWidget* Pagina = D.RubriekPagina("0816.50");
        return Pagina ? Pagina->findChild<TKolomGrid*>(Naam) : nullptr;
    };
    TypIn(Veld("kgGemeente"), 0, 0, "Ede");
    TypIn(Veld("kgSectie"), 0, 0, "A 123");
    TypIn(Veld("kgDatum"), 0, 0, "01062020");
    TypIn(Veld("kgVerkoopprijs"), 0, 0, "60000");
    TypIn(Veld("kgBoekwaarde"), 0, 0, "20000");
    EXPECT_EQ(cTotS(0, 1207), 1);

    EXPECT_EQ(LeesNaamBedragRegel(Percelenlijst[0][0]).Tekst[3], "01062020");
    const TVerzendKeuze K = Verzenddialoog();
    for (const std::string& B : K.Bevindingen) EXPECT_EQ(B.find("WithdrawalDate"), std::string::npos) << B;
    std::string Tekst;
    EXPECT_EQ(Berichtafkeuring(0, &Tekst), "");
    const std::size_t Rij = Tekst.find("<bd-t:AgriculturalLandPrivateWithdrawalSpecification>");
    ASSERT_NE(Rij, std::string::npos);
    const std::string Perceel = Tekst.substr(Rij, Tekst.find("</bd-t:AgriculturalLandPrivateWithdrawalSpecification>", Rij) - Rij);
    for (const char* Feit : {">Ede</bd-i:LandRegistryDetailsMunicipality>", ">A 123</bd-i:LandRegistryDetailsSectionNumber>",
                             ">2020-06-01</bd-i:WithdrawalDate>", ">60000</bd-i:WithdrawingDueToTransferLandToPrivateAmount>",
                             ">20000</bd-i:PlotOfLandBookValue>"})
        EXPECT_NE(Perceel.find(Feit), std::string::npos) << Feit << "\n" << Perceel;
}

// A foreign taxpayer (C form) with wages of 30.000 and tips of 1.000, typed on their cards, can be sent. A minus
// of 800 kept on the rest of "Fooien e.d." on the world-income page, as a file of the previous version holds it
// (the page takes no minus there): saved and read again, the world total of the row is 1.000 - 800 = 200, not
// negative, yet the send dialog lists the refusal and offers no send files.
TEST_F(VerzendcontroleInvoerTest, AMinusKeptOnTheRestOfTipsBlocksTheSendFiles) {
    Alleenstaande('c');
    Buitenland(0, 'j');
    Loon(0, 0, "Werkgever", "30000");
    Kaart("0110.10", 0, 0, {{"Inkomsten", "1000"}});
    TVerzendKeuze Keuze = Verzenddialoog();
    EXPECT_TRUE(Keuze.Mag) << Keuze.Alles();
    const std::string Weigering = "Wereldinkomen Fooien e.d. mag niet negatief zijn";
    EXPECT_FALSE(Keuze.Heeft(Weigering));

    K(0, 1, 103) = -800;
    ASSERT_TRUE(Zel->Opslaan());
    K(0, 1, 103) = 0;
    LeesAangifteBestand(Zel->AangifteBestand(), false, false);
    ASSERT_EQ(K(0, 1, 103), -800);
    Keuze = Verzenddialoog();
    EXPECT_EQ(K(0, 0, 103), 1000);
    EXPECT_EQ(K(0, 2, 103), 200);
    EXPECT_FALSE(Keuze.Mag);
    EXPECT_TRUE(Keuze.Heeft(Weigering)) << Keuze.Alles();
}

// The card boxes head their columns as the check before sending names them: the tonnage card's country, the
// preserved income's "type (a/b/c/d/e/f) en polisnummer" and "type (g/h)", the annuity premiums'
// "Verzekeraar én Polisnummer".
TEST_F(VerzendcontroleInvoerTest, TheCardBoxesHeadTheColumnsTheCheckNames) {
    Alleenstaande('m');
    Buitenland(0, 'n');
    Emigratie(0);
    const auto Heeft = [](TKolomGrid& G, const char* Kop) { return KolomMetKop(G, Kop) >= 0; };
    TKolomGrid& Zee = Kaarten("0941.00", 0, 0);
    EXPECT_TRUE(Heeft(Zee, "Land")) << ::testing::PrintToString(Koppen(Zee));
    TKolomGrid& Box1 = Kaarten("4580.00", 0, 0);
    EXPECT_TRUE(Heeft(Box1, "Type") && Heeft(Box1, "Polisnummer")) << ::testing::PrintToString(Koppen(Box1));
    TKolomGrid& Box2 = Kaarten("4590.00", 0, 0);
    EXPECT_TRUE(Heeft(Box2, "Type")) << ::testing::PrintToString(Koppen(Box2));
    for (const char* Code : {"0610.20", "0620.00"}) {
        TKolomGrid& Premies = Kaarten(Code, 0, 0);
        EXPECT_TRUE(Heeft(Premies, "Verzekeraar") && Heeft(Premies, "Polisnummer"))
            << Code << " " << ::testing::PrintToString(Koppen(Premies));
    }
}

// A resident's home in Spain among his box-3 assets ("3050.00", a tabbed card) and the mortgage on it
// ("3120.00"): each card's country is the one the box-3 table prints as its "Landcode" and the message sends
// as its country. Without them the return is refused, the last card without one named; with "ESP" typed
// in each it can be sent.
TEST_F(VerzendcontroleInvoerTest, AHomeAbroadAndItsMortgageCanBeSentOnceEachCardHasItsCountry) {
    Alleenstaande('p');
    Loon(0, 0, "Werkgever", "40000");
    Kaart("3050.00", 0, 0, {{"Omschrijving", "Huis Spanje"}, {"Waarde 1/1", "200000"}, {"Waarde 31/12", "200000"}});
    Kaart("3120.00", 0, 0, {{"Omschrijving", "Hypotheek Spanje"}, {"Schuld 1/1", "100000"}, {"Schuld 31/12", "100000"}});
    TVerzendKeuze K = Verzenddialoog();
    EXPECT_FALSE(K.Mag);
    EXPECT_TRUE(K.Heeft("Landcode () bij 3120.00 niet OK")) << K.Alles();
    Kaart("3120.00", 0, 0, {{"Land", "esp"}});
    K = Verzenddialoog();
    EXPECT_FALSE(K.Mag);
    EXPECT_TRUE(K.Heeft("Landcode () bij 3050.00 niet OK. Landcode van drie letters, bijvoorbeeld DEU")) << K.Alles();
    Kaart("3050.00", 0, 0, {{"Land", "esp"}});
    K = Verzenddialoog();
    EXPECT_TRUE(K.Mag) << K.Alles();
    std::string Tekst;
    EXPECT_EQ(Berichtafkeuring(0, &Tekst), "");
    EXPECT_NE(Tekst.find(">ESP</nl-cd:CountryCodeISO>"), std::string::npos);
}

// Under the number format of a Dutch desktop the card of "0992.00" (the profit in a foreign currency times the
// rate) keeps the rate typed as "1,5" and converts the profit: 10,000 x 1.5 = 15,000 euro.
TEST_F(VerzendcontroleInvoerTest, UnderADutchLocaleACardOf0992KeepsItsRateAndConvertsTheProfit) {
    rt::testing::DutchNumbers Nederlands;
    ASSERT_TRUE(Nederlands.ok());
    Alleenstaande('p');
    Kaart("0992.00", 0, 0, {{"Omschrijving", "Vaste inrichting"}, {"Land", "deu"}, {"Vr. valuta", "10000"}, {"Koers", "1,5"}});
    TKolomGrid& G = Kaarten("0992.00", 0, 0);
    const auto Cel = [&G](const char* Kop) {
        AnsiString T = rt::trim(G.GetCel(KolomMetKop(G, Kop), G.FixedRows()));
        if (!T.empty() && T[0] == '\x80') T = rt::trim(T.substr(1));
        return T;
    };
    EXPECT_EQ(Cel("Koers"), "1,5");
    EXPECT_EQ(Cel("Vr. valuta"), "10.000");
    EXPECT_EQ(Cel("Omgerekend"), "15.000");
}

// The other rubrics whose cards the check before sending asks a country of, each on its own card: the
// foreign box-2 income, the box-3 property taxed elsewhere (a tabbed card), the exempt foreign profit and the
// foreign profit with credit (whose first text column is the country). Without the country the card is named
// as wrong; with one typed where the card asks it, it is not.
struct TLandKaart {
    const char* Code;
    std::vector<std::pair<const char*, const char*>> Velden;
    const char* Land;
    std::string Melding;
};

void PrintTo(const TLandKaart& K, std::ostream* Uit) { *Uit << K.Code; }

struct LandVanKaartTest : VerzendcontroleInvoerTest, ::testing::WithParamInterface<TLandKaart> {};

TEST_P(LandVanKaartTest, TheCardIsRefusedWithoutItsCountryAndNotWithIt) {
    const TLandKaart& L = GetParam();
    Alleenstaande('p');
    Kaart(L.Code, 0, 0, L.Velden);
    TVerzendKeuze K = Verzenddialoog();
    EXPECT_FALSE(K.Mag);
    EXPECT_TRUE(K.Heeft(L.Melding)) << K.Alles();
    Kaart(L.Code, 0, 0, {{"Land", L.Land}});
    K = Verzenddialoog();
    for (const std::string& B : K.Bevindingen) EXPECT_EQ(B.find("Landcode"), std::string::npos) << B;
}

const std::string LandUitleg = ". Landcode van drie letters, bijvoorbeeld DEU";

INSTANTIATE_TEST_SUITE_P(
    Rubrieken, LandVanKaartTest,
    ::testing::Values(
        TLandKaart{"4120.00", {{"Omschrijving", "Dividend BV"}, {"Inkomen", "2000"}, {"Bronbelasting", "300"}}, "bel",
                   "Landcode () bij 4120.00 niet OK" + LandUitleg},
        TLandKaart{"4131.00", {{"Omschrijving", "Huis Spanje"}, {"Waarde 1/1", "150000"}}, "esp",
                   "Landcode () bij 4131.00 niet OK" + LandUitleg},
        TLandKaart{"0992.00", {{"Omschrijving", "Vaste inrichting"}, {"Vr. valuta", "10000"}, {"Koers", "1"}}, "deu",
                   "Landcode () bij 0992.00 niet OK" + LandUitleg},
        TLandKaart{"0996.00", {{"Buitenl.bel.", "500"}, {"Dividend", "2000"}}, "usa", "Landcode () bij 0996.00 niet OK"}),
    [](const ::testing::TestParamInfo<TLandKaart>& I) {
        std::string N = std::string("Rubriek") + I.param.Code;
        N.erase(std::remove(N.begin(), N.end(), '.'), N.end());
        return N;
    });

}  // namespace

namespace {

// Texts of the English run-time layer and of a check said to be switched off, which the send dialog never lists.
bool HeeftBouwfoutAlsZodanig(const TVerzendKeuze& K) {
    for (const std::string& B : K.Bevindingen)
        for (const char* Engels : {"is not a valid", "Range check error", "Integer overflow", "dubbel controle is uitgeschakeld"})
            if (B.find(Engels) != std::string::npos) return true;
    return false;
}

// A filer typed on the Persoon screen whose birth date is 01-01-1800 (the date column has no year bound) and whose
// own home's WOZ object number, as a file holds it, has 20 digits where typing stops at 12: saved through the
// program's save and opened again, "Controle" names the date, which the calculation gives no age (more than 120
// years before 2020), at the filer's page, and the number at its rubric's page, each refusing sending; the send
// dialog lists both in Dutch, naming the card's rubric and field, and neither the builder's own English error nor a
// check switched off, and offers no send files.
TEST_F(VerzendcontroleInvoerTest, ATextTheMessageCannotTakeAsANumberAndABirthDateWithoutAnAgeAreNamedAndRefuseSending) {
    Alleenstaande('p');
    Typ(0, "kgGebDatum", "01011800");
    ASSERT_EQ(PersoonsTekst(0, 10027), "01011800");
    // Born on 1 January indeed, as the page then asks: "Nee" of "Geboortedatum onbekend", clicked.
    auto* P = dynamic_cast<TsubFrmPersoon*>(Zel->ZoekSubForm(SchermPersoon));
    ASSERT_NE(P, nullptr);
    TVitRadioGroup* Onbekend = P->Groep("ErgGeenGEbDatumA");
    ASSERT_NE(Onbekend, nullptr);
    QTest::mouseClick(Onbekend->Knop(0), Qt::LeftButton, {}, QPoint(4, Onbekend->Knop(0)->height() / 2));
    vq::processMessages();
    ASSERT_EQ(PersoonsCode(0, 12032), "n");
    Loon(0, 0, "Werkgever", "30000");
    TKaart& Woning = xbrlfixtures::XbrlKaart("1110.00", "A", {{1, 300000}, {2, 100}}, "Dorpsstraat 12");
    Woning.VeldA = "0101-3112";
    Woning.TekstB = "12345678901234567890";
    OpslaanEnOpenen();
    const std::string Woz = "WOZ-objectnr. bij 1110.00 heeft meer dan 12 cijfers (12345678901234567890): vul opnieuw in";
    const std::string Geboren = "Geboortedatum 01-01-1800 ligt v\xf3\xf3r 1900";
    const TGevonden W = Controle(Woz);
    EXPECT_EQ(W.Soort, 9);
    EXPECT_EQ(W.Pagina, Pagina("1110.00"));
    const TGevonden G = Controle(Geboren);
    EXPECT_EQ(G.Soort, 9);
    EXPECT_EQ(G.Pagina, Pagina("\\Persoon\\Aangever"));
    EXPECT_FALSE(Zel->Waarschuwingen.MagDoorgaan);
    // The calculation gives the date no age: no credit of the elderly is offered.
    EXPECT_EQ(Controle("Heeft mogelijk recht op alleenstaande ouderenkorting").Soort, 0);

    const TVerzendKeuze K = Verzenddialoog();
    EXPECT_FALSE(K.Mag);
    EXPECT_TRUE(K.Heeft(Woz)) << K.Alles();
    EXPECT_TRUE(K.Heeft(Geboren)) << K.Alles();
    EXPECT_FALSE(HeeftBouwfoutAlsZodanig(K)) << K.Alles();
}

// The Zvw contributions of the Aanslagen screen typed to the width of their cells, 999,999,999 each, recalculate
// without a range error: the income they stand for (999,999,999 / 5,45 % and / 6,7 %) is beyond 32 bits and taken as
// large as it can be, so the contribution over the maximum income is withheld all the same. Saved and opened again,
// the return prints every part and builds its message; "Controle" names both contributions at their page, refusing
// sending. A partner's contribution of 2,000,000,000 kept in the file of a return without a partner opens and
// recalculates too, named by nothing (no partner's data is checked).
TEST_F(VerzendcontroleInvoerTest, ZvwContributionsBeyondAnyIncomeRecalculateOpenPrintAndAreNamed) {
    Alleenstaande('p');
    Loon(0, 0, "Werkgever", "30000");
    ASSERT_TRUE(Zel->ActiveerSubForm(SchermAanslagen, "", 9));
    vq::processMessages();
    auto* S = Zel->ZoekSubForm(SchermAanslagen);
    Meldingen.clear();
    TypIn(S->findChild<TKolomGrid*>("kgBijdrageLaagA"), 0, 0, "999999999");
    TypIn(S->findChild<TKolomGrid*>("kgBijdrageHoogA"), 0, 0, "999999999");
    EXPECT_TRUE(Meldingen.empty()) << Meldingen.front().Tekst;
    ASSERT_EQ(PersoonsItem(0, 6737), 999999999);
    ASSERT_EQ(PersoonsItem(0, 6738), 999999999);
    PersoonsItem(1, 6738) = 2000000000;
    OpslaanEnOpenen();
    ASSERT_EQ(PersoonsItem(1, 6738), 2000000000);
    DrukAlles(0);
    EXPECT_EQ(Berichtafkeuring(0), "");
    const char* Zvw = "\\Aanslagen\\Zvw (2)";
    for (const std::string Melding :
         {"Zvw: Lage bijdrage hierop ingehouden (999.999.999) hoort bij een groter inkomen dan een aangifte kan "
          "bevatten: vul opnieuw in",
          "Zvw: Bijdrage ingehouden tegen het hoge tarief (999.999.999) hoort bij een groter inkomen dan een aangifte "
          "kan bevatten: vul opnieuw in"}) {
        const TGevonden G = Controle(Melding);
        EXPECT_EQ(G.Soort, 9) << Melding;
        EXPECT_EQ(G.Pagina, Pagina(Zvw)) << Melding;
    }
    EXPECT_FALSE(Zel->Waarschuwingen.MagDoorgaan);
}

// Savings of 2,147,483,647, the limit of their type, kept by a file on a card beside the savings typed on another:
// the total of the column goes beyond what a cell holds and is taken at that bound (999,999,999), so the return
// opens and recalculates; it prints and builds its message, and "Controle" names the card's column at its rubric,
// refusing sending. Two wage cards typed to the width of their column (999,999,999 each) sum beyond the bound too,
// named at theirs.
TEST_F(VerzendcontroleInvoerTest, CardsSummingBeyondWhatACellHoldsOpenRecalculatePrintAndAreNamed) {
    Alleenstaande('p');
    Loon(0, 0, "Werkgever", "999999999");
    // The second wage card in the list's second row.
    TKolomGrid& Lonen = Kaarten("0110.00", 0, 0);
    TypIn(&Lonen, KolomMetKop(Lonen, "Werkgever"), 1, "Uitzendbureau");
    TypIn(&Lonen, KolomMetKop(Lonen, "Loon"), 1, "999999999");
    Kaart("3010.00", 0, 0, {{"Omschrijving", "Spaarrekening"}, {"01/01", "10000"}, {"31/12", "12000"}});
    xbrlfixtures::XbrlKaart("3010.00", "A", {{2, 2147483647}, {3, 2147483647}}, "Deposito");
    OpslaanEnOpenen();
    EXPECT_EQ(TotaalItem(0, 1429), 999999999);
    EXPECT_EQ(TotaalItem(0, 1001), 999999999);
    DrukAlles(0);
    EXPECT_EQ(Berichtafkeuring(0), "");
    const struct {
        std::string Melding;
        const char* Rubriek;
    } Vondsten[] = {
        {"01/01 bij 3010.00 is groter dan een kolom kan bevatten (2147483647): vul opnieuw in", "3010.00"},
        {"31/12 bij 3010.00 is groter dan een kolom kan bevatten (2147483647): vul opnieuw in", "3010.00"},
        {"Loon bij 0110.00: de bedragen tellen op tot meer dan 999.999.999, meer dan een aangifte kan bevatten",
         "0110.00"}};
    for (const auto& V : Vondsten) {
        const TGevonden G = Controle(V.Melding);
        EXPECT_EQ(G.Soort, 9) << V.Melding;
        EXPECT_EQ(G.Pagina, Pagina(V.Rubriek)) << V.Melding;
    }
}

}  // namespace
