// The "Aanslagen" screen on the product's main form: the assessment steps of its recalculation, the page
// rules of the split page, the copy buttons, the allowance entries and the jumps of its value labels.
#include <QAbstractButton>
#include <QPushButton>
#include <QScrollArea>

#include "calculation/Herberekening.h"
#include "calculation/Namenkaart.h"
#include "calculation/Toeslagen.h"
#include "calculation/Verdeling.h"
#include "framework/KolSGrid32.h"
#include "framework/VitComps.h"
#include "framework/VitLabel.h"
#include "framework/VitRBgrp.h"
#include "mainwindow/FrmVerdeel.h"
#include "mainwindow/SubfrmAanslagen.h"
#include "mainwindow/tests/ZelSubFormHulp.h"
#include "returndata/AangifteTabellen.h"

namespace {

struct AanslagenTest : ZelSubFormTest {
    void SetUp() override {
        ZelSubFormTest::SetUp();
        VervangSchermKlasse(SchermAanslagen, [](TVitHoofdForm& E) -> TVitSubForm* {
            return CreeerForm<TsubfrmAanslagen>(&E).release();
        });
        // The rubrics the value labels name, as pages of the test "Aangifte" screen.
        Vervang(SchermAangifte, {"0100.00", "5000.00", "5001.00", "5020.00"});
        Begin();
    }
    void TearDown() override {
        WisToeslagInvoer();
        WisBewaardeVerdeling();
        PlanBox3Hook() = nullptr;
        ZelSubFormTest::TearDown();
    }
    // A couple married all year: general code 36 "1", both born in 1970.
    static void Echtpaar() {
        AlgemeneCode(11036) = "1";
        PersoonsTekst(0, 10027) = "01011970";
        PersoonsTekst(1, 10027) = "01011972";
    }
    TsubfrmAanslagen& Toon(Int32 Pagina) {
        // The test returns hold only what the screen needs; the main form opens the screen as for a
        // return whose person data are complete.
        PersoonsgegevensCompleet = true;
        EXPECT_TRUE(Zel->ActiveerSubForm(SchermAanslagen, "", Pagina));
        vq::processMessages();
        auto* S = dynamic_cast<TsubfrmAanslagen*>(Zel->ZoekSubForm(SchermAanslagen));
        EXPECT_NE(S, nullptr);
        EXPECT_EQ(S->HuidigePagina, Pagina);
        return *S;
    }
    // A single filer whose person data are complete.
    static void Alleenstaande() { PersoonsTekst(0, 10027) = "01011970"; }
    // The page again, bound anew after a change of the situation.
    TsubfrmAanslagen& ToonOpnieuw(Int32 Pagina) {
        Toon(Pagina == 0 ? 3 : 0);
        return Toon(Pagina);
    }
    static void Klik(QWidget* W) {
        QTest::mouseClick(W, Qt::LeftButton, {}, QPoint(W->width() / 2, W->height() / 2));
        vq::processMessages();
    }
    // Types into cell (kolom, rij) of a grid and leaves it with Enter.
    static void TypInCel(TKolomGrid& G, Int32 Kolom, Int32 Rij, const char* Tekst) {
        G.setFocus(Qt::OtherFocusReason);
        vq::processMessages();
        if (Kolom != 0 || Rij != 0) {
            G.GaNaarCel(Kolom, Rij);
            vq::processMessages();
        }
        for (const char* C = Tekst; *C; ++C) {
            QTest::keyClick(QApplication::focusWidget(), *C);
            vq::processMessages();
        }
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        vq::processMessages();
    }
};

}  // namespace

TEST_F(AanslagenTest, TheAssessmentStepsFollowTheReturnWhenTheAllowancesAreLinked) {
    Echtpaar();
    AlgemeneCode(11019) = "j";
    // Figures that the steps must replace.
    PersoonsItem(0, 6634) = 12345;
    PersoonsItem(0, 6625) = 54321;
    PersoonsCode(0, 12005) = "q";
    TsubfrmAanslagen& S = Toon(12);
    S.HerstelStatus();
    vq::processMessages();
    EXPECT_EQ(PersoonsItem(0, 6634), (*Waardetabel)(BerekeningsVariant[0], 0, 417));
    EXPECT_EQ(PersoonsItem(0, 6625), (*Waardetabel)(BerekeningsVariant[0], 0, 417));
    EXPECT_EQ(PersoonsCode(0, 12005), (*Waardetabel)(BerekeningsVariant[0], 0, 637) != 0 ? "j" : "x");
    EXPECT_EQ(FiscaalPartnerschap, 2);
    EXPECT_TRUE(PartnerTonen);
}

TEST_F(AanslagenTest, WithoutAPartnerTheCurtainsCoverTheSplitAndTheJointTaxIsHidden) {
    TsubfrmAanslagen& S = Toon(0);
    EXPECT_EQ(FiscaalPartnerschap, 0);
    EXPECT_TRUE(S.pRolgordijnE1->isVisibleTo(&S));
    EXPECT_TRUE(S.pRolgordijnS1->isVisibleTo(&S));
    EXPECT_GT(S.pRolgordijnE1->height(), S.kgVerdBox2->y() - S.kgVerdBox1->y());
    EXPECT_FALSE(S.clBelastingWel1->isVisibleTo(&S));
    EXPECT_TRUE(S.clBelastingNiet1->isVisibleTo(&S));
    EXPECT_FALSE(S.btnSysVerd->isEnabled());
    EXPECT_FALSE(S.ergFiscPartners->isEnabled());
    EXPECT_EQ(S.LAangToEcht->text(), "");
}

TEST_F(AanslagenTest, ThePartnerColumnsCarryThePartnerWordAndHideWithoutAPartner) {
    Echtpaar();
    PartnerSoort = 2;
    TsubfrmAanslagen& S = Toon(4);
    AnsiString Woord;
    PartnerOmschrijving(Woord);
    ASSERT_FALSE(Woord.empty());
    for (TNewLabel* L : S.PartnerLabels) EXPECT_EQ(vq::ansi(L->text()), Woord) << L->objectName().toStdString();
    EXPECT_TRUE(S.PartnerLabels[1]->isVisibleTo(&S));
    EXPECT_TRUE(S.Rijen[4][0].Bedrag[1]->isVisibleTo(&S));
    AlgemeneCode(11036).clear();
    S.HerstelStatus();
    vq::processMessages();
    ASSERT_EQ(FiscaalPartnerschap, 0);
    EXPECT_FALSE(S.PartnerLabels[1]->isVisibleTo(&S));
    EXPECT_FALSE(S.Rijen[4][0].Bedrag[1]->isVisibleTo(&S));
}

TEST_F(AanslagenTest, TheCreditPageMarksCreditsThatDoNotApplyAndAsksTheSpecialIncreaseOnlyWhereItCounts) {
    Echtpaar();
    TsubfrmAanslagen& S = Toon(4);
    struct Geval {
        Int32 Item469, Item484, Item665;
        bool X, Verhoging;
    };
    // The filer's figures are set by hand after the recalculation; then only the page rules run.
    for (const Geval& G : {Geval{100, 0, 1, true, true}, Geval{100, 50, 0, false, false}, Geval{0, 0, 0, false, false}}) {
        (*Waardetabel)(BerekeningsVariant[0], 0, 469) = G.Item469;
        (*Waardetabel)(BerekeningsVariant[0], 0, 484) = G.Item484;
        (*Waardetabel)(BerekeningsVariant[0], 0, 665) = G.Item665;
        S.ToonToestand();
        EXPECT_EQ(S.LxKorting[0]->isVisibleTo(&S), G.X) << G.Item469 << " " << G.Item484;
        EXPECT_EQ(S.LxUitleg->isVisibleTo(&S), G.X || S.LxKorting[1]->isVisibleTo(&S));
        EXPECT_EQ(S.ergKorting[3][0]->isVisibleTo(&S), G.Verhoging);
    }
    EXPECT_TRUE(S.ergKorting[0][1]->isVisibleTo(&S));
}

TEST_F(AanslagenTest, ThePagesQuestionsReachTheirCodesAndItems) {
    Echtpaar();
    struct Geval {
        Int32 Pagina;
        const char* Naam;
        const char* Getypt;  // a grid's text, or the radio item to click
        std::function<bool()> Opgeslagen;
    };
    AlgemeneCode(11019) = "n";
    const Geval Gevallen[] = {
        {9, "kgLoonLaagE", "2500", [] { return PersoonsItem(1, 6736) == 2500; }},
        {10, "kgMaandenGeenA", "3", [] { return PersoonsItem(0, 6619) == 3; }},
        {6, "ergVerwerpE", "Ja", [] { return PersoonsCode(1, 12020) == "j"; }},
        {14, "ergBezitSpec", "Vermverg", [] { return PersoonsCode(0, 12114) == "v"; }},
    };
    for (const Geval& G : Gevallen) {
        TsubfrmAanslagen& S = Toon(G.Pagina);
        auto* W = S.findChild<QWidget*>(G.Naam);
        ASSERT_NE(W, nullptr) << G.Naam;
        EXPECT_TRUE(W->isVisibleTo(&S)) << G.Naam;
        if (auto* Grid = dynamic_cast<TKolomGrid*>(W)) {
            TypInCel(*Grid, 0, 0, G.Getypt);
        } else {
            for (auto* K : W->findChildren<QAbstractButton*>())
                if (K->text() == G.Getypt) Klik(K);
        }
        EXPECT_TRUE(G.Opgeslagen()) << G.Naam;
    }
}

TEST_F(AanslagenTest, PartnersAllYearOpenTheSplitAndTheOptimiser) {
    Echtpaar();
    TsubfrmAanslagen& S = Toon(0);
    ASSERT_EQ(PartnerschapStatus, 2);
    EXPECT_FALSE(S.clBelastingNiet1->isVisibleTo(&S));
    EXPECT_TRUE(S.clBelastingWel1->isVisibleTo(&S));
    EXPECT_TRUE(S.btnSysVerd->isEnabled());
    EXPECT_FALSE(S.kgVerdPGA->KolomAlleenLezen(4));
    EXPECT_TRUE(S.kgVerdPGA->KolomAlleenLezen(2));
    EXPECT_FALSE(S.kgVerdBox2->KolomAlleenLezen(0));
    EXPECT_FALSE(S.pRolgordijnE1->isVisibleTo(&S));
    EXPECT_FALSE(S.pRolgordijnS1->isVisibleTo(&S));
    EXPECT_EQ(S.LAangToEcht->text(), "Aang -> Echt");
    EXPECT_FALSE(S.ergFiscPartners->isEnabled());
}

TEST_F(AanslagenTest, TheOptimiserButtonRunsTheSplitDialogAndTheScreenRecalculatesAfterIt) {
    Echtpaar();
    TsubfrmAanslagen& S = Toon(0);
    AlgemeneCode(11041) = "o";
    bool Getoond = false;
    BijModaal([&](QWidget* W) {
        auto* D = dynamic_cast<TfrmVerdeel*>(W);
        if (!D) return false;
        Getoond = true;
        // Every opening starts with no item allowed.
        EXPECT_EQ(AlgemeneCode(11041), "");
        QMetaObject::invokeMethod(D->bbTerug, "click", Qt::QueuedConnection);
        return true;
    });
    Klik(S.btnSysVerd);
    EXPECT_TRUE(Getoond);
    EXPECT_EQ(Zel->HuidigeSubForm.data(), &S);
}

TEST_F(AanslagenTest, KeepingACopyAsksBeforeReplacingOneAndNoKeepsTheOld) {
    Echtpaar();
    TsubfrmAanslagen& S = Toon(0);
    EXPECT_FALSE(S.sbTerugzetten->isVisibleTo(&S));
    PersoonsItem(0, 6343) = 111;
    Klik(S.sbKopieVerdeling);
    EXPECT_TRUE(VerdelingBewaard());
    EXPECT_TRUE(S.sbTerugzetten->isVisibleTo(&S));
    EXPECT_TRUE(Meldingen.empty());
    PersoonsItem(0, 6343) = 222;
    Antwoorden.push_back(mrNo);
    Klik(S.sbKopieVerdeling);
    ASSERT_EQ(Meldingen.size(), 1u);
    EXPECT_EQ(Meldingen[0].Tekst, "Wilt u de eerder gekopieerde verdeling \r\nvervangen door de huidige verdeling?");
    Klik(S.sbTerugzetten);
    EXPECT_EQ(PersoonsItem(0, 6343), 111);
}

TEST_F(AanslagenTest, TheCareKindIsStoredInLowerCaseAndTheHoursPerWeekUseADecimalComma) {
    // Entered on the page itself: the allowances are not linked to the return.
    AlgemeneCode(11019) = "n";
    TsubfrmAanslagen& S = Toon(12);
    TypInCel(*S.KgKindertoeslagKind, 5, 0, "H");
    TypInCel(*S.KgKindertoeslagKind, 5, 1, "h");
    EXPECT_EQ(KinderopvangTabel[0].TypeOpvang, "h");
    EXPECT_EQ(KinderopvangTabel[1].TypeOpvang, "h");
    TypInCel(*S.kgGewerkteUren[0], 0, 0, "130");
    EXPECT_EQ(PersoonsItem(0, 6635), 130);
    // 130 x 3 / 13 = 30.
    EXPECT_EQ(S.LUrenPerWeek[0]->text(), "(= 30,00 per wk)");
    TypInCel(*S.kgGewerkteUren[1], 0, 0, "100");
    // 100 x 3 / 13 = 23.0769...
    EXPECT_EQ(S.LUrenPerWeek[1]->text(), "(= 23,08 per wk)");
}

TEST_F(AanslagenTest, TheRentReachesTheRentAllowanceFigures) {
    AlgemeneCode(11019) = "n";
    TsubfrmAanslagen& S = Toon(11);
    TypInCel(*S.kgKaleHuur, 0, 0, "650");
    TypInCel(*S.kgServicekosten, 0, 0, "40");
    EXPECT_EQ(HuurtoeslagRecord[1], 650);
    EXPECT_EQ(HuurtoeslagRecord[2], 40);
    for (QWidget* W : S.Werkcijfers) EXPECT_FALSE(W->isVisibleTo(&S));
}

TEST_F(AanslagenTest, LinkedAllowancesLockTheFilersInputsAndShowTheCouplesCareAllowance) {
    AlgemeneCode(11019) = "j";
    TsubfrmAanslagen& S = Toon(10);
    EXPECT_FALSE(S.kgToetsingsinkomenZorg[0]->isEnabled());
    EXPECT_TRUE(S.clZorgtoeslag[2]->isVisibleTo(&S));
    EXPECT_FALSE(S.clZorgtoeslag[0]->isVisibleTo(&S));
    AlgemeneCode(11019) = "n";
    S.HerstelStatus();
    EXPECT_TRUE(S.kgToetsingsinkomenZorg[0]->isEnabled());
    EXPECT_FALSE(S.clZorgtoeslag[2]->isVisibleTo(&S));
    EXPECT_TRUE(S.clZorgtoeslag[0]->isVisibleTo(&S));
}

TEST_F(AanslagenTest, EachPartnersValueLabelMakesThePartnerCurrentAndOpensItsRubric) {
    Echtpaar();
    struct Geval {
        Int32 Pagina;
        TCalcLabel* TsubfrmAanslagen::*Rij;
        const char* Rubriek;
    };
    TsubfrmAanslagen& S = Toon(6);
    const std::vector<std::tuple<Int32, std::function<TCalcLabel*(TsubfrmAanslagen&, int)>, const char*>> Gevallen{
        {6, [](TsubfrmAanslagen& A, int p) { return A.clVoorlopigeTeruggaaf[p]; }, "5001.00"},
        {6, [](TsubfrmAanslagen& A, int p) { return A.clBetaaldeVoorlopig[p]; }, "5000.00"},
        {8, [](TsubfrmAanslagen& A, int p) { return A.clZvwBetaald[p]; }, "5020.00"},
    };
    (void)S;
    int Overzicht = 0;
    Actie("axOverzichtAangifte", &Overzicht);
    for (const auto& [Pagina, Label, Rubriek] : Gevallen)
        for (int p : {1, 0}) {
            TsubfrmAanslagen& A = Toon(Pagina);
            Zel->SetHuidigePersoon(static_cast<std::uint8_t>(1 - p));
            vq::processMessages();
            Klik(Label(A, p));
            EXPECT_EQ(Zel->HuidigePersoon, p) << Rubriek;
            TProefZelScherm& Aangifte = Scherm(SchermAangifte);
            EXPECT_EQ(Zel->HuidigeSubForm.data(), &Aangifte) << Rubriek;
            EXPECT_EQ(Aangifte.HuidigePaginaNaam(), Rubriek);
        }
    EXPECT_EQ(Overzicht, 0);
}

TEST_F(AanslagenTest, RechtsherstelGoesThroughItsHookAndTheNetPremiumLabelCarriesItsTag) {
    int Geroepen = 0;
    PlanBox3Hook() = [&] { ++Geroepen; };
    TsubfrmAanslagen& S = Toon(5);
    Klik(S.esbPlanBox3);
    EXPECT_EQ(Geroepen, 1);
    EXPECT_EQ(vq::tag(S.LNettoPremieZfw), 20008);
}

TEST_F(AanslagenTest, TheContentsListHasTheScreenAndItsTwentyPages) {
    TsubfrmAanslagen& S = Toon(14);
    S.BouwToc();
    ASSERT_EQ(S.TocLijst.Count(), 21);
    EXPECT_EQ(S.TocLijst[0]->Naam, "Aanslagen");
    EXPECT_EQ(S.TocLijst[1]->Naam, "Verdeling box 1 en 2/Optimalisatie");
    EXPECT_EQ(S.TocLijst[20]->Naam, "Wereld/PH (4) buitenlander");
    EXPECT_EQ(S.TocLijst[17]->PaginaTekst, "c-biljet m-biljet wereldinkomen premieinkomen premieheffing");
    EXPECT_TRUE(S.GeldigePaginaNr(14));
    EXPECT_TRUE(S.GeldigePaginaNr(15));
    EXPECT_EQ(S.KgWereld[3]->Kol(2).KopRegel(), "xxx");
    EXPECT_EQ(S.KgWereld[2]->Kol(2).KopRegel(), "Rest");
}

TEST_F(AanslagenTest, ThePeriodGridsOfTheAssetsPageFollowTheCalculationsTabs) {
    struct Geval {
        bool Paar;
        const char* Kop;  // the first column's header
        Int32 Entiteit, Variant;
    };
    // A single filer has his own whole-year column in variant 0; partners all year share the joint
    // column (entity 2) of variant 1. Residents have no second period and no partner period column.
    for (const Geval& G : {Geval{false, "Aangever", 0, 0}, Geval{true, "Samen", 2, 1}}) {
        if (G.Paar) Echtpaar();
        else Alleenstaande();
        TsubfrmAanslagen& S = ToonOpnieuw(1);
        const TPeriodeKolom K = AanslagPeriodeKolom(1, 0);
        EXPECT_EQ(K.Entiteit, G.Entiteit);
        EXPECT_EQ(K.Variant, G.Variant);
        EXPECT_TRUE(S.KgBezit[0]->isVisibleTo(&S)) << G.Kop;
        EXPECT_EQ(vq::ansi(S.LBezitKop[0]->text()), G.Kop);
        EXPECT_EQ(vq::ansi(S.LBezitSubkop[0]->text()), "");
        for (std::size_t k = 1; k < 4; ++k) EXPECT_FALSE(S.KgBezit[k]->isVisibleTo(&S)) << G.Kop << k;
        // Eighteen rows, the last the box-3 base; the amounts are in the grids, not beside the captions.
        EXPECT_EQ(S.KgBezit[0]->RowCount() - S.KgBezit[0]->FixedRows(), 18);
        EXPECT_EQ(S.Rijen[1][17].Bedrag[0], nullptr);
        // Each amount stands beside its own caption: the row's middle lies within the caption's height.
        TKolomGrid& Grid = *S.KgBezit[0];
        for (Int32 R = 0; R < 18; ++R) {
            const TNewLabel& Kop = *S.Rijen[1][static_cast<std::size_t>(R)].Kop;
            const int Midden = Grid.mapTo(Kop.parentWidget(), Grid.CellRect(0, R + Grid.FixedRows()).center()).y();
            EXPECT_GE(Midden, Kop.y() - 4) << R;
            EXPECT_LE(Midden, Kop.y() + Kop.height() + 4) << R;
        }
    }
}

TEST_F(AanslagenTest, TheIncomePageOfBox3ShowsTheColumnsOfEachPersonAndTheJointTaxOnlyForTheJointVariant) {
    struct Geval {
        bool Paar;
        bool PartnerKolom, Dividend;
    };
    for (const Geval& G : {Geval{false, false, false}, Geval{true, true, true}}) {
        if (G.Paar) Echtpaar();
        else Alleenstaande();
        PartnerSoort = 2;
        TsubfrmAanslagen& S = ToonOpnieuw(2);
        EXPECT_TRUE(S.KgVoordeel[0]->isVisibleTo(&S));
        EXPECT_FALSE(S.KgVoordeel[1]->isVisibleTo(&S));  // no migration: one period per person
        EXPECT_EQ(S.KgVoordeel[2]->isVisibleTo(&S), G.PartnerKolom);
        EXPECT_FALSE(S.KgVoordeel[3]->isVisibleTo(&S));
        // The person headers show only with a partner.
        EXPECT_EQ(vq::ansi(S.LVoordeelKop[0]->text()), G.Paar ? "Aangever" : "");
        EXPECT_EQ(S.Rijen[2].back().Kop->isVisibleTo(&S), G.Dividend);
        EXPECT_EQ(S.clBelastingWel3->isVisibleTo(&S), G.Dividend);
        // Residents: the sale correction and the time proration do not apply.
        EXPECT_FALSE(S.Rijen[2][2].Kop->isEnabled());
        EXPECT_FALSE(S.Rijen[2][4].Kop->isEnabled());
        EXPECT_TRUE(S.Rijen[2][0].Kop->isEnabled());
    }
    AnsiString Woord;
    PartnerOmschrijving(Woord);
    EXPECT_EQ(vq::ansi(ToonOpnieuw(2).LVoordeelKop[2]->text()), Woord);
    // The partner's column is the partner's own entity in the partner's variant.
    const TPeriodeKolom K = AanslagPeriodeKolom(2, 2);
    EXPECT_EQ(K.Entiteit, 1);
    EXPECT_EQ(K.Variant, 1);
}

TEST_F(AanslagenTest, TheFiscalPartnerTextAndTheBox2RateAreShown) {
    // Married during part of 2020 without the choice for year-partnership.
    AlgemeneCode(11036) = "2";
    AlgemeneCode(11037) = "b";
    PersoonsTekst(0, 10027) = "01011970";
    PersoonsTekst(1, 10027) = "01011972";
    TsubfrmAanslagen& S = Toon(5);
    ASSERT_EQ(PartnerschapStatus, 1);
    EXPECT_EQ(vq::ansi(S.lwarningfiscaalpartn->text()), "Niet gekozen voor fiscaal (jaar)partnerschap");
    EXPECT_EQ(vq::ansi(S.LBox2Tarief->text()), "26,25%");
    EXPECT_EQ(vq::ansi(Toon(3).LGekozenvrfscaal->text()), "Niet gekozen voor fiscaal (jaar)partnerschap");
    EXPECT_EQ(vq::ansi(Toon(6).lwarningfiscaalpartnaanslag->text()), "Niet gekozen voor fiscaal (jaar)partnerschap");
}

TEST_F(AanslagenTest, TheLossPageShowsTheCurrentPersonsCarryBackYears) {
    Echtpaar();
    // Income of 2019 that this year's loss could go back to; no loss this year, so nothing is set off.
    PersoonsItem(0, 6400) = 2500;
    PersoonsItem(1, 6400) = 700;
    TsubfrmAanslagen& S = Toon(7);
    ASSERT_EQ(S.KgVerliesA->RowCount() - S.KgVerliesA->FixedRows(), 3);
    const Int32 Rij2019 = S.KgVerliesA->FixedRows() + 2;
    auto Cel = [](TKolomGrid& G, Int32 K, Int32 R) { return rt::trim(G.GetCel(K, R)); };
    EXPECT_EQ(Cel(*S.KgVerliesA, 0, Rij2019), "2019");
    EXPECT_EQ(Cel(*S.KgVerliesA, 1, Rij2019), "2.500");
    EXPECT_EQ(Cel(*S.KgVerliesA, 3, Rij2019), "2.500");
    EXPECT_EQ(Cel(*S.KgCarryBack2, 0, S.KgCarryBack2->FixedRows()), "2020");
    ASSERT_TRUE(PartnerTonen);
    S.WisselNaarPersoon(1);
    vq::processMessages();
    EXPECT_EQ(Cel(*S.KgVerliesA, 1, Rij2019), "700");
}

TEST_F(AanslagenTest, TheCareAllowancePageMarksTheUninsuredAndAsksWhereThePartnerPrints) {
    Echtpaar();
    AlgemeneCode(11019) = "n";
    TsubfrmAanslagen& S = Toon(10);
    EXPECT_FALSE(S.LNietVerzekerd[0]->isVisibleTo(&S));
    auto KlikItem = [](QWidget* W, const char* Tekst) {
        for (auto* K : W->findChildren<QAbstractButton*>())
            if (K->text() == Tekst) Klik(K);
    };
    KlikItem(S.findChild<QWidget*>("ergVerzekerdA"), "Nee");
    EXPECT_EQ(PersoonsCode(0, 12089), "n");
    EXPECT_TRUE(S.LNietVerzekerd[0]->isVisibleTo(&S));
    // The partner's marker counts only while the partner is an allowance partner.
    struct Geval {
        const char* Code5;
        bool Marker;
    };
    PersoonsCode(1, 12089) = "n";
    for (const Geval& G : {Geval{"n", false}, Geval{"j", true}, Geval{"w", true}}) {
        AlgemeneCode(11005) = G.Code5;
        S.HerstelStatus();
        vq::processMessages();
        EXPECT_EQ(S.LNietVerzekerd[1]->isVisibleTo(&S), G.Marker) << G.Code5;
    }
    KlikItem(S.findChild<QWidget*>("ergDrukZorgBijWie"), "Partner");
    EXPECT_EQ(PersoonsCode(1, 12048), "p");
    EXPECT_EQ(PersoonsCode(0, 12048), "");
}

TEST_F(AanslagenTest, TheRentPageShowsTheBirthDatesAndTheChildBudgetAsksWhereToPrintOnlyWithAPartner) {
    Alleenstaande();
    AlgemeneCode(11019) = "n";
    TsubfrmAanslagen& S = Toon(11);
    auto* Datum = S.findChild<TKolomGrid*>("kgGeboortedatum");
    ASSERT_NE(Datum, nullptr);
    // The filer's own birth date, the one of the person data.
    EXPECT_NE(Datum->GetCel(0, Datum->FixedRows()).find("1970"), AnsiString::npos);
    EXPECT_TRUE(Datum->isEnabled());
    EXPECT_FALSE(Toon(13).findChild<QWidget*>("ergDrukKgbBijWie")->isVisibleTo(&S));
    Echtpaar();
    TsubfrmAanslagen& K = Toon(13);
    EXPECT_TRUE(K.findChild<QWidget*>("ergDrukKgbBijWie")->isVisibleTo(&K));
    // Linked to the return, the partner's date follows the partner's rules and is locked with the rest.
    AlgemeneCode(11019) = "j";
    TsubfrmAanslagen& H = Toon(11);
    EXPECT_FALSE(H.findChild<QWidget*>("kgGeboortedatumPartner")->isEnabled());
}

TEST_F(AanslagenTest, TheChildBudgetNotesAMonthlyAmountThatChangesWithAChildsAge) {
    Alleenstaande();
    TsubfrmAanslagen& S = Toon(13);
    struct Geval {
        Int32 Dit, Volgend;
    };
    // Set after the recalculation; only the page rules run.
    for (const Geval& G : {Geval{0, 0}, Geval{1, 0}, Geval{0, 2}}) {
        PersoonsItem(0, 6474) = G.Dit;
        PersoonsItem(1, 6474) = G.Volgend;
        S.ToonToestand();
        EXPECT_EQ(S.LLeeftijdsprong[0]->isVisibleTo(&S), G.Dit > 0);
        EXPECT_EQ(S.LLeeftijdsprong[1]->isVisibleTo(&S), G.Volgend > 0);
    }
}


namespace {

// In a window of the usual size the split page's captions do not run into each other and its lowest
// controls, the optimiser's button among them, can be scrolled to.
TEST_F(AanslagenTest, TheSplitPagesCaptionsStandApartAndItsButtonsCanBeScrolledTo) {
    Echtpaar();
    TsubfrmAanslagen& S = ToonOpnieuw(0);
    Zel->resize(860, 640);
    vq::processMessages();
    QWidget* Vlak = S.btnSysVerd->parentWidget();
    std::vector<QLabel*> Koppen;
    for (QLabel* L : Vlak->findChildren<QLabel*>(Qt::FindDirectChildrenOnly))
        if (L->isVisibleTo(Vlak) && !L->text().isEmpty()) Koppen.push_back(L);
    for (std::size_t I = 0; I < Koppen.size(); ++I)
        for (std::size_t J = I + 1; J < Koppen.size(); ++J)
            EXPECT_FALSE(Koppen[I]->geometry().intersects(Koppen[J]->geometry()))
                << vq::ansi(Koppen[I]->text()) << " / " << vq::ansi(Koppen[J]->text());
    // Each row of the split grids stands beside its caption.
    for (TKolomGrid* G : {S.kgVerdBox1, S.kgVerdPGA, S.kgVerdBox2}) {
        const AnsiString Naam = vq::ansi(G->objectName());
        ASSERT_GE(G->RowCount(), 1) << Naam;
        for (Int32 R = G->FixedRows(); R < G->RowCount(); ++R) {
            auto* Kop = Vlak->findChild<QLabel*>(vq::qs(Naam + "Kop" + std::to_string(R - G->FixedRows())));
            ASSERT_NE(Kop, nullptr) << Naam << R;
            const int Midden = G->mapTo(Vlak, G->CellRect(0, R).center()).y();
            EXPECT_GE(Midden, Kop->y() - 4) << Naam << R;
            EXPECT_LE(Midden, Kop->y() + Kop->height() + 4) << Naam << R;
        }
    }
    auto* Scroller = qobject_cast<QScrollArea*>(Vlak->parentWidget()->parentWidget());
    ASSERT_NE(Scroller, nullptr);
    Scroller->ensureWidgetVisible(S.btnSysVerd);
    vq::processMessages();
    const QPoint Plek = S.btnSysVerd->mapTo(Scroller->viewport(), QPoint(0, 0));
    EXPECT_GE(Plek.y(), 0);
    EXPECT_LE(Plek.y() + S.btnSysVerd->height(), Scroller->viewport()->height());
}

}  // namespace
