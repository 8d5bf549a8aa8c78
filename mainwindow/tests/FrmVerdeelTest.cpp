// The partner-split optimiser on the product's main form, with a stand-in for the recalculation: the
// stand-in sets the couple's tax (item 659 of entity 2 in variant 1) from the filer's shares, so that the
// search can be followed exactly. The dialog is driven by clicks on its check boxes and buttons.
#include <QCheckBox>
#include <QProgressBar>
#include <QPushButton>
#include <QSlider>
#include <QThread>

#include "calculation/Aanslagstappen.h"
#include "calculation/Diensten.h"
#include "calculation/RekenAllesDoor.h"
#include "calculation/Verdeling.h"
#include "calculation/tests/Proefaangiften.h"
#include "framework/KolSGrid32.h"
#include "framework/VitComps.h"
#include "mainwindow/FrmVerdeel.h"
#include "mainwindow/tests/ZelSubFormHulp.h"
#include "platform/qt/Messages.h"
#include "returndata/AangifteTabellen.h"

namespace {

// Counts the autosave attempts and whether each saved.
class TOpslaanHoofdForm : public TZelHoofdForm {
public:
    int Pogingen = 0;
    int Opgeslagen = 0;
    bool AutomatischOpslaan() override {
        ++Pogingen;
        const bool Gedaan = TZelHoofdForm::AutomatischOpslaan();
        Opgeslagen += Gedaan ? 1 : 0;
        return Gedaan;
    }
};

struct VerdeelTest : ZelSubFormTest {
    std::function<void()> Oud;
    int Aanroepen = 0;
    // The couple's tax for the filer's shares; called by the stand-in after every application.
    std::function<Int32(const std::array<Int32, 6>&)> Totaal = [](const std::array<Int32, 6>&) { return 0; };
    std::function<void(int)> BijAanroep;
    FormPtr<TfrmVerdeel> Dlg;
    std::vector<std::string> Fouten;
    vq::ExceptionHandler OudeHandler;

    void SetUp() override {
        ZelSubFormTest::SetUp();
        Oud = VerdeelHerberekening();
        VerdeelHerberekening() = [this] {
            ++Aanroepen;
            if (BijAanroep) BijAanroep(Aanroepen);
            std::array<Int32, 6> S{};
            for (int i = 0; i < 6; ++i) S[i] = PersoonsItem(0, 6334 + i);
            (*Waardetabel)(1, 2, 659) = Totaal(S);
            (*Waardetabel)(1, 2, 593) = 0;
        };
        // An empty return, recalculated: where the split stands follows the situation of the last recalculation,
        // which another test may have left with a couple computed together over one Dutch period.
        proefaangiften::NieuweLegeAangifte();
        RekenAllesDoor();
        OudeHandler = vq::setExceptionHandler([this](std::exception_ptr E) {
            try {
                std::rethrow_exception(E);
            } catch (const std::exception& F) {
                Fouten.push_back(F.what());
            }
        });
        Begin<TOpslaanHoofdForm>();
    }
    TOpslaanHoofdForm& H() { return static_cast<TOpslaanHoofdForm&>(*Zel); }
    void TearDown() override {
        Dlg.reset();
        vq::setExceptionHandler(OudeHandler);
        VerdeelHerberekening() = Oud;
        Optimalisatievlag = false;
        Interactievlag = true;
        WisBewaardeVerdeling();
        ZelSubFormTest::TearDown();
    }
    // The joint items present, so that every row of the dialog can be allowed.
    static void VulPosten() {
        (*Waardetabel)(1, 2, 363) = 1000;
        (*Waardetabel)(1, 2, 149) = 500;
        (*Waardetabel)(1, 2, 139) = 500;
        (*Waardetabel)(1, 0, 424) = 2000;
        (*Waardetabel)(1, 2, 193) = 100;
        (*Waardetabel)(1, 2, 279) = 100;
        (*Waardetabel)(1, 0, 583) = 100;
    }
    TfrmVerdeel& Toon() {
        VulPosten();
        Dlg = CreeerForm<TfrmVerdeel>(Zel.get());
        Dlg->show();
        vq::processMessages();
        return *Dlg;
    }
    static void Klik(QWidget* W) {
        QTest::mouseClick(W, Qt::LeftButton, {}, QPoint(W->width() / 2, W->height() / 2));
        vq::processMessages();
    }
    static std::array<Int32, 6> Beste() {
        std::array<Int32, 6> S{};
        for (int i = 0; i < 6; ++i) S[i] = PersoonsItem(1, 6334 + i);
        return S;
    }
};

Int32 Kom(Int32 s, Int32 Minimum) { return (s - Minimum) * (s - Minimum); }

}  // namespace

TEST_F(VerdeelTest, NoAllowedItemLeavesOptimaliseerDisabledAndAllowingOneEnablesIt) {
    TfrmVerdeel& D = Toon();
    for (int i = 41; i <= 46; ++i) EXPECT_EQ(AlgemeneCode(11000 + i), "") << i;
    Klik(D.Boxen[0]);
    EXPECT_EQ(AlgemeneCode(11041), "j");
    EXPECT_TRUE(D.btnVerdeel->isEnabled());
    EXPECT_FALSE(D.Grids[0]->AlleenLezen());
    EXPECT_TRUE(D.Grids[1]->AlleenLezen());
    Klik(D.Boxen[0]);
    EXPECT_FALSE(D.btnVerdeel->isEnabled());
}

TEST_F(VerdeelTest, ABowlWithItsMinimumAtShares300And700IsFoundExactly) {
    // Two allowed items; the tax is 1000 plus the squared distance of each share from its minimum.
    Totaal = [](const std::array<Int32, 6>& S) { return 1000 + Kom(S[0], 300) + Kom(S[1], 700); };
    TfrmVerdeel& D = Toon();
    Klik(D.Boxen[0]);
    Klik(D.Boxen[1]);
    Gewijzigd = false;
    Klik(D.btnVerdeel);
    EXPECT_EQ(Beste()[0], 300);
    EXPECT_EQ(Beste()[1], 700);
    EXPECT_EQ(D.BesteTotaal, 1000);
    EXPECT_EQ(AlgemeneCode(11047), "u");
    EXPECT_TRUE(Gewijzigd);
    EXPECT_FALSE(Optimalisatievlag);
    EXPECT_TRUE(D.btnVerdeel->isVisible());
    EXPECT_FALSE(D.bbStop->isVisible());
    EXPECT_FALSE(D.ProgressBar1->isVisible());
    EXPECT_TRUE(Interactievlag);
}

TEST_F(VerdeelTest, OfTwoEqualTotalsTheFirstStays) {
    Totaal = [](const std::array<Int32, 6>&) { return 5000; };
    TfrmVerdeel& D = Toon();
    Klik(D.Boxen[0]);
    D.BesteTotaal = TfrmVerdeel::Onbekend;
    PersoonsItem(0, 6334) = 250;
    D.Probeer();
    EXPECT_EQ(D.BesteTotaal, 5000);
    EXPECT_EQ(Beste()[0], 250);
    PersoonsItem(0, 6334) = 600;
    D.Probeer();
    EXPECT_EQ(Beste()[0], 250);
}

TEST_F(VerdeelTest, TheCandidateGridGivesStepsByWeightAndOneStepToAWeightZeroItem) {
    TfrmVerdeel& D = Toon();
    for (int i = 0; i < 3; ++i) Klik(D.Boxen[i]);
    // Weights 1000, 500, 0: n = 2, S = 1500, P = 500000, so g = sqrt(c x 4.5) and the steps are
    // round(2g/3), round(g/3) and 1. Position 0 (budget 2000): the first c that brings the product under the
    // budget gives g = 63.86: steps 43, 21, 1 and A = 44 x 22 x 2 = 1936 (the c before: g = 65.52,
    // steps 44, 22: 2070). Position 5 (11200): g = 155.05, steps 103, 52: 104 x 53 x 2 = 11024. Position 10
    // (64000): g = 370.63, steps 247, 124: 248 x 125 x 2 = 62000.
    struct Geval {
        int Positie;
        Int32 Stap0, Stap1;
        long double A;
    };
    for (const Geval& G : {Geval{0, 43, 21, 1936}, Geval{5, 103, 52, 11024}, Geval{10, 247, 124, 62000}}) {
        D.BouwKandidaten(G.Positie, {1000, 500, 0, 0, 0, 0});
        EXPECT_EQ(D.Stappen[0], G.Stap0) << G.Positie;
        EXPECT_EQ(D.Stappen[1], G.Stap1) << G.Positie;
        EXPECT_EQ(D.Stappen[2], 1) << G.Positie;
        EXPECT_EQ(D.ProductA, G.A) << G.Positie;
        EXPECT_LT(D.ProductA, TfrmVerdeel::Budget(G.Positie)) << G.Positie;
        EXPECT_EQ(D.ProgressBar1->maximum(), static_cast<int>(G.A) + 3 * 1001) << G.Positie;
        // The weight-0 item: candidates 0 and 1000.
        EXPECT_EQ(D.Kandidaat[2][0], 0);
        EXPECT_EQ(D.Kandidaat[2][1], 1000);
        EXPECT_EQ(D.Kandidaat[0][G.Stap0], 1000);
    }
    // Position 0, item 1: steps of 1000 / 21 = 47.619..., rounded: 0, 48, 95, 143.
    D.BouwKandidaten(0, {1000, 500, 0, 0, 0, 0});
    EXPECT_EQ(D.Kandidaat[1][1], 48);
    EXPECT_EQ(D.Kandidaat[1][2], 95);
    EXPECT_EQ(D.Kandidaat[1][3], 143);
    // Track-bar position 0, three equal weights: equal steps (11 each), 12^3 + 3 = 1731 below 2000.
    D.BouwKandidaten(0, {7, 7, 7, 0, 0, 0});
    EXPECT_EQ(D.Stappen[0], 11);
    EXPECT_EQ(D.Stappen[1], 11);
    EXPECT_EQ(D.Stappen[2], 11);
    EXPECT_LT(D.ProductA + 3, 2000);
    // Fewer than two items with weight: no exhaustive phase.
    D.BouwKandidaten(5, {1000, 0, 0, 0, 0, 0});
    EXPECT_EQ(D.ProductA, 0);
}

TEST_F(VerdeelTest, StopInTheExhaustivePhaseSkipsTheLinePhaseAndAppliesTheBestSplit) {
    Totaal = [](const std::array<Int32, 6>& S) { return 1000 + Kom(S[0], 300) + Kom(S[1], 700); };
    TfrmVerdeel& D = Toon();
    // Both items carry tax, so the exhaustive phase runs.
    (*Waardetabel)(1, 0, 139) = 100000;
    Klik(D.Boxen[0]);
    Klik(D.Boxen[1]);
    D.TrackBar1->setValue(0);
    int Start = 0;
    BijAanroep = [&](int N) {
        if (D.bbStop->isVisible() && Start == 0) Start = N;
        if (Start && N == Start + 20) QMetaObject::invokeMethod(D.bbStop, "click", Qt::QueuedConnection);
        // A slow recalculation from here on: the click is seen within the next 10 ms.
        if (Start && N > Start + 20) QThread::msleep(1);
    };
    Klik(D.btnVerdeel);
    ASSERT_GT(Start, 0);
    // The stop is seen within a few evaluations; the settle adds three: nowhere near the rest of the
    // exhaustive phase, nor a line phase of 2002.
    EXPECT_LT(Aanroepen - Start, 60);
    EXPECT_LT(D.Evaluaties, D.ProductA);
    EXPECT_EQ(AlgemeneCode(11047), "u");
    EXPECT_EQ(D.BesteTotaal, 1000 + Kom(Beste()[0], 300) + Kom(Beste()[1], 700));
    EXPECT_FALSE(D.bbStop->isVisible());
}

TEST_F(VerdeelTest, AnEvaluationThatFailsRestoresTheDialogAndPassesTheErrorOn) {
    Totaal = [](const std::array<Int32, 6>& S) { return 1000 + Kom(S[0], 300); };
    TfrmVerdeel& D = Toon();
    Klik(D.Boxen[0]);
    const int Voor = Aanroepen;
    BijAanroep = [&](int N) {
        if (N == Voor + 50) throw EVitFouten("Rekenfout");
    };
    AlgemeneCode(11047) = "";
    Klik(D.btnVerdeel);
    ASSERT_EQ(Fouten.size(), 1u);
    EXPECT_EQ(Fouten[0], "Rekenfout");
    EXPECT_FALSE(Optimalisatievlag);
    EXPECT_TRUE(Interactievlag);
    EXPECT_TRUE(D.btnVerdeel->isVisible());
    EXPECT_TRUE(D.btnVerdeel->isEnabled());
    EXPECT_FALSE(D.bbStop->isVisible());
    EXPECT_FALSE(D.ProgressBar1->isVisible());
    EXPECT_EQ(vq::cursor(), vq::Cursor::Default);
    EXPECT_EQ(AlgemeneCode(11047), "");
    EXPECT_FALSE(D.Zoekt);
}

TEST_F(VerdeelTest, DuringARunASecondClickACloseAndTheAutosaveWaitAndTheDialogClosesAfterIt) {
    Totaal = [](const std::array<Int32, 6>& S) { return 1000 + Kom(S[0], 300); };
    VulPosten();
    Zel->SetAutomatischOpslaan(true);
    HuidigBestand = MaakAangifte("aangiften", "lopend");
    int Runs = 0;
    int PogingenTijdensRun = 0, OpgeslagenTijdensRun = 0;
    bool Gesloten = false;
    TfrmVerdeel* Open = nullptr;
    BijModaal([&](QWidget* W) {
        auto* D = dynamic_cast<TfrmVerdeel*>(W);
        if (!D) return false;
        Open = D;
        // On a busy machine the modal run may be found before the dialog's first show has been processed:
        // a click then lands nowhere.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(D));
        vq::processMessages();
        Klik(D->Boxen[0]);
        if (!D->btnVerdeel->isEnabled()) {
            ADD_FAILURE() << "Optimaliseer stayed disabled";
            D->close();
            return true;
        }
        int Start = 0;
        BijAanroep = [&, D](int N) {
            if (!D->Zoekt) return;
            if (Start == 0) {
                Start = N;
                ++Runs;
            }
            if (N == Start + 10) {
                Gewijzigd = true;
                // A second start, a close request and the autosave message, all while the run is on.
                D->btnVerdeelClick();
                D->close();
                vq::postMessage(Zel.get(), vq::msg::Autosave);
            }
            // Slow from here on, so that the messages are processed well inside the run.
            if (N > Start + 10 && N < Start + 40) QThread::msleep(1);
            PogingenTijdensRun = H().Pogingen;
            OpgeslagenTijdensRun = H().Opgeslagen;
        };
        QObject::connect(D, &QObject::destroyed, [&] { Gesloten = true; });
        Klik(D->btnVerdeel);
        return true;
    });
    TVitDlgForm* Dialoog = nullptr;
    const int Resultaat = Zel->DoeModaleDialoog(Dialoog, DlgKlasse<TfrmVerdeel>());
    vq::processMessages();
    // The window frame's close ends the modal run as Cancel, once the run is over.
    EXPECT_EQ(Resultaat, mrCancel);
    EXPECT_NE(Open, nullptr);
    EXPECT_EQ(Runs, 1);
    EXPECT_GE(PogingenTijdensRun, 1);
    EXPECT_EQ(OpgeslagenTijdensRun, 0);
    EXPECT_TRUE(Gesloten);
    EXPECT_EQ(Zel->AutomatischOpslaanVastgehouden, 0);
    EXPECT_EQ(AlgemeneCode(11047), "u");
    HuidigBestand.clear();
}

TEST_F(VerdeelTest, ARoundingMarginOutsideZeroToThreeBecomesThree) {
    for (const char* Waarde : {"7", "", "x"}) {
        AlgemeneCode(11040) = Waarde;
        TfrmVerdeel& D = Toon();
        EXPECT_EQ(AlgemeneCode(11040), "3") << Waarde;
        Dlg.reset();
        (void)D;
    }
    AlgemeneCode(11040) = "1";
    Toon();
    EXPECT_EQ(AlgemeneCode(11040), "1");
}

TEST_F(VerdeelTest, SharesOutsideTheRangeAndHugeItemsCrashNothing) {
    (*Waardetabel)(1, 0, 139) = 2147483000;
    (*Waardetabel)(1, 1, 139) = 2147483000;
    (*Waardetabel)(1, 0, 193) = 2147483000;
    (*Waardetabel)(1, 1, 193) = 2147483000;
    (*Waardetabel)(1, 0, 583) = -2147483000;
    (*Waardetabel)(1, 1, 583) = -2147483000;
    const auto G = TfrmVerdeel::Gewichten();
    EXPECT_GT(G[1], 0);
    EXPECT_EQ(G[5], 4294966000.0L);
    // Shares outside 0..1000 read from a file take part in no split: the split is limited to the item.
    VulPosten();
    AlgemeneCode(11041) = "j";
    PersoonsItem(0, 6334) = 5000;
    PasVerdelingToe();
    EXPECT_LE(PersoonsItem(0, 6344), 1000);
    PersoonsItem(0, 6334) = -20;
    PasVerdelingToe();
    EXPECT_GE(PersoonsItem(0, 6344), 0);
}

#include "calculation/RekenAllesDoor.h"
#include "returndata/Persoonsgegevens.h"

namespace {

// The optimiser with the recalculation the program registers, on a couple married all year: wages 60000
// and 20000, savings 200000 and 40000, so a box-3 base of 240000 - 2 x 30846 = 178308, all with the filer.
// Its yield in brackets 1 and 2 costs 1715 tax; split so that both bases reach bracket 1's end (72797),
// the two yields cost 2 x 595 = 1190 at share 500, the lowest level up to a euro of rounding.
struct VerdeelAangifteTest : VerdeelTest {
    void SetUp() override {
        VerdeelTest::SetUp();
        VerdeelHerberekening() = Oud;
        if (KaartAantal == 0) MaakKaartenbak();
        LeegKaartenbak();
        KaartVulteller = 1;
        AlgemeneCode(11036) = "1";
        PersoonsTekst(0, 10027) = "01011970";
        PersoonsTekst(1, 10027) = "01011972";
        Kaart("0110.00", "A", 3, 60000);
        Kaart("0110.00", "E", 3, 20000);
        Kaart("3010.00", "A", 2, 200000);
        Kaart("3010.00", "E", 2, 40000);
        RekenAllesDoor();
    }
    static void Kaart(const char* Code, const char* Letter, int Slot, Int32 Bedrag) {
        TKaartPositie& Pos = KaartOp(KaartVulteller++);
        Pos.Status = KaartInGebruik;
        Pos.Kaart.KaartCode = Code;
        Pos.Kaart.Persoonsletter = Letter;
        Pos.Kaart.Omschrijving = "Werkgever";
        Pos.Kaart.Bedrag[static_cast<std::size_t>(Slot)] = Bedrag;
    }
    static Int32 Totaal() { return (*Waardetabel)(1, 2, 659) + (*Waardetabel)(1, 2, 593); }
};

}  // namespace

TEST_F(VerdeelAangifteTest, TheRegisteredRecalculationLetsTheOptimiserFindALowerSplitAndStoreIt) {
    ASSERT_EQ((*Waardetabel)(1, 2, 279), 178308);
    ASSERT_EQ((*Waardetabel)(1, 0, 621), 1715);
    const Int32 Alles = Totaal();
    Dlg = CreeerForm<TfrmVerdeel>(Zel.get());
    Dlg->show();
    vq::processMessages();
    TfrmVerdeel& D = *Dlg;
    Klik(D.Boxen[4]);
    ASSERT_EQ(AlgemeneCode(11045), "j");
    Gewijzigd = false;
    Klik(D.btnVerdeel);
    EXPECT_EQ(AlgemeneCode(11047), "u");
    EXPECT_TRUE(Gewijzigd);
    EXPECT_LT(D.BesteTotaal, Alles);
    EXPECT_GE(D.BesteTotaal, Alles - 527);
    EXPECT_LE(D.BesteTotaal, Alles - 524);
    // The best share stored with the return puts both bases at or past bracket 1's end:
    // 72797 / 178308 = 408.3 per mille, 105511 / 178308 = 591.7.
    const Int32 Deel = PersoonsItem(1, 6338);
    EXPECT_GE(Deel, 409);
    EXPECT_LE(Deel, 591);
    EXPECT_EQ(Totaal(), D.BesteTotaal);
    EXPECT_EQ(PersoonsItem(0, 6327), (*Waardetabel)(1, 1, 279));
    // Closing leaves the split in the return: the full recalculation gives the same total.
    Klik(D.bbTerug);
    RekenAllesDoor();
    EXPECT_EQ(Totaal(), D.BesteTotaal);
}
