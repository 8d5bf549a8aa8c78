/*
 * Runs the tax plan dialog on a made-up indication and follows the amounts from IndPersoon through
 * Belastingplantoestand() to the cells and labels. The first show copies the indication into the
 * input; each later entry is typed into a cell and checked in the results. Both globals are shared
 * with other code, so the fixture saves or clears them around every test.
 */
#include "tools/qt/DlgBelastingplan20192020.h"

#include "framework/VitLabel.h"
#include "returndata/VolgendJaarData.h"
#include "tools/qt/tests/CalculatorHulp.h"

namespace {

struct BelastingplanDialoogTest : CalculatorTest {
    TIndPersoon Oud{};
    void SetUp() override {
        CalculatorTest::SetUp();
        // Kept aside because the tests overwrite IndPersoon; TearDown puts this copy back.
        Oud = IndPersoon;
        IndPersoon = {};
        Belastingplantoestand() = {};
    }
    void TearDown() override {
        CalculatorTest::TearDown();
        IndPersoon = Oud;
        Belastingplantoestand() = {};
    }
};

}  // namespace

TEST_F(BelastingplanDialoogTest, TheFirstShowTakesTheIndicationAndTheYearsFollowTheInputs) {
    // Income from work 30,000 with travel deduction 500 and provisions 1,000: box-1 income 28,500.
    IndPersoon[0][29] = 30000;
    IndPersoon[0][21] = 500;
    IndPersoon[0][37] = 1000;
    // Elements 40, 36 and 55 must come back below as Ewf, Hypotheekrente and
    // PersoonsgebondenAftrek.
    IndPersoon[0][40] = 1200;
    IndPersoon[0][36] = 3000;
    IndPersoon[0][55] = 400;
    Belastingplantoestand().Invoer.WOZwaarde = 999999;  // an earlier opening's value
    Gewijzigd = false;
    Draai<TfBelastingPlan2019>([&](TfBelastingPlan2019& D) {
        EXPECT_EQ(vq::ansi(D.windowTitle()), "Belastingplan 2019 / 2020");
        const TBelastingplanInvoer& I = Belastingplantoestand().Invoer;
        EXPECT_EQ(I.Inkomenbox1, 28500);
        EXPECT_EQ(I.WOZwaarde, 0);
        EXPECT_EQ(I.Ewf, 1200);
        EXPECT_EQ(I.Hypotheekrente, 3000);
        EXPECT_EQ(I.PersoonsgebondenAftrek, 400);
        EXPECT_EQ(Cel(D.kgEwf), "1.200");
        // 28,500 - 400 - (3,000 - 1,200) = 26,300 in every year.
        EXPECT_EQ(Belastingplantoestand().Uitkomst.InkomenBox1[0], 26300);
        EXPECT_EQ(Belastingplantoestand().Uitkomst.InkomenBox1[4], 26300);
        // 2019 at 30,000 without home or deductions: 1,834 + 1,004 + premiums 8,295.
        Vul(D.kgInkomenbox1, "30000");
        // The three amounts taken from the indication must go to zero before the tax is checked:
        // with them still in, the income would be 30,000 - 400 - (3,000 - 1,200) = 27,800 instead
        // of 30,000.
        Vul(D.kgEwf, "0");
        Vul(D.kgHypotheekrente, "0");
        Vul(D.kgPersoonsgebondenAftrek, "0");
        EXPECT_EQ(Belastingplantoestand().Uitkomst.BelastingBox1Puur[0], 11133);
        EXPECT_EQ(vq::ansi(D.clBelastingBox1Puur[0]->text()).find("11.133") != std::string::npos, true)
            << vq::ansi(D.clBelastingBox1Puur[0]->text());
        // A WOZ value of 260,000: 1,690 in 2019, added for 0.033333 of itself: 56.
        Vul(D.kgWOZwaarde, "260000");
        EXPECT_EQ(Belastingplantoestand().Uitkomst.InkomenBox1[0], 30056);
    });
    EXPECT_FALSE(Gewijzigd);
}

TEST_F(BelastingplanDialoogTest, TheModifiedFlagIsPutBack) {
    // Starts from true, the counterpart of the test above: an entry in the dialog may neither set
    // nor clear the flag for good.
    Gewijzigd = true;
    Draai<TfBelastingPlan2019>([&](TfBelastingPlan2019& D) { Vul(D.kgWOZwaarde, "100000"); });
    EXPECT_TRUE(Gewijzigd);
    Gewijzigd = false;
}
