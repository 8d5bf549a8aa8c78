// The next-year indication screen on the product's main form: the copy buttons with their question, the
// optimiser button with a fake calculation, the read-only rule, the partner's controls per page, the age
// labels and the box-3 warning; every page's layout, and what is typed beside a caption on the printout.
#include <QPushButton>
#include <algorithm>
#include <map>
#include <set>

#include "calculation/VolgendJaar.h"
#include "calculation/tests/MigratieAangiften.h"
#include "calculation/tests/Proefaangiften.h"
#include "calculation/Namenkaart.h"
#include "calculation/VolgendJaarBerekening.h"
#include "framework/KolSGrid32.h"
#include "framework/VitComps.h"
#include "framework/VitLabel.h"
#include "framework/VitRBgrp.h"
#include "mainwindow/IndOptimalisatie.h"
#include "mainwindow/SubfrmInd2003.h"
#include "documents/Documentafdrukken.h"
#include "framework/SchermBouw.h"
#include "mainwindow/tests/PaginaControle.h"
#include "mainwindow/tests/ZelSubFormHulp.h"
#include "print/AfdrukOnderdelen.h"
#include "print/capture/AfdrukOpvang.h"
#include "print/tests/AfdrukGolden.h"
#include "returndata/AangifteTabellen.h"

namespace {

// The screen, counting its update cycles.
class TTelInd : public TsubfrmInd2003 {
public:
    using TsubfrmInd2003::TsubfrmInd2003;
    int Herstel = 0;
    void HerstelStatus() override {
        ++Herstel;
        TsubfrmInd2003::HerstelStatus();
    }
};

struct IndTest : ZelSubFormTest {
    std::function<void(bool)> OudKopieer;
    std::function<void()> OudBereken;
    std::vector<bool> Kopieen;  // the modes the copy was run with

    void SetUp() override {
        ZelSubFormTest::SetUp();
        VervangSchermKlasse(SchermVolgendJaar,
                            [](TVitHoofdForm& E) -> TVitSubForm* { return CreeerForm<TTelInd>(&E).release(); });
        OudKopieer = TsubfrmInd2003::KopieerHook();
        OudBereken = TsubfrmInd2003::BerekenHook();
        TsubfrmInd2003::KopieerHook() = [this](bool Overnemen) { Kopieen.push_back(Overnemen); };
        WisIndicatieVolgendJaar();
    }
    void TearDown() override {
        TsubfrmInd2003::KopieerHook() = OudKopieer;
        TsubfrmInd2003::BerekenHook() = OudBereken;
        ZelSubFormTest::TearDown();
        WisIndicatieVolgendJaar();
        // A test that leaves a refused field behind must not refuse the next test's fields.
        WaardeGeaccepteerd = true;
    }
    TTelInd& Toon(Int32 Pagina) {
        PersoonsgegevensCompleet = true;
        EXPECT_TRUE(Zel->ActiveerSubForm(SchermVolgendJaar, "", Pagina));
        vq::processMessages();
        auto* S = dynamic_cast<TTelInd*>(Zel->ZoekSubForm(SchermVolgendJaar));
        EXPECT_NE(S, nullptr);
        EXPECT_EQ(S->HuidigePagina, Pagina);
        return *S;
    }
    // Another screen first, so that the data the test sets are not overwritten by a focused control.
    void Weg() {
        EXPECT_TRUE(Zel->ActiveerSubForm(SchermPersoon, "", 0));
        vq::processMessages();
    }
    static bool Zichtbaar(const QWidget* W) { return !W->isHidden(); }
    static void Klik(QWidget* W) {
        QTest::mouseClick(W, Qt::LeftButton, {}, QPoint(W->width() / 2, W->height() / 2));
        vq::processMessages();
    }
};

const char* KopieerVraag =
    "Bij het kopi\xEBren van de aangifte\n\rworden eerder ingevulde gegevens overschreven.\n\rDoorgaan?";
const char* OvernemenVraag =
    "Bij het overnemen van gegevens uit de aangifte\n\rworden eerder ingevulde gegevens overschreven.\n\rDoorgaan?";

}  // namespace

TEST_F(IndTest, TheCopyAsksOnlyWhenTheFiveResultsAreNotAllZeroAndNoStops) {
    struct Geval {
        const char* Wat;
        bool Overnemen;
        int Positie;  // a result position of the partner filled with -5, or 0 for an empty indication
        std::deque<Int32> Antwoord;
        bool Gevraagd;
        bool Gekopieerd;
    };
    const Geval Gevallen[] = {
        {"empty, copy", false, 0, {}, false, true},
        {"empty, take over", true, 0, {}, false, true},
        {"box 3 income, No", false, 88, {mrNo}, true, false},
        {"losses, Yes", false, 169, {mrYes}, true, true},
        {"deductions, take over, No", true, 55, {mrNo}, true, false},
        {"box 2 income, take over, Yes", true, 69, {mrYes}, true, true},
        {"income from work and home, Yes", false, 43, {mrYes}, true, true},
    };
    Begin();
    // A calculation that keeps what the test puts in the results.
    TsubfrmInd2003::BerekenHook() = [] {};
    for (const Geval& G : Gevallen) {
        TTelInd& S = Toon(0);
        IndPersoon = {};
        if (G.Positie) IndPersoon[1][static_cast<std::size_t>(G.Positie)] = -5;
        Kopieen.clear();
        Meldingen.clear();
        Antwoorden = G.Antwoord;
        const int Voor = S.Herstel;
        Klik(G.Overnemen ? S.sbOvernemen : S.SBKopieerAangifte);
        ASSERT_EQ(Meldingen.size(), G.Gevraagd ? 1u : 0u) << G.Wat;
        if (G.Gevraagd) {
            EXPECT_EQ(Meldingen[0].Tekst, G.Overnemen ? OvernemenVraag : KopieerVraag) << G.Wat;
            EXPECT_EQ(Meldingen[0].Soort, mtWarning) << G.Wat;
            EXPECT_EQ(Meldingen[0].Knoppen, mbYesNo) << G.Wat;
        }
        EXPECT_EQ(Kopieen, G.Gekopieerd ? std::vector<bool>{G.Overnemen} : std::vector<bool>{}) << G.Wat;
        EXPECT_EQ(S.Herstel > Voor, G.Gekopieerd) << G.Wat;
    }
}

TEST_F(IndTest, ACopyThatThrowsStillReturnsToTheUpdateCycle) {
    Begin();
    TTelInd& S = Toon(0);
    TsubfrmInd2003::KopieerHook() = [](bool) { throw EVitFouten("kopie mislukt"); };
    Meldingen.clear();
    const int Voor = S.Herstel;
    Klik(S.SBKopieerAangifte);
    EXPECT_GT(S.Herstel, Voor);
}

TEST_F(IndTest, TheOptimiserButtonKeepsTheBestSplitAndAnErrorPutsTheOldSplitBack) {
    Begin();
    // Only the home and box 2 hold amounts; the measure is lowest at box 2 40 %, home 60 %.
    TsubfrmInd2003::BerekenHook() = [] {
        IndGezamenlijk.T[TIndGezamenlijk::Index(509)] = 8000;
        IndGezamenlijk.T[TIndGezamenlijk::Index(501)] = -2500;
        const TIndVerdeling V = HuidigeIndVerdeling();
        IndPersoon[0][122] = std::abs(V[0] - 40) + std::abs(V[2] - 60);
        IndPersoon[1][122] = 100;
    };
    TTelInd& S = Toon(6);
    ASSERT_TRUE(S.sbOptimalizeer->isEnabled());
    ZetIndVerdeling({100, 100, 100, 100});
    const int Voor = S.Herstel;
    Klik(S.sbOptimalizeer);
    EXPECT_EQ(HuidigeIndVerdeling(), (TIndVerdeling{40, 100, 60, 100}));
    EXPECT_GT(S.Herstel, Voor);
    EXPECT_EQ(vq::cursor(), vq::Cursor::Default);

    // The seventh combination throws: the split of before the run, and the cycle ran.
    int Keer = 0;
    ZetIndVerdeling({55, 45, 35, 25});
    TsubfrmInd2003::BerekenHook() = [&Keer] {
        if (++Keer == 1 + 7) throw rt::EIntOverflow();
        IndGezamenlijk.T[TIndGezamenlijk::Index(509)] = 8000;
        IndPersoon[0][122] = 1000 - Keer;
    };
    const int Daarvoor = S.Herstel;
    Klik(S.sbOptimalizeer);
    EXPECT_GE(Keer, 8);
    EXPECT_EQ(HuidigeIndVerdeling(), (TIndVerdeling{55, 45, 35, 25}));
    EXPECT_GT(S.Herstel, Daarvoor);
    EXPECT_EQ(vq::cursor(), vq::Cursor::Default);
}

TEST_F(IndTest, OptimaliseerIsEnabledWhenAnyJointItemHoldsAnAmount) {
    Begin();
    TsubfrmInd2003::BerekenHook() = [] {};
    TTelInd& S = Toon(6);
    const std::vector<std::pair<const char*, Int32*>> Items{
        {"box 2", &IndGezamenlijk.T[TIndGezamenlijk::Index(509)]},
        {"box 3 base balance", &IndGezamenlijk.T[TIndGezamenlijk::Index(502)]},
        {"home", &IndGezamenlijk.T[TIndGezamenlijk::Index(501)]},
        {"filer's joint amount", &IndPersoon[0][54]},
        {"partner's joint amount", &IndPersoon[1][54]}};
    S.Herbouw();
    EXPECT_FALSE(S.sbOptimalizeer->isEnabled());
    for (auto [Wat, Item] : Items) {
        *Item = -1;
        S.Herbouw();
        EXPECT_TRUE(S.sbOptimalizeer->isEnabled()) << Wat;
        *Item = 0;
    }
}

TEST_F(IndTest, OnlyALockedReturnStaysEditableHere) {
    TZelHoofdForm& H = Begin();
    TTelInd& S = Toon(0);
    for (auto [Reden, AlleenLezen] :
         {std::pair{std::uint8_t{0}, false}, std::pair{std::uint8_t{1}, true}, std::pair{std::uint8_t{2}, true}}) {
        H.BestandsStatus = Reden;
        H.ZetAlleenLezen(true);
        EXPECT_EQ(S.AlleenLezen, AlleenLezen) << int(Reden);
        H.ZetAlleenLezen(false);
        EXPECT_FALSE(S.AlleenLezen);
    }
    H.BestandsStatus = 0;
}

TEST_F(IndTest, ThePartnersControlsShowOnlyWithTheIndicationsPartner) {
    struct Geval {
        Int32 Pagina;
        std::size_t Aantal;
    };
    const Geval Gevallen[] = {{1, 10}, {2, 13}, {3, 10}, {4, 12}, {6, 17}};
    Begin();
    for (const char* Gehuwd : {"j", "n"}) {
        for (const Geval& G : Gevallen) {
            IndDatums[IndDatumGetrouwd] = Gehuwd;
            TTelInd& S = Toon(G.Pagina);
            const auto& Controls = S.PartnerControls[static_cast<std::size_t>(G.Pagina)];
            EXPECT_EQ(Controls.size(), G.Aantal) << G.Pagina;
            for (QWidget* W : Controls)
                EXPECT_EQ(Zichtbaar(W), *Gehuwd == 'j') << G.Pagina << " " << vq::ansi(W->objectName());
        }
    }
    IndDatums[IndDatumGetrouwd] = "n";
    TTelInd& S = Toon(5);
    EXPECT_FALSE(Zichtbaar(S.epEcht));
    IndDatums[IndDatumGetrouwd] = "j";
    S.Herbouw();
    EXPECT_TRUE(Zichtbaar(S.epEcht));
    Toon(0);
    EXPECT_TRUE(S.kgDatGebEcht->isEnabled());
    IndDatums[IndDatumGetrouwd] = "n";
    S.Herbouw();
    EXPECT_FALSE(S.kgDatGebEcht->isEnabled());
    EXPECT_FALSE(S.LdatGebEcht->isEnabled());
}

TEST_F(IndTest, TheAgeLabelsFollowTheBirthDates) {
    struct Geval {
        AnsiString Datum;
        const char* Tekst;
        TLabelOpmaak Opmaak;
    };
    const Geval Gevallen[] = {{"", " << invullen ", loAlarm},
                              {"15032021", "Geboren in 2021", loAttentie},
                              {"15062022", "Foutieve datum", loAttentie},
                              {"15061960", "Leeftijd op 01-01-2021 is 60 jaar ", loInfo}};
    Begin();
    for (const Geval& G : Gevallen) {
        Weg();
        IndDatums[0] = G.Datum;
        IndDatums[1] = G.Datum;
        IndDatums[2] = "";
        IndDatums[IndDatumGetrouwd] = "j";
        TTelInd& S = Toon(0);
        S.Herbouw();
        EXPECT_EQ(S.LLeeftijdAang->Caption(), G.Tekst) << G.Datum;
        EXPECT_EQ(S.LLeeftijdAang->LabelOpmaak(), G.Opmaak) << G.Datum;
        EXPECT_EQ(S.LLeeftijdEcht->Caption(), G.Tekst) << G.Datum;
        EXPECT_FALSE(Zichtbaar(S.LLeeftijdKind)) << G.Datum;
    }
    Weg();
    IndDatums[IndDatumGetrouwd] = "n";
    IndDatums[2] = "15062015";
    TTelInd& S = Toon(0);
    S.Herbouw();
    EXPECT_FALSE(Zichtbaar(S.LLeeftijdEcht));
    EXPECT_TRUE(Zichtbaar(S.LLeeftijdKind));
    EXPECT_EQ(S.LLeeftijdKind->Caption(), "Leeftijd op 01-01-2021 is 5 jaar ");
}

TEST_F(IndTest, TheBox3WarningStartsAboveTheTaxFreeThreshold) {
    struct Geval {
        const char* Gehuwd;
        Int32 Bezit;
        bool Waarschuwing;
    };
    const Geval Gevallen[] = {{"n", 31340, false}, {"n", 31341, true}, {"j", 62680, false}, {"j", 62681, true}};
    Begin();
    for (const Geval& G : Gevallen) {
        IndDatums[IndDatumGetrouwd] = G.Gehuwd;
        IndPersoon[0][70] = G.Bezit;
        TTelInd& S = Toon(4);
        S.Herbouw();
        ASSERT_EQ(IndGezamenlijk.T[TIndGezamenlijk::Index(502)], 0) << G.Bezit;
        EXPECT_EQ(Zichtbaar(S.lblGeenInkbox3WelAangifte), G.Waarschuwing) << G.Gehuwd << " " << G.Bezit;
    }
}

// The pages after the first get their controls when first shown or asked for, once. A calculation while the
// box-3 page is not made yet passes the warning by; the page, made later, shows it.
TEST_F(IndTest, ThePagesAfterTheFirstAreMadeWhenFirstShownAndTakeUpTheBox3Warning) {
    Begin();
    TsubfrmInd2003::BerekenHook() = [] {};
    TTelInd& S = Toon(0);
    for (Int32 P = 1; P <= 7; ++P) EXPECT_FALSE(S.nbSchatting->PaginaGebouwd(P)) << P;
    EXPECT_EQ(S.findChild<TKolomGrid*>("kgLoon"), nullptr);
    EXPECT_EQ(S.lblGeenInkbox3WelAangifte, nullptr);
    EXPECT_EQ(S.sbOptimalizeer, nullptr);
    // Not married: the tax-free threshold is 31,340; 31,341 is above it and the joint base balance is 0.
    IndDatums[IndDatumGetrouwd] = "n";
    IndPersoon[0][70] = 31341;
    S.Bereken();
    EXPECT_FALSE(S.nbSchatting->PaginaGebouwd(4));
    S.nbSchatting->ZorgVoorPagina(4);
    ASSERT_NE(S.lblGeenInkbox3WelAangifte, nullptr);
    EXPECT_TRUE(Zichtbaar(S.lblGeenInkbox3WelAangifte));
    TNewLabel* Melding = S.lblGeenInkbox3WelAangifte;
    Toon(4);
    EXPECT_TRUE(Melding->isVisible());
    EXPECT_EQ(S.lblGeenInkbox3WelAangifte, Melding);
    EXPECT_EQ(S.findChildren<TNewLabel*>("lblGeenInkbox3WelAangifte").size(), 1);
    for (Int32 P : {1, 2, 3, 5, 6, 7}) EXPECT_FALSE(S.nbSchatting->PaginaGebouwd(P)) << P;
    // A page made on showing takes entries.
    Toon(1);
    ASSERT_NE(S.findChild<TKolomGrid*>("kgLoon"), nullptr);
    EXPECT_TRUE(S.findChild<TKolomGrid*>("kgLoon")->isVisible());
}

TEST_F(IndTest, AnEnteredAmountIsStoredInItsPositionAndRecalculated) {
    Begin();
    TTelInd& S = Toon(1);
    auto* Loon = S.findChild<TKolomGrid*>("kgLoon");
    ASSERT_NE(Loon, nullptr);
    Loon->setFocus(Qt::OtherFocusReason);
    vq::processMessages();
    Loon->GaNaarCel(0, 0);
    QTest::keyClicks(Loon, "30000");
    QTest::keyClick(Loon, Qt::Key_Return);
    vq::processMessages();
    EXPECT_EQ(IndPersoon[0][11], 30000);
    // The calculation ran: the income from work (position 29) holds the wage.
    EXPECT_EQ(IndPersoon[0][29], 30000);
}

// The pension accrual, the second row of the room's grid, takes no minus: typed, it is refused with a beep and the
// digits are the accrual; the reserve increase below it keeps its minus.
TEST_F(IndTest, ThePensionAccrualTakesNoMinus) {
    Begin();
    TTelInd& S = Toon(1);
    auto* Jaarruimte = S.findChild<TKolomGrid*>("KgJaarruimteA");
    ASSERT_NE(Jaarruimte, nullptr);
    const auto TypIn = [Jaarruimte](Int32 Rij, const char* Tekst) {
        Jaarruimte->setFocus(Qt::OtherFocusReason);
        vq::processMessages();
        Jaarruimte->GaNaarCel(0, Rij);
        QTest::keyClicks(Jaarruimte, Tekst);
        QTest::keyClick(Jaarruimte, Qt::Key_Return);
        vq::processMessages();
    };
    const int Beeps = vq::beepCount();
    TypIn(1, "-700");
    EXPECT_EQ(vq::beepCount() - Beeps, 1);
    EXPECT_EQ(IndPersoon[0][73], 700);
    TypIn(2, "-800");
    EXPECT_EQ(IndPersoon[0][75], -800);
}

// The filer's share in percent of the home, the joint deductions, box 2 and box 3 takes 0 to 100: 150, 2.203 or
// -50 is refused with the grid's message for a figure outside its range, and the share stays what it was; 100
// and 0 are taken.
TEST_F(IndTest, AShareInPercentOutside0To100IsRefusedWithTheRangesMessage) {
    struct Geval {
        Int32 Pagina;
        const char* Grid;
        Int32 Index;  // of the share in the split: box 2, box 3, the home, the deductions
    };
    const Geval Gevallen[] = {{3, "kgPercWon", 2}, {3, "kgPercAf", 3}, {4, "kgPercAB", 0}, {4, "kgPErcBox3", 1}};
    Begin();
    IndDatums[IndDatumGetrouwd] = "j";
    const char* const Bereik = "Het getal moet vallen binnen het bereik: \r\n0 .. 100";
    for (const Geval& G : Gevallen) {
        SCOPED_TRACE(G.Grid);
        ZetIndVerdeling({60, 60, 60, 60});
        TTelInd& S = Toon(G.Pagina);
        auto* Deel = S.findChild<TKolomGrid*>(G.Grid);
        ASSERT_NE(Deel, nullptr);
        ASSERT_TRUE(Zichtbaar(Deel));
        for (const char* Tekst : {"150", "101", "-50"}) {
            Meldingen.clear();
            paginacontrole::TypInCel(*Deel, 0, 0, Tekst);
            ASSERT_EQ(Meldingen.size(), 1u) << Tekst;
            EXPECT_EQ(Meldingen[0].Tekst, Bereik) << Tekst;
            EXPECT_EQ(HuidigeIndVerdeling()[static_cast<std::size_t>(G.Index)], 60) << Tekst;
            // The refused text leaves the cell as the user leaves it, with Escape.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
            vq::processMessages();
        }
        for (const Int32 Waarde : {100, 0}) {
            Meldingen.clear();
            paginacontrole::TypInCel(*Deel, 0, 0, std::to_string(Waarde));
            EXPECT_TRUE(Meldingen.empty()) << Waarde;
            EXPECT_EQ(HuidigeIndVerdeling()[static_cast<std::size_t>(G.Index)], Waarde);
        }
    }
}

TEST_F(IndTest, TheCopyButtonsReachTheCopyFromTheReturn) {
    Begin();
    TsubfrmInd2003::KopieerHook() = OudKopieer;
    TTelInd& S = Toon(0);
    // After the screen switch, whose recalculation of the return would clear it.
    ASSERT_NE(Waardetabel, nullptr);
    (*Waardetabel)(GekozenVariant[0], 0, 41) = 42000;
    Klik(S.SBKopieerAangifte);
    EXPECT_EQ(IndPersoon[0][11], 42000);
    (*Waardetabel)(GekozenVariant[0], 0, 41) = 0;
}

// The screen's own buttons take a couple's gifts and alimony over as the pair's: of a resident couple married all
// year, and of the same couple who both left on 1 August 2020 with everything in their Dutch periods, computed
// together over that one period (calculation/tests/MigratieAangiften.h). Either way the periodic gifts are 1.200
// (no cultural raise), the ordinary gifts 400 and the alimony 3.000, by the copy ("Kopieer aangifte") and by the
// take-over ("Overnemen (eind)gegevens uit aangifte").
TEST_F(IndTest, TheCopyButtonsTakeOverTheGiftsAndAlimonyOfBothPartnersAlsoOverOneDutchPeriod) {
    Begin();
    TsubfrmInd2003::KopieerHook() = OudKopieer;
    const std::pair<const char*, void (*)()> Paren[] = {
        {"resident", migratieaangiften::BouwIngezetenEchtpaarMetGiftenEnAlimentatie},
        {"over one Dutch period", migratieaangiften::BouwEchtpaarBeideGeemigreerdMetGiftenEnAlimentatie}};
    for (const auto& [Naam, Bouw] : Paren) {
        SCOPED_TRACE(Naam);
        Weg();
        Bouw();
        TTelInd& S = Toon(0);
        for (QPushButton* Knop : {S.SBKopieerAangifte, S.sbOvernemen}) {
            WisIndicatieVolgendJaar();
            Antwoorden.assign(2, mrYes);
            Klik(Knop);
            EXPECT_EQ(IndPersoon[0][49], 1200) << vq::ansi(Knop->text());
            EXPECT_EQ(IndPersoon[0][50], 400) << vq::ansi(Knop->text());
            EXPECT_EQ(IndGezamenlijk.T[TIndGezamenlijk::Index(512)], 3000) << vq::ansi(Knop->text());
        }
    }
}

// The return of a single filer born on 1 February 1970 with wages of 61,617 and 1,270 of premiums for a
// disability insurance (rubric "0620.00"), copied by the screen's own "Kopieer aangifte": the indication ages
// him 50 (the page says so) and its printout, worked by hand with the 2021 rules: taxable 61,617 - 1,270 =
// 60,347; premiums 27.65 % of 35,129 = 9,713; tax 9.45 % of 35,129 = 3,319 and 37.10 % of 25,218 = 9,355;
// together 22,387; general credit 2,837 - 5.977 % of 39,304 (2,349) = 488; labour credit 4,205 - 6 % of
// 25,965 (1,557) = 2,648; no elderly credit; due 22,387 - 488 - 2,648 = 19,251. Before, without his birth date,
// he was computed as 2021 years old: premiums 3,504, a single elderly credit of 443 and 12,597 due.
// The youngest child's date typed on the page afterwards (a child born in 2021, whom the return cannot know)
// stays through "Overnemen (eind)gegevens uit aangifte" and another "Kopieer aangifte", and counts.
TEST_F(IndTest, TheCopyButtonsGiveTheIndicationTheFilersAgeAndAChildTypedOnThePageStays) {
    RegistreerDocumentAfdrukken();
    Begin();
    TsubfrmInd2003::KopieerHook() = OudKopieer;
    Weg();
    proefaangiften::NieuweAangifteIngezetene("01021970");
    proefaangiften::ProefKaart("0110.00", "A", {{3, 61617}}, "Werkgever");
    proefaangiften::ProefKaart("0620.00", "A", {{3, 1270}}, "Arbeidsongeschiktheidsverzekering");
    RekenAllesDoor();
    TTelInd& S = Toon(0);
    Antwoorden.assign(2, mrYes);
    Klik(S.SBKopieerAangifte);
    EXPECT_EQ(IndDatums[0], "01021970");
    EXPECT_EQ(S.LLeeftijdAang->Caption(), "Leeftijd op 01-01-2021 is 50 jaar ");
    EXPECT_EQ(IndPersoon[0][122], 19251);
    Weg();
    const std::vector<std::string> Afdruk =
        afdrukgolden::Lijst(VangTaak([] { DrukAfdrukOnderdeel(0, 18); }));
    for (const char* Lijn : {"Premie volksverzekeringen 9.713", "Algemene heffingskorting 488", "Arbeidskorting 2.648",
                             "Verschuldigde belasting 19.251"})
        EXPECT_TRUE(std::find(Afdruk.begin(), Afdruk.end(), Lijn) != Afdruk.end()) << "no line \"" << Lijn << "\"";
    for (const std::string& Lijn : Afdruk) EXPECT_EQ(Lijn.find("ouderenkorting"), std::string::npos) << Lijn;

    TTelInd& T = Toon(0);
    T.kgDatGebKind->setFocus(Qt::OtherFocusReason);
    vq::processMessages();
    T.kgDatGebKind->GaNaarCel(0, 0);
    QWidget* Editor = QApplication::focusWidget();
    ASSERT_NE(Editor, nullptr);
    QTest::keyClick(Editor, Qt::Key_Delete);
    QTest::keyClicks(QApplication::focusWidget(), "10032021");
    for (QPushButton* Knop : {T.sbOvernemen, T.SBKopieerAangifte}) {
        Antwoorden.assign(2, mrYes);
        Klik(Knop);
        EXPECT_EQ(IndDatums[2], "10032021") << vq::ansi(Knop->text());
        EXPECT_EQ(IndDatums[0], "01021970") << vq::ansi(Knop->text());
        // The child gives the income-dependent combination credit: 11.45 % of (61,617 - 5,153), above its
        // maximum of 2,815; due 19,251 - 2,815 = 16,436.
        EXPECT_EQ(IndPersoon[0][122], 16436) << vq::ansi(Knop->text());
    }
}

TEST_F(IndTest, HelpTopicsFollowThePageAndTheLastPageKeepsTheTopic) {
    const char* Onderwerpen[] = {"Situatie_volgend_jaar",    "Box_1_volgend_jaar",       "Winst_volgend_jaar",
                                 "Gezamenlijk_volgend_jaar", "Gezamenlijk_volgend_jaar", "Heffingsk_volgend_jaar",
                                 "Belasting_volgend_jaar"};
    Begin();
    for (Int32 Pagina = 0; Pagina < 7; ++Pagina) {
        Toon(Pagina);
        EXPECT_EQ(HelpOnderwerp, Onderwerpen[Pagina]) << Pagina;
        EXPECT_EQ(InfoOnderwerp, "Indicatie_2021") << Pagina;
    }
    Toon(7);
    EXPECT_EQ(HelpOnderwerp, "Belasting_volgend_jaar");
}

TEST_F(IndTest, ARefusedFieldExitStopsTheCopyBeforeAnythingChanges) {
    Begin();
    for (auto [Datum, Geldig] : {std::pair{"15061960", true}, std::pair{"31132020", false}}) {
        Weg();
        IndDatums[0].clear();
        TTelInd& S = Toon(0);
        S.kgDatGebaang->setFocus(Qt::OtherFocusReason);
        vq::processMessages();
        S.kgDatGebaang->GaNaarCel(0, 0);
        QWidget* Editor = QApplication::focusWidget();
        ASSERT_NE(Editor, nullptr);
        QTest::keyClick(Editor, Qt::Key_Delete);
        QTest::keyClicks(QApplication::focusWidget(), Datum);
        Antwoorden.assign(5, mrOk);
        Kopieen.clear();
        Klik(S.SBKopieerAangifte);
        EXPECT_EQ(Kopieen.size(), Geldig ? 1u : 0u) << Datum;
        EXPECT_EQ(IndDatums[0], Geldig ? "15061960" : "") << Datum;
    }
    // The refused date keeps the page: the screen cannot be left either.
    EXPECT_FALSE(Zel->ActiveerSubForm(SchermPersoon, "", 0));
}

// ---- every page as a new user meets it

namespace {

// The page of information only, which binds nothing.
const std::set<std::string> InformatiePaginas{"Toeslagen"};

struct IndPaginaTest : IndTest {
    paginacontrole::TPaginaControle C;

    // Every page for the indication of a single filer or of a couple, at the window's size of the moment: the
    // layout, a value typed beside every caption and every choice clicked where it shows, and the page
    // scrolled to its end.
    void AllePaginas(const char* Gehuwd, const std::string& Grootte) {
        IndDatums[IndDatumGetrouwd] = Gehuwd;
        const std::string Wie = *Gehuwd == 'j' ? "echtpaar" : "aangever";
        for (Int32 P = 0; P <= 7; ++P) {
            TTelInd& S = Toon(P);
            ASSERT_EQ(IndPartnerVlag, *Gehuwd == 'j');
            const std::string Naam = S.nbSchatting->PaginaNaam(P);
            const std::string Waar = Naam + " (" + Wie + ", " + Grootte + ")";
            if (S.HuidigePagina != P) {
                C.NietGetoond(Waar);
                continue;
            }
            QWidget* Blad = S.nbSchatting->widget(P);
            const std::vector<QWidget*> Stroken{S.PersoonTabs.data()};
            const auto Invoer = InformatiePaginas.count(Naam) ? paginacontrole::TInvoer::Geen
                                                              : paginacontrole::TInvoer::Verwacht;
            C.Controleer(Blad, schermbouw::Definitie(Blad), Stroken, Waar, Invoer);
            C.TypBijKoppen(Blad, schermbouw::Definitie(Blad), Waar);
            C.KiesBijKoppen(Blad, schermbouw::Definitie(Blad), Waar);
            C.ControleerGescrold(Blad, Stroken, Waar);
        }
    }
};

}  // namespace

// As large as maximised on a screen of 1920 by 1080, and in a window of 1100 by 650, for a single filer and for
// a couple: on every page each caption that takes a value stands level with its cell or choice and clear of
// it, a value typed into the cell beside a caption is stored in the position the screen's definition gives
// that caption, every choice can be clicked where it shows and stores its answer, every grid row has a
// caption, no input lies over another and nothing slides under a tab strip.
TEST_F(IndPaginaTest, EveryCaptionStandsLevelWithTheCellThatStoresItsPosition) {
    Begin();
    paginacontrole::FullHd(*Zel);
    AllePaginas("n", "1920x1080");
    AllePaginas("j", "1920x1080");
    Zel->resize(1100, 650);
    vq::processMessages();
    AllePaginas("n", "1100x650");
    AllePaginas("j", "1100x650");
    EXPECT_EQ(C.Paginas, 32);  // eight pages, single and couple, at two sizes
    EXPECT_TRUE(C.Fouten.empty()) << C.Verslag();
}

namespace {

// Types the amount into the cell of the person's column (0 the filer's, 1 the partner's) that stands level
// with the caption, as a user who reads the page types it; false when no such cell shows.
bool TypNaast(QWidget* Blad, const TNewLabel& Kop, int Persoon, Int32 Bedrag) {
    const QRect K = paginacontrole::Op(&Kop, Blad);
    std::vector<std::pair<TKolomGrid*, Int32>> Cellen;  // level with the caption, from left to right
    for (TKolomGrid* G : paginacontrole::Alle<TKolomGrid>(Blad)) {
        if (!G->isVisibleTo(Blad) || paginacontrole::Op(G, Blad).left() < K.right()) continue;
        for (Int32 R = 0; R < G->RijCount(); ++R)
            if (paginacontrole::Level(K, paginacontrole::RijBand(*G, R, Blad))) Cellen.emplace_back(G, R);
    }
    std::sort(Cellen.begin(), Cellen.end(), [Blad](const auto& A, const auto& B) {
        return paginacontrole::Op(A.first, Blad).left() < paginacontrole::Op(B.first, Blad).left();
    });
    if (static_cast<int>(Cellen.size()) <= Persoon) return false;
    const auto [G, Rij] = Cellen[static_cast<std::size_t>(Persoon)];
    paginacontrole::TypInCel(*G, 0, Rij, std::to_string(Bedrag));
    return true;
}

// An amount as the printout shows it: thousands points, a minus sign before it.
std::string Bedrag(Int32 B) {
    std::string Cijfers = std::to_string(B < 0 ? -static_cast<long long>(B) : B);
    for (int I = static_cast<int>(Cijfers.size()) - 3; I > 0; I -= 3) Cijfers.insert(static_cast<std::size_t>(I), ".");
    return (B < 0 ? "-" : "") + Cijfers;
}

}  // namespace

// A value typed beside a caption of "Persoonlijk", "Winst" or "Belasting", in the filer's column and, for a
// couple, in the partner's, appears on the line of that caption in each person's printout of the indication:
// the amount as typed, the deductions of box 1 negated. The caption "Pensioen en uitkeringen AOW, WAO, Anw,
// WW, bijstand" is the printout's "Inkomsten uit vroegere arbeid". The travel deduction stays below the cap
// (2,185) and the wage; the profit only opens the enterprise's section, whose deductions are printed as typed.
TEST_F(IndTest, AValueTypedBesideACaptionStandsOnThePrintoutsLineOfThatCaption) {
    struct Regel {
        int Pagina;
        const char* Kop;      // the screen's caption
        const char* Afdruk;   // the printout's line; none for a value only typed to open a section
        int Teken;            // the sign the line prints the amount with
        Int32 Bedrag;         // the filer's; the partner's is 100 more
    };
    const Regel Regels[] = {
        {1, "Inkomsten uit tegenwoordige arbeid", "Inkomsten uit tegenwoordige arbeid", 1, 61000},
        {1, "Pensioen en uitkeringen AOW, WAO, Anw, WW, bijstand", "Inkomsten uit vroegere arbeid", 1, 12300},
        {1, "Verplichte afrekening levensloop (op 1 november 2021)",
         "Verplichte afrekening levensloop (op 1 november 2021)", 1, 2400},
        {1, "Buitenlandse inkomsten uit tegenwoordige arbeid", "Buitenlandse inkomsten uit tegenwoordige arbeid", 1,
         3500},
        {1, "Buitenlandse inkomsten uit vroegere arbeid", "Buitenlandse inkomsten uit vroegere arbeid", 1, 4600},
        {1, "Resultaat uit overige werkzaamheden ", "Resultaat uit overige werkzaamheden", 1, 5700},
        {1, "Inkomsten uit ter beschikking stellen van vermogen", "Inkomsten uit ter beschikking stellen van vermogen",
         1, 6800},
        {1, "Periodieke uitkeringen en verstrekkingen", "Periodieke uitkeringen en verstrekkingen", 1, 7900},
        {1, "Overige inkomsten", "Overige inkomsten", 1, 8100},
        {1, "Reisaftrek", "Reisaftrek", -1, 1900},
        {1, "Uitgaven voor inkomensvoorzieningen", "Uitgaven voor inkomensvoorzieningen", -1, 2700},
        {1, "Te verrekenen verlies", "Te verrekenen verlies", 1, 3300},
        {2, "Winst als ondernemer", nullptr, 1, 90000},
        {2, "Meewerkaftrek", "Meewerkaftrek", 1, 1200},
        {2, "Aftrek speur- en ontwikkelingswerk", "Aftrek speur- en ontwikkelingswerk", 1, 1300},
        {2, "Stakingsaftrek", "Stakingsaftrek", 1, 1400},
        {2, "Startersaftrek arbeidsongeschiktheid", "Startersaftrek arbeidsongeschiktheid", 1, 1500},
        {6, "In te houden loonheffing tegenwoordige arbeid", "In te houden loonheffing tegenwoordige arbeid", 1, 9100},
        {6, "In te houden loonheffing vroegere arbeid", "In te houden loonheffing vroegere arbeid", 1, 9200},
        {6, "In te houden loonheffing afrekening levensloop", "In te houden loonheffing afrekening levensloop", 1, 9300},
        {6, "In te houden dividendbelasting", "In te houden dividendbelasting", 1, 9400},
    };
    RegistreerDocumentAfdrukken();
    Begin();
    Zel->resize(1100, 650);
    for (const char* Gehuwd : {"n", "j"}) {
        const int Personen = *Gehuwd == 'j' ? 2 : 1;
        WisIndicatieVolgendJaar();
        IndDatums[0] = "01011970";
        IndDatums[1] = "01011972";
        IndDatums[IndDatumGetrouwd] = Gehuwd;
        for (const Regel& R : Regels) {
            TTelInd& S = Toon(R.Pagina);
            QWidget* Blad = S.nbSchatting->widget(R.Pagina);
            TNewLabel* Kop = nullptr;
            for (TNewLabel* L : paginacontrole::Alle<TNewLabel>(Blad))
                if (L->isVisibleTo(Blad) && L->Caption() == R.Kop) Kop = L;
            ASSERT_NE(Kop, nullptr) << R.Kop;
            for (int P = 0; P < Personen; ++P)
                EXPECT_TRUE(TypNaast(Blad, *Kop, P, R.Bedrag + 100 * P))
                    << Gehuwd << ": \"" << R.Kop << "\" has no cell level with it for person " << P;
            ASSERT_FALSE(HasFatalFailure());
        }
        Weg();
        for (int P = 0; P < Personen; ++P) {
            const std::vector<std::string> Afdruk = afdrukgolden::Lijst(
                VangTaak([P] { DrukAfdrukOnderdeel(static_cast<std::uint8_t>(P), 18); }));
            for (const Regel& R : Regels)
                if (R.Afdruk) {
                    const std::string Lijn = std::string(R.Afdruk) + " " + Bedrag(R.Teken * (R.Bedrag + 100 * P));
                    EXPECT_TRUE(std::find(Afdruk.begin(), Afdruk.end(), Lijn) != Afdruk.end())
                        << Gehuwd << ", person " << P << ": no line \"" << Lijn << "\"";
                }
        }
    }
}

// ---- the age the credits follow

namespace {

// The lines of the filer's printout of the indication.
std::vector<std::string> IndicatieAfdruk() {
    return afdrukgolden::Lijst(VangTaak([] { DrukAfdrukOnderdeel(0, 18); }));
}

bool HeeftRegel(const std::vector<std::string>& Afdruk, const std::string& Lijn) {
    return std::find(Afdruk.begin(), Afdruk.end(), Lijn) != Afdruk.end();
}

}  // namespace

// Single filers, their returns' cards copied by the screen's own buttons, against the indication worked by hand
// with the 2021 rules. Box 1 in the first bracket (35,129; born before 1946 35,941): tax 9.45 %, premiums 27.65 %
// below state-pension age (AOW 17.90, Anw 0.10, Wlz 9.65), 9.75 % above it; each rounded down. The credits of a
// person above state-pension age are 19.20/37.10 of a younger person's: the tax part (9.45/37.10) and the Anw and
// Wlz parts (9.75/37.10), each rounded up; in the year the age is reached the AOW part (17.90/37.10) counts for
// the months before the state-pension month. The elderly credit 1,703 (less 15 % of the income above 37,970) and
// the single elderly credit 443 from the year the age is reached.
//   born 1-2-1950, wages 30,000 (aged 70): tax 2,835, premiums 9.75 % = 2,925, together 5,760. General credit
//     2,837 - 5.977 % of 8,957 (535) = 2,302: 586.35 -> 587 + 604.97 -> 605 = 1,192 (published 1,469 - 3.093 %
//     of 8,957 = 1,191.96); earned-income credit 463 + 3,374 (capped at 3,837) + 218 = 4,055: 1,032.89 -> 1,033
//     + 1,065.67 -> 1,066 = 2,099 (published 1,986 + 1.378 % of 8,165 = 2,098.51); 1,703 and 443. Due 5,760 -
//     5,437 = 323 (published 324).
//   born 10-3-1952, state pension 15,000 and pension 20,000 (aged 68): tax 3,307 (3,307.5), premiums 3,412
//     (3,412.5), together 6,719. General credit 2,837 - 5.977 % of 13,957 (834) = 2,003: 510.20 -> 511 + 526.39
//     -> 527 = 1,038 (published 1,469 - 3.093 % of 13,957 = 1,037.31); no earned income; 1,703 and 443. Due
//     6,719 - 3,184 = 3,535 (published 19.20 % of 35,000 = 6,720 less 3,183: 3,537).
//   born 15-5-1945, pension 43,254 (aged 75, first bracket 35,941): tax 3,396 (3,396.42) + 37.10 % of 7,313 =
//     2,713 (2,713.12), premiums 9.75 % of 35,941 = 3,504, together 9,613. General credit 2,837 - 5.977 % of
//     22,211 (1,327) = 1,510: 384.62 -> 385 + 396.83 -> 397 = 782 (published 1,469 - 3.093 % of 22,211 = 782.01);
//     elderly credit 1,703 - 15 % of 5,284 (792) = 911; 443. Due 9,613 - 2,136 = 7,477.
//   born 15-6-1955, wages 40,000: 66 years and 4 months on 15 October 2021, so the AOW part counts for nine
//     months: AOW premium 17.90 % x 9/12 = 13.425 %, rounded down to 13.42 %; premiums 23.17 % of 35,129 = 8,139
//     (8,139.39); tax 3,319 (3,319.69) + 37.10 % of 4,871 = 1,807 (1,807.14); together 13,265. General credit
//     2,837 - 5.977 % of 18,957 (1,133) = 1,704: 434.04 -> 435 + (0.75 x 822.16 + 4.59 + 443.22 = 1,064.43 ->
//     1,065) = 1,500 (published 9/12 of 1,704 and 3/12 of 882.66: 1,498.67); earned-income credit 4,205 - 6 % of
//     4,348 (260) = 3,945: 1,004.86 -> 1,005 + (0.75 x 1,903.38 + 10.63 + 1,026.13 = 2,464.30 -> 2,465) = 3,470
//     (published 9/12 of 3,945 and 3/12 of 2,176 - 3.105 % of 4,348 = 2,041: 3,469.00); elderly credit 1,703 - 15 %
//     of 2,030 (304) = 1,399; 443. Due 13,265 - 6,812 = 6,453. The published rules without those roundings give
//     3,319 + 1,807 + 8,141 (23.175 % of 35,129) = 13,267 less 1,498.67 + 3,469 + 1,398.5 + 443 = 6,809.17: 6,458;
//     the AOW percentage rounded down to two decimals costs 1.76, the credits' parts rounded up 2.7.
//   born 1-2-1970, wages 30,000 (aged 50): tax 2,835, premiums 27.65 % = 8,295, together 11,130; general credit
//     2,302, earned-income credit 4,055, no elderly credits. Due 11,130 - 6,357 = 4,773.
TEST_F(IndTest, TheCopyButtonsGiveEachFilerTheCreditsOfHisAge) {
    struct Kaart {
        const char* Code;
        int Kolom;
        Int32 Bedrag;
        const char* Naam;
    };
    struct Geval {
        const char* Geboren;
        std::vector<Kaart> Kaarten;
        Int32 Premies, Algemeen, Arbeid, Ouderen, Alleenstaand, Verschuldigd;
        Int32 Gepubliceerd;  // the tax due by the published rules, worked by hand
        Int32 Marge;
    };
    const Kaart Loon30{"0110.00", 3, 30000, "Werkgever"};
    const std::vector<Geval> Gevallen{
        {"01021950", {Loon30}, 2925, 1192, 2099, 1703, 443, 323, 324, 2},
        {"10031952", {{"0111.00", 2, 15000, "SVB"}, {"0111.00", 2, 20000, "Pensioenfonds"}}, 3412, 1038, 0, 1703, 443,
         3535, 3537, 2},
        {"15051945", {{"0111.00", 2, 43254, "Pensioenfonds"}}, 3504, 782, 0, 911, 443, 7477, 7477, 2},
        {"15061955", {{"0110.00", 3, 40000, "Werkgever"}}, 8139, 1500, 3470, 1399, 443, 6453, 6458, 5},
        {"01021970", {Loon30}, 8295, 2302, 4055, 0, 0, 4773, 4773, 0},
    };
    RegistreerDocumentAfdrukken();
    Begin();
    TsubfrmInd2003::KopieerHook() = OudKopieer;
    for (const Geval& G : Gevallen) {
        Weg();
        proefaangiften::NieuweAangifteIngezetene(G.Geboren);
        // The single pensioner claims the single elderly credit in the return, which the copy takes along.
        if (G.Alleenstaand != 0) PersoonsCode(0, 12066) = "j";
        for (const Kaart& K : G.Kaarten) proefaangiften::ProefKaart(K.Code, "A", {{K.Kolom, K.Bedrag}}, K.Naam);
        RekenAllesDoor();
        TTelInd& S = Toon(0);
        for (QPushButton* Knop : {S.SBKopieerAangifte, S.sbOvernemen}) {
            SCOPED_TRACE(std::string(G.Geboren) + " " + vq::ansi(Knop->text()));
            Antwoorden.assign(2, mrYes);
            Klik(Knop);
            ASSERT_EQ(IndDatums[0], G.Geboren);
            const TKortingDelenTabel& D = IndKortingsdelen[0];
            EXPECT_EQ(IndPersoon[0][132], G.Premies);
            EXPECT_EQ(D[0].Totaal, G.Algemeen);
            EXPECT_EQ(D[1].Totaal, G.Arbeid);
            EXPECT_EQ(D[7].Totaal, G.Ouderen);
            EXPECT_EQ(D[8].Totaal, G.Alleenstaand);
            EXPECT_EQ(IndPersoon[0][122], G.Verschuldigd);
            EXPECT_NEAR(IndPersoon[0][122], G.Gepubliceerd, G.Marge);
        }
        Weg();
        const std::vector<std::string> Afdruk = IndicatieAfdruk();
        for (const std::string& Lijn : {"Premie volksverzekeringen " + Bedrag(G.Premies),
                                        "Algemene heffingskorting " + Bedrag(G.Algemeen),
                                        "Verschuldigde belasting " + Bedrag(G.Verschuldigd)})
            EXPECT_TRUE(HeeftRegel(Afdruk, Lijn)) << G.Geboren << ": no line \"" << Lijn << "\"";
        if (G.Arbeid != 0) {
            EXPECT_TRUE(HeeftRegel(Afdruk, "Arbeidskorting " + Bedrag(G.Arbeid))) << G.Geboren;
        }
        if (G.Ouderen != 0) {
            EXPECT_TRUE(HeeftRegel(Afdruk, "Ouderenkorting " + Bedrag(G.Ouderen))) << G.Geboren;
        }
    }
}

// A birth date the indication cannot age a person by gives no age: the filer born on 01-01-9999 in the return,
// or with none at all, is worked as a person below state-pension age and the page and the printout say why; a
// child born on 31-02-2021 is no child. Wages of 40,000 by hand: tax 3,319 + 1,807 = 5,126, premiums 27.65 % of
// 35,129 = 9,713, together 14,839; general credit 1,704, earned-income credit 3,945; due 9,190 (a child under 12
// would give the combination credit, 11.45 % of 34,847 above its maximum of 2,815: 6,375).
TEST_F(IndTest, TheIndicationNamesABirthDateItCannotAgeAPersonBy) {
    struct Geval {
        const char* Geboren;
        const char* Kind;
        const char* Aangever;  // the filer's age label
        const char* Regel;     // the printout's lines
        const char* Gevolg;
    };
    const char* Jonger = "Berekend als jonger dan de AOW-leeftijd";
    const Geval Gevallen[] = {
        {"01019999", "", "Foutieve datum", "Geboortedatum aangever 01-01-9999 is onjuist", Jonger},
        {"", "", " << invullen ", "Geboortedatum aangever ontbreekt", Jonger},
        {"01021970", "31022021", "Leeftijd op 01-01-2021 is 50 jaar ", "Geboortedatum jongste kind 31-02-2021 is onjuist",
         "Het kind telt niet mee"},
    };
    RegistreerDocumentAfdrukken();
    Begin();
    TsubfrmInd2003::KopieerHook() = OudKopieer;
    for (const Geval& G : Gevallen) {
        SCOPED_TRACE(G.Geboren);
        Weg();
        proefaangiften::NieuweAangifteIngezetene(G.Geboren);
        PersoonsTekst(0, 10038) = G.Kind;
        proefaangiften::ProefKaart("0110.00", "A", {{3, 40000}}, "Werkgever");
        RekenAllesDoor();
        // Nothing typed on the indication's page stands in for the return's dates.
        WisIndicatieVolgendJaar();
        TTelInd& S = Toon(0);
        Antwoorden.assign(2, mrYes);
        Klik(S.SBKopieerAangifte);
        EXPECT_EQ(IndDatums[0], G.Geboren);
        EXPECT_EQ(IndDatums[2], G.Kind);
        EXPECT_EQ(IndPersoon[0][122], 9190);
        EXPECT_EQ(S.LLeeftijdAang->Caption(), G.Aangever);
        if (*G.Kind) {
            EXPECT_EQ(S.LLeeftijdKind->Caption(), "Foutieve datum");
        }
        Weg();
        const std::vector<std::string> Afdruk = IndicatieAfdruk();
        const auto Regel = std::find(Afdruk.begin(), Afdruk.end(), G.Regel);
        ASSERT_NE(Regel, Afdruk.end()) << "no line \"" << G.Regel << "\"";
        ASSERT_NE(Regel + 1, Afdruk.end());
        EXPECT_EQ(*(Regel + 1), G.Gevolg);
        EXPECT_TRUE(HeeftRegel(Afdruk, "Verschuldigde belasting 9.190"));
    }
}

// "Leegmaken regel" (Ctrl+Del) on a row of the wages grid of page "Persoonlijk" empties that row alone, as erasing
// its figure by hand does; the grids below keep what was typed in them. The filer types wages of 30,000, foreign
// wages of 2,000, other work of 500, a travel deduction of 700 and income provisions of 300. The travel deduction
// is capped at the wages (21 := NietNegatief(Kleinste(21, 11)), after its maximum of 2,185): with the wages
// emptied it is 0, by either road, and the rest stay; with the foreign wages emptied all others stay.
TEST_F(IndTest, CtrlDelOnARowOfTheWagesEmptiesThatRowAloneAsErasingItsFigureDoes) {
    struct Geval {
        const char* Weg;
        Int32 Rij;    // the row of the wages grid
        bool Toets;   // Ctrl+Del, or the figure erased with BackSpace and Return
        std::map<int, Int32> Na;
    };
    const Geval Gevallen[] = {
        {"Ctrl+Del on the wages", 0, true, {{11, 0}, {13, 2000}, {15, 500}, {21, 0}, {37, 300}}},
        {"the wages erased", 0, false, {{11, 0}, {13, 2000}, {15, 500}, {21, 0}, {37, 300}}},
        {"Ctrl+Del on the foreign wages", 1, true, {{11, 30000}, {13, 0}, {15, 500}, {21, 700}, {37, 300}}},
    };
    Begin();
    for (const Geval& G : Gevallen) {
        SCOPED_TRACE(G.Weg);
        Weg();
        WisIndicatieVolgendJaar();
        TTelInd& S = Toon(1);
        auto Typ = [&S](const char* Grid, Int32 Rij, const char* Tekst) {
            auto* R = S.findChild<TKolomGrid*>(Grid);
            ASSERT_NE(R, nullptr);
            R->setFocus(Qt::OtherFocusReason);
            vq::processMessages();
            R->GaNaarCel(0, Rij);
            vq::processMessages();
            QTest::keyClicks(QApplication::focusWidget(), Tekst);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            vq::processMessages();
        };
        Typ("kgLoon", 0, "30000");
        Typ("kgLoon", 1, "2000");
        Typ("kgNietLoon", 0, "500");
        Typ("kgAf", 0, "700");
        Typ("kgAf", 1, "300");
        ASSERT_EQ(IndPersoon[0][21], 700);
        auto* Loon = S.findChild<TKolomGrid*>("kgLoon");
        Loon->setFocus(Qt::OtherFocusReason);
        vq::processMessages();
        Loon->GaNaarCel(0, G.Rij);
        vq::processMessages();
        if (G.Toets) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Delete, Qt::ControlModifier);
        } else {
            for (int I = 0; I < 6; ++I) QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backspace);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        }
        vq::processMessages();
        for (const auto& [Positie, Bedrag] : G.Na)
            EXPECT_EQ(IndPersoon[0][static_cast<std::size_t>(Positie)], Bedrag) << Positie;
    }
}
