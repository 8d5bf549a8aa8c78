/*
 * Checks the annuity calculator by typing into its grids while it runs modally, then comparing
 * both the computed state and the text on screen. Input and results live in Annuiteittoestand(),
 * which outlasts the dialog, so the fixture empties it before and after each test. Draai queues
 * the checks first and returns once the dialog has closed.
 */
#include "tools/qt/DlgAnnuiteit.h"

#include "framework/VitLabel.h"
#include "tools/Annuiteitberekening.h"
#include "tools/qt/tests/CalculatorHulp.h"

namespace {

struct AnnuiteitDialoogTest : CalculatorTest {
    void SetUp() override {
        CalculatorTest::SetUp();
        Annuiteittoestand() = {};
    }
    void TearDown() override {
        CalculatorTest::TearDown();
        Annuiteittoestand() = {};
    }
};

}  // namespace

TEST_F(AnnuiteitDialoogTest, TwoHundredThousandAt650PercentOverThirtyYears) {
    Gewijzigd = false;
    Draai<TfAnnuiteit>([&](TfAnnuiteit& D) {
        EXPECT_EQ(vq::ansi(D.windowTitle()), "Annu\xEFteitenberekening");
        Vul(D.kgStartDatum, "01012020");
        Vul(D.kgLening, "200000");
        Vul(D.kgRentepercentage, "6,50");
        Vul(D.kgBerekeningsjaar, "2025");
        // P i / (1 - (1 + i)^-360) with i = 0.065 / 12: 1,264.14.
        EXPECT_NEAR(static_cast<double>(Annuiteittoestand().Annuiteit), 1264.14, 0.005);
        // The state holds a plain number, compared to within half a cent; the label must show it
        // in Dutch notation, with a point for thousands and a comma for decimals.
        EXPECT_EQ(vq::ansi(D.clAnnuiteit->text()).find("1.264,14") != std::string::npos, true)
            << vq::ansi(D.clAnnuiteit->text());
        EXPECT_EQ(D.lblAflossingInJaar->Caption(), "Vereiste aflossing in 2025");
        EXPECT_EQ(D.lblAflossingTmJaar->Caption(), "Vereiste totale aflossing eind 2025");
        EXPECT_EQ(D.lblMaxHypotheekschuld->Caption(), "Maximale hypotheekschuld eind 2025");
        // With a start in January 2020 the total up to the end of 2025 spans several years, so it
        // must exceed the repayment of 2025 alone.
        EXPECT_GT(Annuiteittoestand().AflossingTmJaar, Annuiteittoestand().AflossingInJaar);
    });
    // The modified flag is back as it was; the values stay for the next opening.
    EXPECT_FALSE(Gewijzigd);
    // Nothing is typed in this second run, so the loan and the year in the caption can only come
    // from the state the first run left.
    Draai<TfAnnuiteit>([&](TfAnnuiteit& D) {
        EXPECT_EQ(Annuiteittoestand().Hypotheekschuld, 200000);
        EXPECT_EQ(D.lblAflossingInJaar->Caption(), "Vereiste aflossing in 2025");
    });
}

TEST_F(AnnuiteitDialoogTest, TheCaptionsNameTheYearFrom2013) {
    // The captions of a calculation year before 2013 (only a program value can hold one: the cell refuses it).
    Annuiteittoestand().Berekeningsjaar = 2012;
    Draai<TfAnnuiteit>([&](TfAnnuiteit& D) {
        EXPECT_EQ(D.lblAflossingInJaar->Caption(), "Vereiste aflossing in genoemd jaar");
        EXPECT_EQ(D.lblAflossingTmJaar->Caption(), "Vereiste totale aflossing eind jaar");
        EXPECT_EQ(D.lblMaxHypotheekschuld->Caption(), "Maximale hypotheekschuld eind jaar");
        Vul(D.kgBerekeningsjaar, "2025");
        EXPECT_EQ(D.lblAflossingInJaar->Caption(), "Vereiste aflossing in 2025");
    });
}
