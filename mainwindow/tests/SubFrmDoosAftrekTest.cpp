// The Aangifte screen's pages of the own home, the deductions, box 2 and the foreign deduction, driven on
// the product's main form: the loan and holding records, the care-cost columns and threshold blocks, the
// study and grant pages, what typing does and what survives the recalculation and the return file.
#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <QDir>
#include <filesystem>
#include <limits>
#include <map>

#include "calculation/AbRegel.h"
#include "calculation/Boxstappen.h"
#include "calculation/Herberekening.h"
#include "calculation/LeningRegel.h"
#include "calculation/Namenkaart.h"
#include "calculation/RekenAllesDoor.h"
#include "calculation/StudieRegel.h"
#include "calculation/tests/MigratieAangiften.h"
#include "foundation/Getallen.h"
#include "foundation/VitUtils.h"
#include "framework/DoosBase.h"
#include "framework/KolSGrid32.h"
#include "framework/VitGevuld.h"
#include "framework/VitLabel.h"
#include "framework/VitRBgrp.h"
#include "mainwindow/PersoonGegevens.h"
#include "mainwindow/SubFrmDoos.h"
#include "mainwindow/SubFrmDoosAftrek.h"
#include "mainwindow/SubFrmDoosKoppeling.h"
#include "mainwindow/tests/SubFrmDoosHulp.h"
#include "platform/qt/Application.h"
#include "platform/qt/Component.h"
#include "platform/qt/FileDialogs.h"
#include "platform/qt/Tekst.h"
#include "returndata/CodeTabel.h"
#include "xbrl/tests/XbrlAangifteBouw.h"

namespace {

struct AftrekTest : AangifteSchermTest {
    void TearDown() override {
        AangifteSchermTest::TearDown();
        Leningenlijst = {};
        ABlijst = {};
        Studiekostentabel = {};
        Studiekostenblok2 = {};
        DrempelTekst = {};
        WaardeGeaccepteerd = true;
    }
    // The main form started and the return's tables made: data a test sets after this stay.
    void Start() {
        if (!Zel) {
            StartZel();
            Zel->show();
            vq::processMessages();
        }
        if (!Waardetabel) InitAangifteGegevens();
    }
    // The page built again with the data as they stand now (a page change does the same).
    void Ververs() {
        S->Herbouw();
        vq::processMessages();
    }
    bool Zichtbaar(const char* Naam) const {
        QWidget* W = Kind<QWidget>(Naam);
        return W && W->isVisibleTo(S);
    }
    AnsiString Tekst(const char* Naam) const {
        auto* L = Kind<TVitCustomLabel>(Naam);
        return L ? L->Caption() : AnsiString();
    }
    // Types into a cell of a grid and leaves it with Return.
    void TypIn(const char* Grid, Int32 Kol, Int32 Rij, const char* Tekst, int Wis = 0) {
        TKolomGrid* G = Kind<TKolomGrid>(Grid);
        ASSERT_NE(G, nullptr);
        Zel->activateWindow();
        vq::processMessages();
        G->SetFocus();
        vq::processMessages();
        G->GaNaarCel(Kol, Rij);
        vq::processMessages();
        QWidget* Focus = QApplication::focusWidget();
        ASSERT_TRUE(Focus && (Focus == G || G->isAncestorOf(Focus))) << Grid;
        for (int I = 0; I < Wis; ++I) QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backspace);
        for (const char* C = Tekst; *C; ++C) QTest::keyClick(QApplication::focusWidget(), *C);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        vq::processMessages();
    }
    void Klik(const char* Knop) {
        auto* K = Kind<QPushButton>(Knop);
        ASSERT_NE(K, nullptr);
        QTest::mouseClick(K, Qt::LeftButton);
        vq::processMessages();
    }
    AnsiString Cel(const char* Grid, Int32 K, Int32 R) const {
        auto* G = Kind<TKolomGrid>(Grid);
        return G ? rt::trim(G->GetCel(K, R + G->FixedRows())) : AnsiString();
    }
    void KiesPartner(Int32 Staat) {
        PartnerAanwezig = Staat;
        PartnerSoort = Staat ? 2 : 0;
    }
};

// ---- the binding walk over these pages' tables

TEST_F(AftrekTest, EveryRowOfThesePagesFindsItsControlAndAVariable) {
    TSubFrmDoos& F = Open("0100.00");
    PartnerAanwezig = 2;
    for (const char* Code :
         {"1180.00", "2010.00", "1430.00", "1440.00", "1440.40", "4100.00", "4000.00", "2040.00", "3850.00", "3860.00", "1100.00", "1400.00", "3800.00", "4170.00", "4180.00", "1448.00", "2000.00", "1200.00", "4500.00", "3000.00", "8000.00", "5000.00"}) {
        const TKoppelTabel* T = KoppelTabelVan(Code);
        ASSERT_NE(T, nullptr) << Code;
        Ga(Code);
        for (const Int32 P : {0, 1}) {
            const std::vector<const TKoppelRij*> Niet = KoppelTabelControls(*F.RubriekPagina(Code), *T, {P, 0});
            EXPECT_TRUE(Niet.empty()) << Code << " " << (Niet.empty() ? "" : Niet.front()->Control);
        }
    }
}

// ---- "1180.00": the loan record

// A loan with amounts whose lender is complete and correct: no hint, send status 1.
void GoedeLening(TLening& Slot) {
    TLeningVelden V;
    V.Omschrijving = "Hypotheek ouders";
    V.Naam = "Jansen";
    V.Adres = "Dorpsstraat 1";
    V.Plaats = "Utrecht";
    V.Postcode = "3511AB";
    V.Bsn = "111222333";
    V.Begindatum = "01012015";
    V.Einddatum = "01012045";
    V.Munt = "EUR";
    V.Vorm = "a";
    V.Bedragen = {0, 0, 90000, 100000, 0, 90000, 2700};
    V.Schrijf(Slot);
}

TEST_F(AftrekTest, ALoansStatusLabelShowsItsErrorTextOrInVerzending) {
    // Amounts but no lender: status -1 with the hint the calculation writes.
    TLeningVelden Fout;
    Fout.Bedragen = {0, 0, 0, 0, 0, 5000, 150};
    Fout.Vorm = "l";
    Start();
    Fout.Schrijf(Leningenlijst[0][0]);
    GoedeLening(Leningenlijst[0][1]);
    Open("1180.00");
    EXPECT_EQ(LeningVenster(0).Status, -1);
    // The last failing check of the calculation wins: no lender, no BSN, no postcode.
    EXPECT_EQ(Tekst("LStatusLening"), "Postcode fout");
    Klik("VitSpeedVolgendeLening");
    EXPECT_EQ(HuidigeLening[0], 2);
    EXPECT_EQ(Tekst("LStatusLening"), "In verzending");
    EXPECT_EQ(Cel("kgLeningGegevens", 0, 2), "Jansen");
}

TEST_F(AftrekTest, TheLoanButtonsStayInsideOneToTwentyAndTheCaptionsCarryTheYearEnd) {
    Start();
    HuidigeLening[0] = 25;  // read from a file: clamped before binding
    Open("1180.00");
    EXPECT_EQ(HuidigeLening[0], 20);
    EXPECT_FALSE(Kind<QWidget>("VitSpeedVolgendeLening")->isEnabled());
    EXPECT_TRUE(Kind<QWidget>("VitSpeedVorigLening")->isEnabled());
    HuidigeLening[0] = 0;
    Ververs();
    EXPECT_EQ(HuidigeLening[0], 1);
    EXPECT_FALSE(Kind<QWidget>("VitSpeedVorigLening")->isEnabled());
    EXPECT_TRUE(Kind<QWidget>("VitSpeedVolgendeLening")->isEnabled());
    EXPECT_EQ(Tekst("LStandEinde"), "Stand " + JaareindeTekst().substr(0, 5) + " in Euro");
    EXPECT_EQ(Tekst("LEigenwoningschuld"), "Eigenwoningschuld op " + JaareindeTekst());
}

TEST_F(AftrekTest, SteppingThePartnersLoanLeavesTheFilersCounterAlone) {
    Start();
    KiesPartner(2);
    Open("1180.00");
    S->WisselNaarPersoon(1);
    vq::processMessages();
    ASSERT_EQ(S->HuidigePersoon(), 1);
    Klik("VitSpeedVolgendeLening");
    Klik("VitSpeedVolgendeLening");
    EXPECT_EQ(HuidigeLening[1], 3);
    EXPECT_EQ(HuidigeLening[0], 1);
}

TEST_F(AftrekTest, ForeignCurrencyControlsShowForAnyCurrencyButEuro) {
    Open("1180.00");
    EXPECT_FALSE(Zichtbaar("kgLeningValuta"));
    TypIn("kgLeningMunt", 0, 0, "USD", 3);
    EXPECT_EQ(LeningVenster(0).Munt, "USD");
    EXPECT_EQ(TLeningRegel{Leningenlijst[0][0]}.Tekst(TLeningRegel::Munt), "USD");  // full length kept
    for (const char* Naam : {"LValuta", "kgLeningValuta", "LHoofdsomValuta", "LStandValuta"})
        EXPECT_TRUE(Zichtbaar(Naam)) << Naam;
    TypIn("kgLeningMunt", 0, 0, "EUR", 3);
    EXPECT_FALSE(Zichtbaar("kgLeningValuta"));
}

TEST_F(AftrekTest, ValuesTypedIntoTheLoanSurviveTheUpdateAndTheFullRecalculation) {
    Open("1180.00");
    TypIn("kgLeningGegevens", 0, 2, "Pietersen");
    TypIn("kgLeningBedragen", 0, 3, "85000");
    TypIn("kgLeningBedragen", 0, 4, "2550");
    Ververs();
    TLeningRegel R{Leningenlijst[0][0]};
    EXPECT_EQ(R.Tekst(TLeningRegel::Naam), "Pietersen");
    EXPECT_EQ(R.Bedrag(TLeningRegel::Eigenwoningschuld), 85000);
    EXPECT_EQ(Cel("kgLeningGegevens", 0, 2), "Pietersen");
    // The full recalculation totals the loan: interest paid 2550 into P6196.
    EXPECT_EQ(PersoonsItem(0, 6196), 2550);
    EXPECT_EQ(PersoonsItem(0, 6194), 85000);
}

TEST_F(AftrekTest, TheLendersInitialsAndTheBalanceAtTheStartOfTheYearAreKept) {
    Open("1180.00");
    EXPECT_EQ(TotaalItem(0, 1174), 0);
    TypIn("kgLeningGegevens", 0, 3, "J.P.");
    TypIn("kgLeningBedragen", 0, 1, "95000");
    Ververs();
    TLeningRegel R{Leningenlijst[0][0]};
    EXPECT_EQ(R.Tekst(TLeningRegel::Voorletters), "J.P.");
    EXPECT_EQ(R.Bedrag(TLeningRegel::StandBegin), 95000);
    EXPECT_EQ(Cel("kgLeningGegevens", 0, 3), "J.P.");
    EXPECT_EQ(Cel("kgLeningBedragen", 0, 1), "95.000");
    // Amount 5 alone puts the loan in use: one loan in use for the full recalculation.
    EXPECT_EQ(TotaalItem(0, 1174), 1);
    EXPECT_EQ(Tekst("LStandBegin"), "Stand 01/01 in Euro");
}

// ---- "2010.00": the holding record

TEST_F(AftrekTest, OtherSharesShowOnlyForShareKindA) {
    TAbVelden V;
    V.Naam = "Holding BV";
    V.SoortAandeel = "a";
    Start();
    V.Schrijf(ABlijst[0][0]);
    Open("2010.00");
    EXPECT_TRUE(Zichtbaar("ErgANdereaandelen"));
    auto* G = Kind<TVitRadioGroup>("ErgSoortAandeel");
    QTest::mouseClick(G->Knop(2), Qt::LeftButton);  // "&Gewone"
    vq::processMessages();
    EXPECT_EQ(TAbRegel{ABlijst[0][0]}.Tekst(TAbRegel::SoortAandeel), "g");
    EXPECT_FALSE(Zichtbaar("ErgANdereaandelen"));
    EXPECT_EQ(OpmerkingVoorCode("2010.00", 0), "Vul de naam en het aantal aandelen in");
}

TEST_F(AftrekTest, AShareLetterOutsideTheGroupsSetShowsNoSelection) {
    TAbVelden V;
    V.SoortAandeel = "x";
    Start();
    V.Schrijf(ABlijst[0][0]);
    Open("2010.00");
    EXPECT_EQ(Kind<TVitRadioGroup>("ErgSoortAandeel")->ItemIndex(), -1);
}

TEST_F(AftrekTest, TheHoldingsRsinAndRatioAreKeptAndSaved) {
    Open("2010.00");
    TypIn("kgAbNaam", 0, 0, "Holding BV");
    TypIn("kgAbRsin", 0, 0, "800000016");
    TypIn("kgAbAantal", 0, 0, "25");
    TypIn("kgAbAantal", 1, 0, "100");
    Ververs();
    TAbRegel R{ABlijst[0][0]};
    EXPECT_EQ(R.Tekst(TAbRegel::Rsin), "800000016");
    EXPECT_EQ(Cel("kgAbRsin", 0, 0), "800000016");
    // 25 of 100 shares: the ratio 0.25 the box-2 step writes, and its percentage text.
    EXPECT_NEAR(static_cast<double>(R.Reeel(TAbRegel::Verhouding)), 0.25, 1e-9);
    EXPECT_EQ(rt::trim(Tekst("clAbVerhouding")), "0,2500");
    EXPECT_EQ(rt::trim(Tekst("clAbPercentage")), "25,00%");

    const AnsiString Bestand = vq::ansi(QDir::tempPath()) + "/rsin.A21a";
    SchrijfAangifteBestand(Bestand);
    ABlijst = {};
    LeesAangifteBestand(Bestand, false, false);
    EXPECT_EQ(TAbRegel{ABlijst[0][0]}.Tekst(TAbRegel::Rsin), "800000016");
    std::filesystem::remove(Bestand);
}

// ---- "1430.00": the care costs

TEST_F(AftrekTest, TheCareCostColumnsAndThresholdBlocksFollowTheFiscalPartnerState) {
    Open("1430.00");
    const auto Aantal = [this](bool Partnerkolommen, const char* Blok) {
        int N = 0;
        for (QWidget* W : S->RubriekPagina("1430.00")->findChildren<QWidget*>()) {
            const std::string Naam = vq::ansi(W->objectName());
            const bool Kolom = Naam.size() > 2 && Naam.rfind("cl", 0) == 0 &&
                               (Naam.ends_with("E") || Naam.ends_with("Sam")) && Naam.find("Drempel") == std::string::npos &&
                               Naam.find("Aftrek") == std::string::npos;
            const bool InBlok = *Blok && Naam.ends_with(Blok) &&
                                (Naam.find("Drempel") != std::string::npos || Naam.find("Aftrek") != std::string::npos) &&
                                Naam.find("Tekst") == std::string::npos;
            if ((Partnerkolommen && Kolom) || InBlok) N += W->isVisibleTo(S) ? 1 : 0;
        }
        return N;
    };
    KiesPartner(0);
    S->ToonToestand();
    EXPECT_EQ(Aantal(true, ""), 0);
    EXPECT_EQ(Aantal(false, "E"), 0);
    EXPECT_EQ(Aantal(false, "A"), 8);
    KiesPartner(1);
    S->ToonToestand();
    EXPECT_EQ(Aantal(true, ""), 20);
    EXPECT_EQ(Aantal(false, "E"), 8);
    EXPECT_EQ(Aantal(false, "A"), 8);
    KiesPartner(2);
    DrempelTekst = {"Drempel samen e   1.244 / Drempelinkomen e  50.000",
                    "Drempel samen e   1.244 / Drempelinkomen e  50.000"};
    S->ToonToestand();
    EXPECT_EQ(Aantal(true, ""), 20);
    EXPECT_EQ(Aantal(false, "E"), 0);
    EXPECT_EQ(Aantal(false, "A"), 0);
    EXPECT_TRUE(Zichtbaar("clDrempelTekstA"));
    EXPECT_FALSE(Zichtbaar("clDrempelTekstE"));  // the same line once
}

TEST_F(AftrekTest, ThePartnerCaptionOfTheCareCostsIsThePartnerWord) {
    Start();
    KiesPartner(2);
    Open("1430.00");
    AnsiString Woord;
    PartnerOmschrijving(Woord);
    EXPECT_EQ(Tekst("LechtBuitengw"), Woord + " ");
}

// ---- "1440.00" and "1440.40": study costs and the performance grant

TEST_F(AftrekTest, TheStandardPeriodQuestionShowsAboveTheMaximumStudyCosts) {
    Open("1440.00");
    struct Geval {
        Int32 Kosten;
        bool Vraag;
    };
    for (const Geval G : {Geval{15001, true}, Geval{15000, false}, Geval{0, false}}) {
        (*Waardetabel)(BerekeningsVariant[0], 0, 382) = G.Kosten;
        S->ToonToestand();
        EXPECT_EQ(Zichtbaar("lafzetstudiekst"), G.Vraag) << G.Kosten;
        EXPECT_EQ(Zichtbaar("Ergafmaxaang"), G.Vraag) << G.Kosten;
    }
}

TEST_F(AftrekTest, AGrantPeriodTypedOnThePageIsComputedSavedAndReadBack) {
    Open("1440.40");
    TypIn("KGPrestatiebeurs", 0, 0, "w");
    TypIn("KGPrestatiebeurs", 1, 0, "2013");
    TypIn("KGPrestatiebeurs", 3, 0, "01092013");
    TypIn("KGPrestatiebeurs", 4, 0, "31082014");
    TypIn("KGPrestatiebeurs", 7, 0, "20000");
    {
        const TStudieRij D = LeesStudiePeriode(0, 0);
        EXPECT_EQ(D.Studiejaar, 2013) << D.Code << "|" << D.Begindatum << "|" << D.Einddatum << "|" << D.IngevuldBedrag;
        EXPECT_EQ(rt::upperCase(D.Code), "W") << D.Code << "|" << D.Begindatum << "|" << D.Einddatum << "|" << D.IngevuldBedrag;
    }
    Ververs();
    // Twelve months of higher education: 12 x 2443 / 12 = 2443, the smaller of it and 20000.
    EXPECT_EQ(PersoonsItem(0, 6732), 2443);
    EXPECT_EQ(PersoonsItem(0, 6733), 20000);
    EXPECT_EQ((*Waardetabel)(0, 0, 809), 2443);
    EXPECT_EQ(Cel("KgAFtrekbaarLening", 0, 0), "2013/2014");
    EXPECT_EQ(Cel("KGPrestatiebeurs", 2, 0), "/2014");

    const AnsiString Bestand = vq::ansi(QDir::tempPath()) + "/beurs.A21a";
    SchrijfAangifteBestand(Bestand);
    Studiekostentabel = {};
    Studiekostenblok2 = {};
    LeesAangifteBestand(Bestand, false, false);
    const TStudieRij Rij = LeesStudiePeriode(0, 0);
    EXPECT_EQ(Rij.Studiejaar, 2013);
    EXPECT_EQ(rt::upperCase(Rij.Code), "W");
    EXPECT_EQ(Rij.IngevuldBedrag, 20000);
    EXPECT_EQ(LeesStudieJaar(0, 0).Kleinste, 2443);
    std::filesystem::remove(Bestand);
}

// ---- "4100.00" and "4000.00"

TEST_F(AftrekTest, TheBox3WithholdingQuestionNeedsAFiscalPartner) {
    Start();
    KiesPartner(0);
    Open("4100.00");
    EXPECT_FALSE(Zichtbaar("ErgBox3Gevolgd"));
    EXPECT_FALSE(Kind<QWidget>("NlVolgtBox3")->isEnabled());
    KiesPartner(1);
    S->ToonToestand();
    EXPECT_TRUE(Zichtbaar("ErgBox3Gevolgd"));
    EXPECT_TRUE(Kind<QWidget>("NlVolgtBox3")->isEnabled());
}

// A couple married all year, both with a date of birth: the recalculation makes them fiscal partners.
void VoorbeeldEchtpaar() {
    AlgemeneCode(11036) = "1";
    PersoonsTekst(0, 10027) = "01011970";
    PersoonsTekst(1, 10027) = "01011972";
}
// A filled card of the code and person letter with amounts by column.
void VoorbeeldKaart(const char* Code, const char* Letter, std::map<std::size_t, Int32> Bedragen) {
    TKaartPositie* K = NieuweKaart(Kaartenbak, KaartVulteller, Code, Letter);
    ASSERT_NE(K, nullptr);
    K->Status = KaartInGebruik;
    K->Kaart.Conversiemerk = "*";
    K->Kaart.Omschrijving = Code;
    for (const auto& [Kolom, Bedrag] : Bedragen) K->Kaart.Bedrag[Kolom] = Bedrag;
}

TEST_F(AftrekTest, TheDeductionPageShowsEachBoxsDeductionOfTheCurrentPerson) {
    Open("0100.00");
    VoorbeeldEchtpaar();
    // Each person's wage of 30,000, all of it taxed abroad with foreign withholding tax credited (column 2
    // the income, column 1 the tax): 100 for the filer, 50 for the partner. Box 1's tax on 30,000 exceeds
    // both, so box 1's deduction is the withholding tax itself; boxes 2 and 3 deduct nothing.
    for (const char* Wie : {"A", "E"}) {
        VoorbeeldKaart("0110.00", Wie, {{3, 30000}});
        VoorbeeldKaart("4110.05", Wie, {{1, *Wie == 'A' ? 100 : 50}, {2, 30000}});
    }
    RekenAllesDoor();
    Ga("4100.00");
    ASSERT_EQ(FiscaalPartnerschap, 2);
    EXPECT_EQ(rt::trim(Tekst("clAftrekBox1")), "100");
    EXPECT_EQ(rt::trim(Tekst("clAftrekBox2")), "");
    EXPECT_EQ(rt::trim(Tekst("clAftrekBox3")), "");
    EXPECT_EQ(Tekst("LAftrekBox1"), "Aftrek box 1");
    // The page follows the current person.
    S->WisselPersoon();
    vq::processMessages();
    ASSERT_EQ(S->HuidigePersoon(), 1);
    EXPECT_EQ(rt::trim(Tekst("clAftrekBox1")), "50");
    EXPECT_EQ(rt::trim(Tekst("clAftrekBox2")), "");
}

TEST_F(AftrekTest, TheProvisionalAssessmentsPageShowsBothPersonsAssessmentsAndRefunds) {
    Open("0100.00");
    VoorbeeldEchtpaar();
    // The filer's provisional assessment of 1,500 with 250 in its second amount and a provisional refund
    // of 300; the partner's assessment of 800.
    VoorbeeldKaart("5000.10", "A", {{2, 1500}, {3, 250}});
    VoorbeeldKaart("5001.00", "A", {{3, 300}});
    VoorbeeldKaart("5000.10", "E", {{2, 800}});
    RekenAllesDoor();
    Ga("5000.00");
    ASSERT_EQ(FiscaalPartnerschap, 2);
    EXPECT_EQ(rt::trim(Tekst("clVoorlopigeAanslagA")), "1.750");
    EXPECT_EQ(rt::trim(Tekst("clVoorlopigeTeruggaafA")), "300");
    EXPECT_EQ(rt::trim(Tekst("clVoorlopigeAanslagE")), "800");
    EXPECT_EQ(rt::trim(Tekst("clVoorlopigeTeruggaafE")), "");  // none: shown blank
    for (const char* Naam : {"LVoorlopigE", "clVoorlopigeAanslagE", "clVoorlopigeTeruggaafE"})
        EXPECT_TRUE(Zichtbaar(Naam)) << Naam;
    AnsiString Woord;
    PartnerOmschrijving(Woord);
    EXPECT_EQ(Tekst("LVoorlopigE"), Woord.empty() ? AnsiString("Partner") : Woord);
    // Without a partner only the filer's column shows.
    AlgemeneCode(11036).clear();
    Ververs();
    ASSERT_EQ(FiscaalPartnerschap, 0);
    EXPECT_TRUE(Zichtbaar("clVoorlopigeAanslagA"));
    for (const char* Naam : {"LVoorlopigE", "clVoorlopigeAanslagE", "clVoorlopigeTeruggaafE"})
        EXPECT_FALSE(Zichtbaar(Naam)) << Naam;
}

TEST_F(AftrekTest, ThePremiumDaysShowTwoCountsFromAge64) {
    Open("4000.00");
    Periodeblok[0].Dagen1 = 366;
    Periodeblok[0].Dagen2 = 200;
    Periodeblok[0].DagenVoorAow = 120;
    Leeftijd[0] = 63;
    S->ToonToestand();
    EXPECT_EQ(Tekst("NlDagenPhAow"), "Aantal dagen = 366");
    EXPECT_EQ(Tekst("NlDagenPHAwbz"), "Aantal dagen = 200");
    Leeftijd[0] = 64;
    S->ToonToestand();
    EXPECT_EQ(Tekst("NlDagenPhAow"), "Aantal dagen = 120/366");
}

TEST_F(AftrekTest, TheExemptionsAndReductionsOfThePremiumIncomeReachTheCalculation) {
    Open("4000.00");
    TypIn("kgPremieCorrecties", 0, 1, "5000");  // correction of the premium income
    TypIn("kgPremieCorrecties", 0, 3, "700");   // income without Zvw liability
    // The military's Zvw exemption; the empty period's frame is cleared first.
    TypIn("kgPeriodeZvwVrij", 0, 0, "01010306", 11);
    Ververs();
    EXPECT_EQ(PersoonsItem(0, 6147), 5000);
    EXPECT_EQ(PersoonsItem(0, 6578), 700);
    const Int32 V = BerekeningsVariant[0];
    EXPECT_EQ((*Waardetabel)(V, 0, 680), 5000);
    EXPECT_EQ((*Waardetabel)(0, 0, 716), 700);
    EXPECT_EQ(Cel("kgPremieCorrecties", 0, 1), "5.000");
    EXPECT_EQ(PersoonsTekst(0, 10112), "0101-0306");
    EXPECT_EQ(Cel("kgPeriodeZvwVrij", 0, 0), "01/01-03/06");
    // Something in the rubric: its card total.
    EXPECT_EQ(TotaalItem(0, 1193), 1);
}

TEST_F(AftrekTest, APremiumPeriodTypedForPartOfTheYearIsKeptAndTheWholeYearIsWrittenForYes) {
    Start();
    PersoonsCode(0, 12014) = "d";
    Open("4000.00");
    TypIn("kgPeriodeAow", 0, 0, "01010306");
    Ververs();
    EXPECT_EQ(PersoonsTekst(0, 10109), "0101-0306");
    EXPECT_EQ(Cel("kgPeriodeAow", 0, 0), "01/01-03/06");
    // "Ja": the premium step makes the period the whole year.
    PersoonsCode(0, 12014) = "j";
    Ververs();
    EXPECT_EQ(PersoonsTekst(0, 10109), "0101-3112");
    EXPECT_EQ(Cel("kgPeriodeAow", 0, 0), "01/01-31/12");
}

// A period is typed only for "Deels": for "Nee" the premium step empties it and for "Ja" it makes it the
// whole year, so that the cell takes nothing typed then. The answer changed by its key opens or closes the
// cell at once.
TEST_F(AftrekTest, APremiumPeriodCellIsOpenOnlyWhileItsAnswerIsPartOfTheYear) {
    Start();
    PersoonsCode(0, 12014) = "d";
    Open("4000.00");
    const auto Open_ = [&](const char* Grid) {
        auto* G = Kind<TKolomGrid>(Grid);
        return G && G->isEnabled();
    };
    EXPECT_TRUE(Open_("kgPeriodeAow"));
    EXPECT_FALSE(Open_("kgPeriodeWlz"));  // no answer: "Ja"
    EXPECT_TRUE(Open_("kgPeriodeZvwVrij"));
    TypIn("kgPeriodeAow", 0, 0, "01010306");
    ASSERT_EQ(PersoonsTekst(0, 10109), "0101-0306");
    struct Stap {
        const char* Groep;
        Qt::Key Toets;
        bool Aow, Wlz;
        const char* PeriodeAow;
    };
    const Stap Stappen[] = {
        {"ERGPremieAowAang", Qt::Key_N, false, false, ""},
        {"ERgPRemieAwbzAang", Qt::Key_D, false, true, ""},
        {"ERGPremieAowAang", Qt::Key_D, true, true, ""},
        {"ERGPremieAowAang", Qt::Key_J, false, true, "0101-3112"},
    };
    for (const Stap& St : Stappen) {
        SCOPED_TRACE(std::string(St.Groep) + " " + std::to_string(St.Toets));
        auto* G = Kind<TVitCustomRadioGroup>(St.Groep);
        ASSERT_NE(G, nullptr);
        G->setFocus(Qt::OtherFocusReason);
        vq::processMessages();
        QTest::keyClick(QApplication::focusWidget(), St.Toets);
        vq::processMessages();
        EXPECT_EQ(Open_("kgPeriodeAow"), St.Aow);
        EXPECT_EQ(Open_("kgPeriodeWlz"), St.Wlz);
        EXPECT_TRUE(Open_("kgPeriodeZvwVrij"));
        EXPECT_EQ(PersoonsTekst(0, 10109), St.PeriodeAow);
    }
}

// The whole year typed under "Deels" (an immigrant of 1 January, insured all year) stays, through the update cycle
// and a page built again, where only the whole year "Ja" wrote is cleared when the answer turns to "Deels".
TEST_F(AftrekTest, TheWholeYearTypedUnderDeelsStays) {
    Start();
    Open("4000.00");
    auto* G = Kind<TVitCustomRadioGroup>("ERGPremieAowAang");
    ASSERT_NE(G, nullptr);
    G->setFocus(Qt::OtherFocusReason);
    vq::processMessages();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_D);
    vq::processMessages();
    ASSERT_EQ(PersoonsCode(0, 12014), "d");
    ASSERT_EQ(PersoonsTekst(0, 10109), "");
    TypIn("kgPeriodeAow", 0, 0, "01013112");
    EXPECT_EQ(PersoonsTekst(0, 10109), "0101-3112");
    Ververs();
    EXPECT_EQ(PersoonsTekst(0, 10109), "0101-3112");
    EXPECT_EQ(Cel("kgPeriodeAow", 0, 0), "01/01-31/12");
    EXPECT_EQ(Periodeblok[0].Dagen1, 360);
}

// ---- "1430.00"

TEST_F(AftrekTest, TheCareCostDeductionOfEachPersonIsThatOfThePersonsVariant) {
    Open("1430.00");
    // Partners all year: each person is calculated in the joint variant.
    PersoonsTekst(0, 10027) = "01011970";
    PersoonsTekst(1, 10027) = "01011972";
    AlgemeneCode(11036) = "1";
    Ververs();
    ASSERT_EQ(FiscaalPartnerschap, 2);
    ASSERT_NE(BerekeningsVariant[0], 0);
    const TKoppelTabel& T = *KoppelTabelVan("1430.00");
    int Gezien = 0;
    for (const TKoppelRij& R : T) {
        const AnsiString Naam = R.Control;
        if (Naam != "clAftrekA" && Naam != "clAftrekE") continue;
        const Int32 P = Naam == "clAftrekA" ? 0 : 1;
        const TVariabele V = KoppelVariabele(R, {0, 0});
        ASSERT_TRUE(std::holds_alternative<Int32*>(V)) << Naam;
        EXPECT_EQ(std::get<Int32*>(V), &(*Waardetabel)(BerekeningsVariant[static_cast<std::size_t>(P)], P, 363)) << Naam;
        ++Gezien;
    }
    EXPECT_EQ(Gezien, 2);
}

// ---- "2040.00" and "3850.00": the loss grids

TEST_F(AftrekTest, EachLossCellBindsTheYearItsCaptionNames) {
    struct Geval {
        const char* Code;
        const char* Grid;
    };
    for (const Geval& G : {Geval{"2040.00", "KgVerliezenAB"}, Geval{"3850.00", "KgVerliesOud"}}) {
        Open(G.Code);
        const TKoppelTabel& T = *KoppelTabelVan(G.Code);
        TKoppelContext C;
        for (Int32 Rij = 0; Rij < 8; ++Rij) {
            const AnsiString Kop = Cel(G.Grid, 0, Rij);
            EXPECT_EQ(Kop, IntNaarStr(2011 + Rij)) << G.Code;
            for (const TKoppelRij& R : T)
                if (AnsiString(R.Control) == G.Grid && R.Rij == Rij && R.Kol == 1) {
                    const TVariabele V = KoppelVariabele(R, C);
                    ASSERT_TRUE(std::holds_alternative<Int32*>(V));
                    const Int32 Jaar = std::stoi(Kop);
                    Int32* Verwacht = AnsiString(G.Code) == "2040.00"
                                          ? &VerliesRecABTabel[0][static_cast<std::size_t>(Jaar - 2011)][1]
                                          : &PersoonsItem(0, 6711 + (Jaar - 2011));
                    EXPECT_EQ(std::get<Int32*>(V), Verwacht) << G.Code << " " << Kop;
                }
        }
    }
}

TEST_F(AftrekTest, TheLossesTypedOn3850ShowAsThatPersonsLossToOffsetOnTheOverview) {
    Open("3850.00");
    TypIn("KgVerliesOud", 1, 1, "4000");
    TypIn("KgVerliesOud", 1, 3, "2500");
    Ga("0100.00");
    // The losses of 2012 and 2014 together; the partner has none.
    AnsiString Filer = Tekst("clVerliezenA");
    std::erase(Filer, '.');
    EXPECT_EQ(rt::trim(Filer), "6500");
    EXPECT_EQ(rt::trim(Tekst("clVerliezenE")), "");
}

TEST_F(AftrekTest, ThisYearsLossLeftAfterTheCarryBackShowsBesideLastYearsIncome) {
    Start();
    // Interest of 2,700 on a private loan and nothing else: a loss from work and home of 2,700.
    GoedeLening(Leningenlijst[0][0]);
    Open("3850.00");
    TypIn("kgInkomenVorigJaar", 0, 0, "1000");
    Ververs();
    EXPECT_EQ(PersoonsItem(0, 6400), 1000);
    EXPECT_EQ(PersoonsItem(0, 6187), 2700);
    // Last year's income of 1,000 takes 1,000 of it back: 1,700 is left.
    AnsiString Rest = Tekst("clVerliesNaTerugwenteling");
    std::erase(Rest, '.');
    EXPECT_EQ(rt::trim(Rest), "1700");
    EXPECT_EQ(Cel("kgInkomenVorigJaar", 0, 0), "1.000");
}

// ---- "3860.00": revision interest

TEST_F(AftrekTest, ARevisionPaymentWithItsDatesShowsItsInterest) {
    Open("3860.00");
    TypIn("KgRevisie", 0, 0, "Lijfrente");
    TypIn("KgRevisie", 1, 0, "01012015");
    TypIn("KgRevisie", 2, 0, "01072020");
    TypIn("KgRevisie", 3, 0, "10000");
    Ververs();
    EXPECT_EQ(PersoonsTekst(0, 10141), "Lijfrente");
    EXPECT_EQ(PersoonsItem(0, 6562), 10000);
    // The interest as the recalculation's own routine computes it for that payment and those dates.
    const Int32 Rente = BerekenRente("01012015", "01072020", 10000);
    EXPECT_GT(Rente, 0);
    EXPECT_EQ(PersoonsItem(0, 6565), Rente);
    AnsiString Getoond = Cel("KgRevisie", 4, 0);
    std::erase(Getoond, '.');
    EXPECT_EQ(Getoond, IntNaarStr(Rente));
}

TEST_F(AftrekTest, TheOwnRevisionInterestIsTypedCountsInTheTotalsAndIsSaved) {
    Open("3860.00");
    TypIn("KgRevisie", 3, 0, "10000");
    TypIn("kgRevisieOverigBedrag", 0, 0, "2500");
    TypIn("kgRevisieOverigRente", 0, 0, "375");
    Ververs();
    EXPECT_EQ(PersoonsItem(0, 6549), 2500);
    EXPECT_EQ(PersoonsItem(0, 6577), 375);
    // The totals add the own amounts to the three payments and their interest.
    EXPECT_EQ(PersoonsItem(0, 6573), 10000 + 2500);
    EXPECT_EQ(PersoonsItem(0, 6568), PersoonsItem(0, 6565) + 375);

    const AnsiString Bestand = vq::ansi(QDir::tempPath()) + "/revisie.A21a";
    SchrijfAangifteBestand(Bestand);
    PersoonsItem(0, 6549) = 0;
    PersoonsItem(0, 6577) = 0;
    LeesAangifteBestand(Bestand, false, false);
    std::filesystem::remove(Bestand);
    Ververs();
    EXPECT_EQ(PersoonsItem(0, 6549), 2500);
    EXPECT_EQ(PersoonsItem(0, 6577), 375);
    AnsiString Bedrag = Cel("kgRevisieOverigBedrag", 0, 0), Rente = Cel("kgRevisieOverigRente", 0, 0);
    std::erase(Bedrag, '.');
    EXPECT_EQ(Bedrag, "2500");
    EXPECT_EQ(Rente, "375");
}

// ---- "1100.00": the own home

TEST_F(AftrekTest, TheHalfPaymentLabelNamesTheOtherPerson) {
    Start();
    KiesPartner(2);
    Open("1100.00");
    EXPECT_EQ(Tekst("LAanPartner"), "aan partner");
    S->WisselNaarPersoon(1);
    vq::processMessages();
    ASSERT_EQ(S->HuidigePersoon(), 1);
    EXPECT_EQ(Tekst("LAanPartner"), "aan aangever");
    EXPECT_EQ(Tekst("LSchuldEinde"), "Schuld op " + JaareindeTekst());
    EXPECT_FALSE(Zichtbaar("kgNLDPeriodeLening"));  // no Dutch period
}

// "Waarvan rente leningen derden tijdens Nederlandse periode" of a filer with a Dutch period is a share of the interest
// to other lenders (1180.00), within which the calculation holds it. Without such interest a figure typed or pasted
// there is refused with the reason, not set back to nothing without a word; with a loan's interest of 2,700 a share
// of 1,000 is taken and one of 3,000 refused with the reason.
TEST_F(AftrekTest, TheDutchPeriodShareOfOtherLendersInterestSaysWhyItTakesNoMore) {
    Start();
    PersoonsCode(0, 12010) = "m";  // the migration form: the recalculation sets the Dutch-period flag
    Open("1100.00");
    Ververs();
    ASSERT_TRUE(IsMBiljet[0]);
    ASSERT_TRUE(Zichtbaar("kgNLDPeriodeLening"));
    const AnsiString Geen = "Het getal moet vallen binnen het bereik: \r\n0 .. 0\r\nEr is geen rente voor leningen bij "
                            "anderen ingevuld (1180.00): het deel daarvan tijdens de Nederlandse periode is 0.";
    Meldingen.clear();
    TypIn("kgNLDPeriodeLening", 0, 0, "500");
    ASSERT_EQ(Meldingen.size(), 1u);
    EXPECT_EQ(Meldingen[0].Tekst, Geen);
    EXPECT_EQ(PersoonsItem(0, 6197), 0);
    // Pasted as one value over the cell's text, and as a cell of a block.
    auto* G = Kind<TKolomGrid>("kgNLDPeriodeLening");
    ASSERT_NE(G, nullptr);
    for (const char* Klembord : {"500", "500\n"}) {
        SCOPED_TRACE(Klembord);
        Meldingen.clear();
        vq::setClipboardText(Klembord);
        G->SetFocus();
        vq::processMessages();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_V, Qt::ControlModifier);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        vq::processMessages();
        ASSERT_EQ(Meldingen.size(), 1u);
        EXPECT_EQ(Meldingen[0].Tekst, Geen);
        EXPECT_EQ(PersoonsItem(0, 6197), 0);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backspace);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        vq::processMessages();
    }
    GoedeLening(Leningenlijst[0][0]);  // interest 2,700
    Ververs();
    ASSERT_EQ(PersoonsItem(0, 6196), 2700);
    Meldingen.clear();
    TypIn("kgNLDPeriodeLening", 0, 0, "1000", 5);
    EXPECT_TRUE(Meldingen.empty());
    EXPECT_EQ(PersoonsItem(0, 6197), 1000);
    TypIn("kgNLDPeriodeLening", 0, 0, "3000", 5);
    ASSERT_EQ(Meldingen.size(), 1u);
    EXPECT_EQ(Meldingen[0].Tekst, "Het getal moet vallen binnen het bereik: \r\n0 .. 2.700\r\nHet deel tijdens de "
                                  "Nederlandse periode is ten hoogste de rente voor leningen bij anderen (1180.00).");
    EXPECT_EQ(PersoonsItem(0, 6197), 1000);
}

// ---- the foreign pages, special situations and the assessments

TEST_F(AftrekTest, TheForeignPagesNotesFollowTheFormFlags) {
    Start();
    PersoonsCode(0, 12010) = "c";  // the non-resident's form: the recalculation sets the C-form flag
    Open("4170.00");
    ASSERT_TRUE(IsCBiljet[0]);
    EXPECT_TRUE(Zichtbaar("NlCompNietC"));
    Ga("4180.00");
    EXPECT_TRUE(Zichtbaar("NlCompNietCDuitsland"));
    EXPECT_TRUE(Kind<QWidget>("NlBedrijfspensioen")->isEnabled());  // a foreign taxpayer
    PersoonsCode(0, 12010) = "p";
    Ga("4100.00");
    Ga("4180.00");
    EXPECT_FALSE(Zichtbaar("NlCompNietCDuitsland"));
    EXPECT_FALSE(Kind<QWidget>("NlBedrijfspensioen")->isEnabled());
    EXPECT_FALSE(Kind<QWidget>("NlUItkeringen")->isEnabled());
}

TEST_F(AftrekTest, TheSeparatedAssetsMarkerLeadsToItsRubricAndTheImportButtonStaysHidden) {
    Open("3800.00");
    auto* G = Kind<TVitGevuld>("VitGevuldAPV");
    ASSERT_NE(G, nullptr);
    EXPECT_EQ(G->Hyperlink, "3805.00");
    EXPECT_TRUE(bool(G->OnClick));
    Ga("5000.00");
    EXPECT_FALSE(Zichtbaar("bbImportAang"));
}

TEST_F(AftrekTest, TheBorrowingRulePageShowsTheSoldHomeMaintenanceAndTheReserve) {
    Open("1200.00");
    const auto Kaart = [](const char* Code, std::array<Int32, 3> Bedragen) {
        TKaartPositie* K = NieuweKaart(Kaartenbak, KaartVulteller, Code, "A");
        ASSERT_NE(K, nullptr);
        K->Status = KaartInGebruik;
        K->Kaart.Conversiemerk = "*";
        K->Kaart.Omschrijving = Code;
        for (std::size_t I = 0; I < 3; ++I) K->Kaart.Bedrag[I + 1] = Bedragen[I];
    };
    Kaart("1210.00", {300000, 5000, 200000});  // price, costs and debt of the home sold
    Kaart("1230.00", {10000, 0, 0});           // maintenance
    Ververs();
    const auto Bedrag = [this](const char* Naam) {
        AnsiString T = Tekst(Naam);
        std::erase(T, '.');
        return rt::trim(T);
    };
    EXPECT_EQ(Bedrag("clVerkoopprijs"), "300000");
    // 300,000 - 5,000 - 200,000 = 95,000 of equity; no reserve at the start and no year of sale: the same
    // disposal balance; no home bought, so the reserve at the end is 95,000 less 10,000 of maintenance.
    EXPECT_EQ(Bedrag("clOverwaarde"), "95000");
    EXPECT_EQ(Bedrag("clVervreemdingssaldo"), "95000");
    EXPECT_EQ(Bedrag("clOnderhoudskosten"), "10000");
    EXPECT_EQ(Bedrag("clReserveEinde"), "85000");
    auto* L = Kind<TVitCustomLabel>("LOnderhoud");
    ASSERT_NE(L, nullptr);
    EXPECT_EQ(L->Hyperlink, "1230.00");
    EXPECT_TRUE(bool(L->OnClick));
}

TEST_F(AftrekTest, TheDividendBlockShowsWithADutchPeriodAndSplitsTheTax) {
    Open("3800.00");
    for (const char* Naam : {"LDividend", "kgDividendBuit", "clDividendTotaal", "clDividendNLD", "lnDividend"})
        EXPECT_FALSE(Zichtbaar(Naam)) << Naam;
    PersoonsCode(0, 12010) = "m";  // the migration form: the recalculation sets the Dutch-period flag
    TKaartPositie* K = NieuweKaart(Kaartenbak, KaartVulteller, "3024.00", "A");
    ASSERT_NE(K, nullptr);
    K->Status = KaartInGebruik;
    K->Kaart.Conversiemerk = "*";
    K->Kaart.Omschrijving = "Aandelen";
    K->Kaart.Bedrag[4] = 1000;  // dividend tax withheld
    Ververs();
    ASSERT_TRUE(IsMBiljet[0]);
    for (const char* Naam : {"LDividend", "kgDividendBuit", "clDividendTotaal", "clDividendNLD", "lnDividend"})
        EXPECT_TRUE(Zichtbaar(Naam)) << Naam;
    TypIn("kgDividendBuit", 0, 0, "300");
    Ververs();
    EXPECT_EQ(PersoonsItem(0, 6545), 300);
    const Int32 Totaal = PersoonsItem(0, 6546);
    EXPECT_EQ(Totaal, 1000);
    // Of the 1,000 withheld, 300 belongs to the foreign period: 700 to the Dutch period.
    EXPECT_EQ((*Waardetabel)(0, 4, 586), 700);
    EXPECT_EQ(rt::trim(Tekst("clDividendNLD")), "700");
    EXPECT_EQ(Cel("kgDividendBuit", 0, 0), "300");
}

TEST_F(AftrekTest, EachPersonsChoiceToPrintTheProvisionalAssessmentsIsKept) {
    Start();
    KiesPartner(2);
    Open("5000.00");
    auto* E = Kind<TVitRadioGroup>("ErgAanslagAfE");
    ASSERT_NE(E, nullptr);
    EXPECT_EQ(vq::tag(E), 1);
    QTest::mouseClick(E->Knop(1), Qt::LeftButton);  // "Ja"
    vq::processMessages();
    EXPECT_EQ(PersoonsCode(1, 12095), "j");
    Ververs();
    EXPECT_EQ(PersoonsCode(1, 12095), "j");
    EXPECT_EQ(Kind<TVitRadioGroup>("ErgAanslagAfE")->ItemIndex(), 1);
    EXPECT_EQ(PersoonsCode(0, 12095), "");
    EXPECT_EQ(Kind<TVitRadioGroup>("ErgAanslagAfA")->ItemIndex(), -1);
    EXPECT_FALSE(Zichtbaar("bbImportAang"));
}

// ---- "1448.00": gifts

// The deduction stands in every column the page shows: the filer's alone without a partner; with a partner, for
// part of the year or all of it, the filer's, the partner's and the pair's, as the gifts and thresholds above.
TEST_F(AftrekTest, TheGiftDeductionsOfEachPersonFollowTheFiscalPartnerState) {
    Open("1448.00");
    struct Geval {
        Int32 Staat;
        bool Aangever, Partner;
    };
    for (const Geval G : {Geval{0, true, false}, Geval{1, true, true}, Geval{2, true, true}}) {
        KiesPartner(G.Staat);
        S->ToonToestand();
        EXPECT_EQ(Zichtbaar("clAftrekGiftenA"), G.Aangever) << G.Staat;
        EXPECT_EQ(Zichtbaar("clAftrekGiftenE"), G.Partner) << G.Staat;
        EXPECT_EQ(Zichtbaar("clAftrekGiftenSam"), G.Partner) << G.Staat;
    }
    EXPECT_FALSE(Zichtbaar("NlBijKeuzeBBP"));
    IsBuitenlands[1] = true;
    S->ToonToestand();
    EXPECT_TRUE(Zichtbaar("NlBijKeuzeBBP"));
}

// A couple fiscal partners for part of 2020 who chose to be partners the whole year: the return is computed for
// them together (variant 1), and the page shows each person's figures of that computation, as the return form
// and the message have them, not those of each alone (variant 0). The filer's wages 45,000, the partner's
// 25,000 and her savings 100,000 at 1-1; the filer's gifts 1,000 to a church (neither cultural nor SBBI).
//  - box 3, 2020 (exempt capital 30,846 a person; the base 67 % savings at 0.07 %, 33 % investments at 5.28 %,
//    each part cut to whole euros): alone she has 100,000 - 30,846 = 69,154: savings 46,333 give 32, the rest
//    22,821 gives 1,204, together 1,236; together they have 100,000 - 61,692 = 38,308: savings 25,666 give 17,
//    the rest 12,642 gives 667, together 684, all the filer's as no other division is typed;
//  - threshold income: computed together the filer's 45,000 + 684 = 45,684, hers 25,000, both 70,684; each
//    alone the filer's 45,000, hers 26,236;
//  - the gift threshold, 1 % of the threshold income and at least 60: the filer's 456 (alone 450), hers 250
//    (alone 262), together 706;
//  - the deduction, computed together: 1,000 - 706 = 294 (below 10 % of 70,684), all the filer's; alone it
//    would be 1,000 - 450 = 550.
TEST_F(AftrekTest, TheGiftsOfACoupleShowTheFiguresOfTheVariantTheReturnWasComputedIn) {
    Open("1448.00");
    xbrlfixtures::XbrlPersoon(0, "J.", "Jansen", "01011970", "123456782");
    xbrlfixtures::XbrlPersoon(1, "M.", "de Vries", "01011972", "111222333");
    // The Persoon screen's answers: living together, fiscal partners part of 2020, chosen for the whole year.
    AlgemeneCode(11036) = "3";
    AlgemeneCode(11038) = "j";
    AlgemeneCode(11037) = "b";
    AlgemeneCode(11035) = "j";
    xbrlfixtures::XbrlKaart("0110.00", "A", {{3, 45000}}, "Bouwbedrijf");
    xbrlfixtures::XbrlKaart("0110.00", "E", {{3, 25000}}, "Zorginstelling");
    xbrlfixtures::XbrlKaart("3010.00", "E", {{2, 100000}}, "Spaarrekening");
    xbrlfixtures::XbrlKaart("1471.00", "A", {{2, 1000}}, "Kerk");
    RekenAllesDoor();
    ASSERT_EQ(BerekeningsVariant[0], 1);
    ASSERT_EQ(BerekeningsVariant[1], 1);
    Ververs();
    const auto Getoond = [this](const char* Naam) { return rt::trim(Tekst(Naam)); };
    EXPECT_EQ(Getoond("clTotaalGewoonA"), "1.000");
    EXPECT_EQ(Getoond("clDrempelGiftenA"), "456");
    EXPECT_EQ(Getoond("clDrempelGiftenE"), "250");
    EXPECT_EQ(Getoond("clDrempelGiftenSam"), "706");
    EXPECT_EQ(Getoond("clAftrekGiftenA"), "294");
    EXPECT_EQ(Getoond("clAftrekGiftenE"), "");
    EXPECT_EQ(Tekst("clDrempelGiftTekstA"), "Drempel aangever \x80     456,  samen \x80     706");
    EXPECT_EQ(Tekst("clDrempelGiftTekstE"), "Drempel huisgenoot \x80     250,  samen \x80     706");
}

// ---- a migrant's deduction pages

// A single filer living in the Netherlands all year, entered as the program enters him: wages of 42.000, an
// ordinary gift of 1.000 to a charity and 1.500 of prescribed medicines.
void BouwIngezeteneMetGiftEnMedicijnen() {
    proefaangiften::NieuweAangifteIngezetene();
    proefaangiften::ProefKaart("0110.00", "A", {{3, 42000}}, "Werkgever");
    proefaangiften::ProefKaart("1471.00", "A", {{2, 1000}}, "Stichting Goede Doelen");
    proefaangiften::ProefKaart("1430.10", "A", {{3, 1500}}, "Apotheek");
    RekenAllesDoor();
}

struct TAftrekPaginaGeval {
    const char* Naam;
    void (*Bouw)();
    const char* Pagina;
    std::vector<std::pair<const char*, const char*>> Getoond;  // control, its text
    const char* DrempelTekst;                                   // the filer's threshold line; "" hidden
};

// The gift and care-cost pages show the computation the return took for the person beside the deduction it
// took, as the report prints it. Returns entered as the program enters them (calculation/tests/
// MigratieAangiften.h); figures by the 2020 rules: gifts above 1 % of the threshold income (at least 60);
// care costs above 1,65 % of it up to 41.765 and 5,75 % of the rest (each part rounded down), medicines raised
// by 40 % up to a threshold income of 35.375. The threshold line is the gifts' threshold and its threshold
// income.
//  - The emigrant who does not qualify, with wages of 30.000 in the Dutch period and 12.000 in the foreign
//    period, is taxed over his Dutch period on its own: its threshold income is 30.000, not the year's 42.000.
//    Gift 1.000, threshold 300 (not 420), deductible 700. Medicines 1.500 raised by 600 (the year's 42.000
//    would raise nothing) to 2.100, threshold 1,65 % of 30.000 = 495 (not the year's), deductible 1.605.
//  - Unchanged: the emigrant who qualifies is taxed over the whole year, threshold income 42.000: threshold
//    420, deductible 1.000 - 420 = 580. So is the resident with wages of 42.000: gifts as that; medicines not
//    raised, threshold 1,65 % of 41.765 = 689 + 5,75 % of 235 = 13, 702; deductible 1.500 - 702 = 798.
//  - The married couple who both left on one day without qualifying and confirmed one Dutch period, wages
//    45.000 + 10.000 and 25.000 + 5.000 (Dutch period + foreign period): the return computes them together
//    over that period. Each person's column shows his gifts of his Dutch period beside his own threshold there
//    (gifts 1.000 and 400, 1 % of 45.000 = 450 and of 25.000 = 250), the joint column the pair's computation
//    over it (1.400, 1 % of 70.000 = 700, deductible 700), not the year's (1 % of 55.000 = 550, of 30.000 =
//    300, of 85.000 = 850); the deduction the return takes is the pair's, divided as a resident couple's: no
//    part moved to the partner, so 700 is the filer's and nothing hers; no threshold line. The same couple
//    (without the foreign periods' wages) of whom only the filer gave 1.000: the pair's threshold 700,
//    deductible 300, all his (alone he would take 550).
TEST_F(AftrekTest, TheDeductionPagesShowTheComputationTheReturnTookForThePerson) {
    const auto Euro = [](const char* Drempel, const char* Inkomen) {
        return AnsiString("Drempel \x80") + Drempel + " / Drempelinkomen \x80" + Inkomen;
    };
    const AnsiString Gift30 = Euro("     300", "  30.000");
    const AnsiString Gift42 = Euro("     420", "  42.000");
    const std::vector<TAftrekPaginaGeval> Gevallen = {
        {"emigrant, gifts",
         migratieaangiften::BouwEmigrantMetGiftEnBuitenlandsLoon,
         "1448.00",
         {{"clGewoonOverigA", "1.000"}, {"clTotaalGewoonA", "1.000"}, {"clDrempelGiftenA", "300"},
          {"clAftrekGiftenA", "700"}},
         Gift30.c_str()},
        {"emigrant, care costs",
         migratieaangiften::BouwEmigrantMetMedicijnenEnBuitenlandsLoon,
         "1430.00",
         {{"clZorgMedicijnenA", "1.500"}, {"clZorgVerhogingA", "600"}, {"clZorgTotaalA", "2.100"},
          {"clDrempelInkomenA", "30.000"}, {"clDrempelA", "495"}, {"clAftrekA", "1.605"}},
         Gift30.c_str()},
        {"qualifying emigrant, gifts",
         migratieaangiften::BouwKwalificerendeEmigrantMetGift,
         "1448.00",
         {{"clGewoonOverigA", "1.000"}, {"clTotaalGewoonA", "1.000"}, {"clDrempelGiftenA", "420"},
          {"clAftrekGiftenA", "580"}},
         Gift42.c_str()},
        {"resident, gifts",
         BouwIngezeteneMetGiftEnMedicijnen,
         "1448.00",
         {{"clGewoonOverigA", "1.000"}, {"clTotaalGewoonA", "1.000"}, {"clDrempelGiftenA", "420"},
          {"clAftrekGiftenA", "580"}},
         Gift42.c_str()},
        {"resident, care costs",
         BouwIngezeteneMetGiftEnMedicijnen,
         "1430.00",
         {{"clZorgMedicijnenA", "1.500"}, {"clZorgVerhogingA", ""}, {"clZorgTotaalA", "1.500"},
          {"clDrempelInkomenA", "42.000"}, {"clDrempelA", "702"}, {"clAftrekA", "798"}},
         Gift42.c_str()},
        {"couple who both left, gifts",
         migratieaangiften::BouwEchtpaarBeideGeemigreerdMetBuitenlandsLoon,
         "1448.00",
         {{"clGewoonOverigA", "1.000"}, {"clDrempelGiftenA", "450"}, {"clAftrekGiftenA", "700"},
          {"clGewoonOverigE", "400"}, {"clDrempelGiftenE", "250"}, {"clAftrekGiftenE", ""},
          {"clGewoonOverigSam", "1.400"}, {"clDrempelGiftenSam", "700"}, {"clAftrekGiftenSam", "700"}},
         ""},
        {"couple who both left, the filer's gift",
         migratieaangiften::BouwEchtpaarBeideGeemigreerdGiftAangever,
         "1448.00",
         {{"clGewoonOverigA", "1.000"}, {"clDrempelGiftenA", "450"}, {"clAftrekGiftenA", "300"},
          {"clGewoonOverigE", ""}, {"clDrempelGiftenE", "250"}, {"clAftrekGiftenE", ""},
          {"clGewoonOverigSam", "1.000"}, {"clDrempelGiftenSam", "700"}, {"clAftrekGiftenSam", "300"}},
         ""},
    };
    Start();
    const AnsiString Was = Valutasymbool;
    Valutasymbool = "\x80";  // as the main window sets it without the simple-symbol preference
    for (const TAftrekPaginaGeval& G : Gevallen) {
        SCOPED_TRACE(G.Naam);
        Open(G.Pagina);
        G.Bouw();
        Ververs();
        for (const auto& [Naam, Tekst] : G.Getoond) {
            EXPECT_EQ(rt::trim(this->Tekst(Naam)), Tekst) << Naam;
            // The deduction the return takes is shown wherever the page has a column for it.
            if (std::string_view(Naam).starts_with("clAftrek")) {
                EXPECT_TRUE(Zichtbaar(Naam)) << Naam;
            }
        }
        const char* Regel = std::string_view(G.Pagina) == "1448.00" ? "clDrempelGiftTekstA" : "clDrempelTekstA";
        EXPECT_EQ(Zichtbaar(Regel), *G.DrempelTekst != 0);
        if (*G.DrempelTekst) {
            EXPECT_EQ(Tekst(Regel), G.DrempelTekst);
        }
    }
    Valutasymbool = Was;
}

// ---- "3000.00": box 3

TEST_F(AftrekTest, TheBox3GridsShowEachPersonsCardTotalsOfTheRubricsRow) {
    Open("3000.00");
    // A cash card of "3030.00" (row 4): column 2 the start, column 3 the end of the year.
    TKaartPositie* K = NieuweKaart(Kaartenbak, KaartVulteller, "3030.00", "A");
    ASSERT_NE(K, nullptr);
    K->Status = KaartInGebruik;
    K->Kaart.Conversiemerk = "*";
    K->Kaart.Omschrijving = "Kas";
    K->Kaart.Bedrag[2] = 1200;
    K->Kaart.Bedrag[3] = 1500;
    Ververs();
    EXPECT_EQ(TotaalItem(0, 1448), 1500);
    EXPECT_EQ(Cel("kgBox3A", 0, 4), "1.200");
    EXPECT_EQ(Cel("kgBox3A", 1, 4), "1.500");
    EXPECT_EQ(Cel("kgBox3A", 1, 3), "");  // another rubric's row
    EXPECT_EQ(vq::tag(Kind<QWidget>("kgBox3E")), 1);
}

// ---- typing into every editable amount cell

TEST_F(AftrekTest, AnAmountTypedIntoEachEditableCellSurvivesTheUpdateAndTheFullRecalculation) {
    Open("0100.00");
    for (const char* Code : {"1180.00", "2010.00", "1440.40", "2040.00", "3850.00", "3860.00", "1200.00", "4500.00",
                             "4170.00", "4180.00", "4000.00"}) {
        Ga(Code);
        const TKoppelTabel& T = *KoppelTabelVan(Code);
        std::vector<std::pair<const TKoppelRij*, Int32>> Getypt;
        for (const TKoppelRij& R : T) {
            if (!R.Invoer || R.Kol < 0) continue;
            auto* G = Kind<TKolomGrid>(R.Control);
            if (!G || !G->isVisibleTo(S)) continue;
            const TvalType Soort = G->GetValidatie(R.Kol);
            if (Soort != valInt && Soort != valPosInt) continue;
            const Int32 Waarde = 12345;
            TypIn(R.Control, R.Kol, R.Rij, IntNaarStr(Waarde).c_str());
            Getypt.emplace_back(&R, Waarde);
        }
        ASSERT_FALSE(Getypt.empty()) << Code;
        Ververs();
        for (const auto& [R, Waarde] : Getypt) {
            const TVariabele V = KoppelVariabele(*R, {0, 0});
            ASSERT_TRUE(std::holds_alternative<Int32*>(V)) << Code << " " << R->Control;
            EXPECT_EQ(*std::get<Int32*>(V), Waarde) << Code << " " << R->Control << "[" << R->Kol << "," << R->Rij << "]";
            AnsiString Getoond = Cel(R->Control, R->Kol, R->Rij);
            std::erase(Getoond, '.');
            EXPECT_EQ(Getoond, IntNaarStr(Waarde)) << Code << " " << R->Control;
        }
    }
}

// ---- bad input

TEST_F(AftrekTest, AHoldingAmountThatOverflowsTheTotalIsPutBackNeverWrapped) {
    Start();
    TAbVelden Groot;
    Groot.Naam = "Groot BV";
    Groot.Bedragen = {std::numeric_limits<Int32>::max(), 0, 0, 0, 0};
    Groot.Schrijf(ABlijst[0][0]);
    HuidigAB[0] = 2;
    Open("2010.00");
    TypIn("kgAbBedragen", 0, 0, "1");
    // The page's step totals the acquisition prices into P6747: max + 1 does not fit.
    ASSERT_FALSE(Meldingen.empty());
    EXPECT_EQ(Meldingen.back().Soort, mtError);
    EXPECT_EQ(TAbRegel{ABlijst[0][1]}.Bedrag(0), 0);  // the typed amount is not kept
    EXPECT_EQ(AbVenster(0).Bedragen[0], 0);
    EXPECT_GE(PersoonsItem(0, 6747), 0);  // no wrapped figure
}

// ---- "8000.00": the asset comparison's entered data

TEST_F(AftrekTest, TheAssetComparisonOverviewShowsTheCardTotalOfEachRubricColumn) {
    Open("8000.00");
    TKaartPositie* K = NieuweKaart(Kaartenbak, KaartVulteller, "8027.00", "A");
    ASSERT_NE(K, nullptr);
    K->Status = KaartInGebruik;
    K->Kaart.Conversiemerk = "*";
    K->Kaart.Omschrijving = "Vakantie";
    K->Kaart.Bedrag[2] = 2500;
    Ververs();
    EXPECT_EQ(TotaalItem(0, 1222), 2500);
    auto* L = Kind<TCalcLabel>("cl8027K2");
    ASSERT_NE(L, nullptr);
    EXPECT_EQ(L->Hyperlink, "8027.00");
    EXPECT_NE(vq::ansi(L->text()).find("2.500"), std::string::npos) << vq::ansi(L->text());
}

}  // namespace

// ---- the care costs' threshold line, the year of sale, in the text and the cell the user sees

// A single filer with wages of 30,000 and nothing else: the threshold income is the wages, the gifts
// threshold 1 % of it, 300. The calculation writes the line with the euro sign (Windows-1252 0x80) and both
// amounts in seven positions: the label shows all of it, the euro sign as the euro sign.
TEST_F(AftrekTest, TheThresholdLineShowsTheEuroSignAndTheWholeThresholdIncome) {
    Start();
    const AnsiString Was = Valutasymbool;
    Valutasymbool = "\x80";  // as the main window sets it without the simple-symbol preference
    Open("1430.00");
    PersoonsTekst(0, 10027) = "01011970";
    TKaartPositie* K = NieuweKaart(Kaartenbak, KaartVulteller, "0110.00", "A");
    ASSERT_NE(K, nullptr);
    K->Status = KaartInGebruik;
    K->Kaart.Omschrijving = "Werkgever";
    K->Kaart.Bedrag[3] = 30000;
    RekenAllesDoor();
    Ververs();
    Valutasymbool = Was;
    ASSERT_TRUE(Zichtbaar("clDrempelTekstA"));
    auto* L = Kind<TCalcLabel>("clDrempelTekstA");
    EXPECT_EQ(L->text().trimmed(), QString::fromUtf8("Drempel \u20AC     300 / Drempelinkomen \u20AC  30.000"));
}

// The year the home was sold is a year: typed as 2019, it shows as 2019 and reaches the filer's item.
TEST_F(AftrekTest, TheYearOfSaleShowsWithoutAThousandsPoint) {
    Open("1200.00");
    const TKoppelTabel* T = KoppelTabelVan("1200.00");
    ASSERT_NE(T, nullptr);
    const TKoppelRij* Jaar = nullptr;
    for (const TKoppelRij& R : *T)
        if (std::string_view(R.Kop) == "LVerkoopjaar") Jaar = &R;
    ASSERT_NE(Jaar, nullptr);
    TypIn(Jaar->Control, Jaar->Kol, Jaar->Rij, "2019");
    EXPECT_EQ(PersoonsItem(0, 6604), 2019);
    EXPECT_EQ(Cel(Jaar->Control, Jaar->Kol, Jaar->Rij), "2019");
    // Its caption stands level with it.
    auto* G = Kind<TKolomGrid>(Jaar->Control);
    auto* Kop = Kind<TNewLabel>("LVerkoopjaar");
    ASSERT_TRUE(G && Kop);
    const QRect Rij = G->RijVak(Jaar->Rij + G->FixedRows());
    const int Midden = Kop->y() + Kop->height() / 2;
    EXPECT_GE(Midden, G->y() + Rij.top());
    EXPECT_LE(Midden, G->y() + Rij.bottom());
}
