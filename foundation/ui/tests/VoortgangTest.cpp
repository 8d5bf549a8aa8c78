#include "foundation/ui/bbShowVoortGang.h"

#include <gtest/gtest.h>

#include "foundation/ui/bbBezigMetMelding.h"
#include "platform/qt/Application.h"
#include "platform/qt/tests/ModalDriver.h"

namespace {

struct Voortgang : ::testing::Test {
    void SetUp() override { RegistreerQtVoortgangVensters(); }
    void TearDown() override {
        SluitVoortgang();
        SluitBezigMet();
        RegistreerVoortgangVensters(nullptr);
    }
};

TEST_F(Voortgang, TheMaximumIsClampedToOneAndTo65534) {
    InitVoortgang("Inpakken", 0, false);
    ASSERT_NE(frmShowVoortGang(), nullptr);
    EXPECT_EQ(frmShowVoortGang()->ProgressBar1->minimum(), 0);
    EXPECT_EQ(frmShowVoortGang()->ProgressBar1->maximum(), 1);
    InitVoortgang("Inpakken", 100000, true);
    EXPECT_EQ(frmShowVoortGang()->ProgressBar1->maximum(), 65534);
    EXPECT_TRUE(frmShowVoortGang()->bbStop->isVisibleTo(frmShowVoortGang()));
}

TEST_F(Voortgang, ZeroStepsOnAndPositionsStayInRange) {
    InitVoortgang("Bezig", 10, false);
    for (int i = 0; i < 3; ++i) ZetVoortgang(0);
    EXPECT_EQ(frmShowVoortGang()->ProgressBar1->value(), 3);
    ZetVoortgang(50);
    EXPECT_EQ(frmShowVoortGang()->ProgressBar1->value(), 10);
}

TEST_F(Voortgang, ASetAfterCloseReopensWithTheLastTextAndPosition) {
    InitVoortgang("Verzenden aangifte", 10, true);
    ZetVoortgang(4);
    SluitVoortgang();
    EXPECT_EQ(frmShowVoortGang(), nullptr);
    ZetVoortgang(0);
    ASSERT_NE(frmShowVoortGang(), nullptr);
    EXPECT_EQ(frmShowVoortGang()->LMelding->text(), "Verzenden aangifte");
    EXPECT_EQ(frmShowVoortGang()->ProgressBar1->maximum(), 10);
    EXPECT_EQ(frmShowVoortGang()->ProgressBar1->value(), 4);
    EXPECT_TRUE(frmShowVoortGang()->bbStop->isVisibleTo(frmShowVoortGang()));
}

TEST_F(Voortgang, ALongTextWidensAndAShortOneKeepsTheMinimumWidth) {
    InitVoortgang("x", 5, false);
    const int smal = frmShowVoortGang()->width();
    EXPECT_GE(smal, 224);
    InitVoortgang(rt::AnsiString(120, 'W'), 5, false);
    EXPECT_GT(frmShowVoortGang()->width(), smal + 500);
    InitVoortgang("", 5, false);
    EXPECT_EQ(frmShowVoortGang()->width(), 224);
}

TEST_F(Voortgang, TheStopButtonCallsTheHandler) {
    InitVoortgang("Inpakken", 5, true);
    int gestopt = 0;
    ZetStopHandler([&] { ++gestopt; });
    frmShowVoortGang()->bbStop->click();
    EXPECT_EQ(gestopt, 1);
}

TEST_F(Voortgang, NoWindowWhileAModalDialogRuns) {
    vq::Form modaal;
    bool voortgang = true, bezig = true;
    vqtest::onNextModal([&](QWidget* w) {
        InitVoortgang("Bezig", 5, false);
        voortgang = frmShowVoortGang() != nullptr;
        ToonBezigMet("Lezen");
        bezig = frmBezigMet() && frmBezigMet()->isVisible();
        static_cast<vq::Form*>(w)->setModalResult(vq::mr::Ok);
    });
    modaal.showModal();
    EXPECT_FALSE(voortgang);
    EXPECT_FALSE(bezig);
}

TEST_F(Voortgang, TheBusyWindowShowsItsTextAndClosesBeforeProgress) {
    ToonBezigMet("Bezig met lezen van het bestand");
    ASSERT_NE(frmBezigMet(), nullptr);
    EXPECT_TRUE(frmBezigMet()->isVisible());
    EXPECT_EQ(frmBezigMet()->LMelding->text(), "Bezig met lezen van het bestand");
    InitVoortgang("Verder", 3, false);
    EXPECT_EQ(frmBezigMet(), nullptr);
}

}  // namespace
