/*
 * Exercises the box-3 planner: typed amounts, the year and partner switches, the optimiser,
 * filling from the return, and the overflow message. Each entry goes through a grid cell, and the
 * outcome is read back both from the shared Box3Invoer() and from the result grids and labels. An
 * opening clears the amounts and the share but keeps the partner answer, so the fixture resets
 * that input around every test. Checks on visibility, focus and cell text sit inside the lambda
 * because they need the running dialog.
 */
#include "tools/qt/DlgPlanBox3.h"

#include <QLineEdit>
#include <QPushButton>

#include "calculation/Rekentabbladen.h"
#include "framework/VitLabel.h"
#include "returndata/AangifteTabellen.h"
#include "tools/Box3Rechtsherstel.h"
#include "tools/qt/tests/CalculatorHulp.h"

namespace {

struct PlanBox3DialoogTest : CalculatorTest {
    void SetUp() override {
        CalculatorTest::SetUp();
        Box3Invoer() = {};
        // Set explicitly because an opening keeps the answer it finds; the tests that start
        // without a partner depend on it.
        Box3Invoer().MetPartner = "n";
    }
    void TearDown() override {
        CalculatorTest::TearDown();
        Box3Invoer() = {};
    }
    // Stops at the first widget that differs; an empty list counts as a match. Qt reports a widget
    // as visible only when its parents are too, so this has a meaning only while the dialog is
    // shown.
    static bool AllemaalZichtbaar(const std::vector<QWidget*>& W, bool Zichtbaar) {
        for (QWidget* X : W)
            if (X->isVisible() != Zichtbaar) return false;
        return true;
    }
};

}  // namespace

TEST_F(PlanBox3DialoogTest, TheWorkedExampleOf2020AndTheYearsLabels) {
    // An earlier opening's amounts are cleared; the partner answer stays.
    Box3Invoer().Spaargeld = 5;
    // A year other than 2020, so that the check inside the dialog proves the opening sets the year
    // itself.
    Box3Invoer().Jaar = 2018;
    Gewijzigd = false;
    Draai<TfPlanBox3>([&](TfPlanBox3& D) {
        EXPECT_EQ(Box3Invoer().Spaargeld, 0);
        EXPECT_EQ(Box3Invoer().Jaar, 2020);
        EXPECT_EQ(Box3Invoer().MetPartner, "n");
        Vul(D.kgSpaargeld, "100000");
        // Grondslag 100,000, 69,154 after the exemption, yield 1,236, tax 370; savings variant 8; refund 362.
        EXPECT_EQ(Cel(D.kgHuidig, 0), "100.000");
        EXPECT_EQ(Cel(D.kgHuidig, 1), "69.154");
        EXPECT_EQ(Cel(D.kgHuidig, 2), "1.236");
        // 30 % of 1,236 is 370.80, shown without the cents as 370.
        EXPECT_EQ(Cel(D.kgHuidig, 3), "370");
        // What remains after the refund is 370 - 362 = 8, the amount the next two checks expect in
        // the input and in its cell.
        EXPECT_EQ(Cel(D.kgRechtsherstel), "362");
        EXPECT_EQ(Box3Invoer().EindBelasting, 8);
        EXPECT_EQ(Cel(D.kgEindBelasting), "8");
        EXPECT_EQ(D.kgHuidig->Kol(0).KopRegel(), "2020");
        EXPECT_EQ(D.NewLabel6->Caption(), "Vaste vermogensmix 2020");
        EXPECT_EQ(D.NewLabel15->Caption(), "Rendement spaargeld  0,04%");
        EXPECT_EQ(D.NewLabel18->Caption(), "Rendement overig bezit  5,28%");
        EXPECT_EQ(D.NewLabel19->Caption(), "Rendement schulden  2,74%");
        EXPECT_EQ(D.NewLabel3->Caption(), "Belasting 30%");
        EXPECT_TRUE(AllemaalZichtbaar(D.ZonderPartnerZichtbaar(), true));
        EXPECT_TRUE(AllemaalZichtbaar(D.MetPartnerZichtbaar(), false));
        // Another year: the results of that year, 31 % from 2021.
        Vul(D.kgJaar, "2021");
        EXPECT_EQ(D.kgHuidig->Kol(0).KopRegel(), "2021");
        EXPECT_EQ(D.NewLabel11->Caption(), "Rechtsherstel 2021");
        EXPECT_EQ(D.NewLabel4->Caption(), "Belasting 31%");
        // 100,000 less 50,000.
        EXPECT_EQ(Cel(D.kgHuidig, 1), "50.000");
        // Compared with the year's own record instead of a fixed figure: the final tax is that
        // year's tax less its refund.
        EXPECT_EQ(Box3Invoer().EindBelasting,
                  Box3Jaargegevens(2021).Belasting - Box3Jaargegevens(2021).Rechtsherstel);
    });
    EXPECT_FALSE(Gewijzigd);
}

TEST_F(PlanBox3DialoogTest, WithAPartnerTheOptimiserFindsTheLowestShare) {
    Gewijzigd = true;
    Draai<TfPlanBox3>([&](TfPlanBox3& D) {
        // The answer swaps the two groups of widgets, the reverse of the situation checked in the
        // test above.
        Vul(D.kgMetPartner, "j");
        EXPECT_TRUE(AllemaalZichtbaar(D.MetPartnerZichtbaar(), true));
        EXPECT_TRUE(AllemaalZichtbaar(D.ZonderPartnerZichtbaar(), false));
        Vul(D.kgSpaargeld, "1000000");
        // Undivided the savings variant leaves 112; from a share of 0.36 % it leaves 111.
        EXPECT_EQ(Box3Invoer().EindBelasting, 112);
        // The optimiser writes the share it finds into the input and recalculates, so the final
        // tax and its cell must follow without another entry.
        Klik(D.ebOptimaliseer);
        EXPECT_NEAR(static_cast<double>(Box3Invoer().PercNaarPartner), 0.36, 0.001);
        EXPECT_EQ(Box3Invoer().EindBelasting, 111);
        EXPECT_EQ(Cel(D.kgEindBelasting), "111");
    });
    EXPECT_TRUE(Gewijzigd);
    Gewijzigd = false;
    // The partner answer stays for the next opening.
    Draai<TfPlanBox3>([&](TfPlanBox3& D) {
        EXPECT_EQ(Box3Invoer().MetPartner, "j");
        // Unlike the partner answer, the share found by the optimiser does not survive a new
        // opening.
        EXPECT_EQ(Box3Invoer().PercNaarPartner, 0);
        EXPECT_TRUE(D.ebOptimaliseer->isVisible());
    });
}

TEST_F(PlanBox3DialoogTest, TheColoursOfTheSchemeLetter) {
    // The letter belongs to the main form and is set before the dialog runs; the window and its
    // button panel each have their own colour in the scheme.
    H->KleurSchema = 'C';
    Draai<TfPlanBox3>([&](TfPlanBox3& D) {
        EXPECT_EQ(D.palette().color(QPalette::Window), QColor(240, 240, 224));
        EXPECT_EQ(D.pnlKnop->palette().color(QPalette::Window), QColor(112, 128, 112));
    });
}

TEST_F(PlanBox3DialoogTest, OphalenUitAangifteFillsTheInputsFromTheFirstComputation) {
    // A couple assessed jointly, as the recalculation leaves it: the first tab "Samen" in variant 1.
    MaakAangifteWaarden();
    WisAangifteWaarden();
    PartnerAanwezig = 2;
    BerekeningsVariant = {1, 1};
    // Runs after the partner and variant globals are set, and once more at the end of the test
    // when they are back at zero, so that the tabs agree with them.
    BepaalRekentabbladen();
    (*Waardetabel)(1, 2, 229) = 80000;
    (*Waardetabel)(1, 2, 231) = 20000;
    (*Waardetabel)(1, 0, 279) = 60000;
    (*Waardetabel)(1, 1, 279) = 20000;
    Draai<TfPlanBox3>([&](TfPlanBox3& D) {
        // The fixture's answer "n" still holds here; the click below turns it into "j" and brings
        // the button up.
        EXPECT_FALSE(D.ebOptimaliseer->isVisible());
        Klik(D.ebOphalenAangever);
        EXPECT_EQ(Box3Invoer().MetPartner, "j");
        EXPECT_EQ(Cel(D.kgSpaargeld), "80.000");
        EXPECT_EQ(Cel(D.kgOverigBezit), "20.000");
        EXPECT_EQ(Cel(D.kgBedragNaarPartner), "20.000");
        // The partner's 20,000 out of 60,000 + 20,000 is 25 %.
        EXPECT_NEAR(static_cast<double>(Box3Invoer().PercNaarPartner), 25.0, 1e-12);
        EXPECT_TRUE(D.ebOptimaliseer->isVisible());
        EXPECT_EQ(Box3Invoer().EindBelasting,
                  Box3Jaargegevens(2020).Belasting - Box3Jaargegevens(2020).Rechtsherstel);
    });
    // The fixture resets only the box-3 input, so the return's globals are put back here. A failed
    // EXPECT does not leave the test, so these lines are still reached.
    WisAangifteWaarden();
    PartnerAanwezig = 0;
    BerekeningsVariant = {0, 0};
    BepaalRekentabbladen();
}

TEST_F(PlanBox3DialoogTest, AnAmountNearTheLimitGivesTheOverflowMessageInsteadOfAWrappedFigure) {
    Draai<TfPlanBox3>([&](TfPlanBox3& D) {
        // The largest signed 32-bit value is accepted as long as it stands alone; adding 1 to it
        // gives 2,147,483,648, which no longer fits.
        Vul(D.kgSpaargeld, "2147483647");
        EXPECT_EQ(Box3Invoer().Spaargeld, 2147483647);
        // Emptied so that the count below covers only the messages of the next entry.
        Meldingen.clear();
        // Savings plus other assets leave 32 bits.
        Vul(D.kgOverigBezit, "1");
        EXPECT_EQ(Meldingen.size(), 1u);
        // The count above is an EXPECT, which lets the test go on, so the first message is read
        // only if there is one.
        if (!Meldingen.empty()) {
            EXPECT_EQ(Meldingen[0].Tekst, "Er is een rekenfout opgetreden doordat een eind- \n\rof tussenresultaat groter is "
                                          "dan toegestaan.\n\rVoer een kleiner getal in.");
        }
        EXPECT_EQ(Box3Invoer().OverigBezit, 0);
        // The refused amount is back at zero and the cell keeps the focus, although Vul ended with
        // Tab.
        EXPECT_EQ(QApplication::focusWidget(), D.kgOverigBezit->InplaceEditor());
        // A smaller amount is taken; the dialog may close again.
        Vul(D.kgOverigBezit, "0");
        Vul(D.kgSpaargeld, "100000");
        EXPECT_EQ(Box3Invoer().EindBelasting, 8);
    });
}

// The result grids take no input: their first rows show the figures, with no empty editor over them.
TEST_F(PlanBox3DialoogTest, TheResultGridsShowTheirFirstRow) {
    Draai<TfPlanBox3>([&](TfPlanBox3& D) {
        Vul(D.kgSpaargeld, "100000");
        // findChildren also searches nested widgets; a grid may own an editor, but none may be
        // showing.
        for (TKolomGrid* G : {D.kgHuidig, D.kgRendementsPerc, D.kgSpaarvariantResult, D.kgResultaat,
                              D.kgRechtsherstel, D.kgEindBelasting})
            for (QLineEdit* E : G->findChildren<QLineEdit*>()) EXPECT_FALSE(E->isVisible()) << vq::ansi(G->objectName());
    });
}
