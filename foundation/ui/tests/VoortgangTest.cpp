/*
 * Drives the progress window and the busy window through their free functions and reads the
 * outcome from the live widgets. There is one window of each sort, reached through
 * frmShowVoortGang() and frmBezigMet(), which give null once it is closed. That state outlives a
 * test, so the fixture registers the Qt windows before each one and closes and unregisters them
 * afterwards.
 */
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
    // The second call works on the window that is still open: 100000 comes down to 65534, and the
    // stop button appears with the last argument.
    InitVoortgang("Inpakken", 100000, true);
    EXPECT_EQ(frmShowVoortGang()->ProgressBar1->maximum(), 65534);
    EXPECT_TRUE(frmShowVoortGang()->bbStop->isVisibleTo(frmShowVoortGang()));
}

TEST_F(Voortgang, ZeroStepsOnAndPositionsStayInRange) {
    InitVoortgang("Bezig", 10, false);
    // A position of 0 means one step further, so three calls bring the bar from 0 to 3.
    for (int i = 0; i < 3; ++i) ZetVoortgang(0);
    EXPECT_EQ(frmShowVoortGang()->ProgressBar1->value(), 3);
    // 50 lies past the maximum of 10 and is held there.
    ZetVoortgang(50);
    EXPECT_EQ(frmShowVoortGang()->ProgressBar1->value(), 10);
}

TEST_F(Voortgang, ASetAfterCloseReopensWithTheLastTextAndPosition) {
    InitVoortgang("Verzenden aangifte", 10, true);
    ZetVoortgang(4);
    SluitVoortgang();
    EXPECT_EQ(frmShowVoortGang(), nullptr);
    // Here the 0 only reopens the window at the remembered position 4; if it also counted as a
    // step, the bar would stand at 5.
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
    // The width also goes back: after the wide text an empty one returns the window to its minimum
    // of 224.
    InitVoortgang("", 5, false);
    EXPECT_EQ(frmShowVoortGang()->width(), 224);
}

TEST_F(Voortgang, TheStopButtonCallsTheHandler) {
    InitVoortgang("Inpakken", 5, true);
    int gestopt = 0;
    ZetStopHandler([&] { ++gestopt; });
    // click() runs the connected handler before it returns, so the count can be read at once.
    frmShowVoortGang()->bbStop->click();
    EXPECT_EQ(gestopt, 1);
}

TEST_F(Voortgang, NoWindowWhileAModalDialogRuns) {
    vq::Form modaal;
    // Both start as true, so the test also fails when the callback never runs.
    bool voortgang = true, bezig = true;
    // Has to be registered before showModal(), which does not return until the callback sets a
    // modal result. The two windows are asked for while the dialog runs, and neither may appear.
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
    // Starting the progress closes the busy window by itself, without a call to SluitBezigMet.
    InitVoortgang("Verder", 3, false);
    EXPECT_EQ(frmBezigMet(), nullptr);
}

// Work the user can only wait for or stop: its window holds the other windows (input goes to it alone), its stop
// button says "Annuleren" and so does Escape, and closing it asks the work to stop, which then closes it. The
// next plain progress window is as ever.
TEST_F(Voortgang, AWaitingWindowHoldsTheOtherWindowsAndItsButtonCancels) {
    InitWachtVoortgang("Controleren", 300, "Annuleren");
    TfrmShowVoortGang* w = frmShowVoortGang();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(w->windowModality(), Qt::ApplicationModal);
    EXPECT_EQ(w->bbStop->text(), "Annuleren");
    EXPECT_TRUE(w->bbStop->isVisibleTo(w));
    EXPECT_EQ(w->ProgressBar1->maximum(), 300);
    int gestopt = 0;
    ZetStopHandler([&] { ++gestopt; });
    w->bbStop->click();
    EXPECT_EQ(gestopt, 1);
    // close() gives false because the window refuses: it calls the stop handler a second time and
    // stays until the work calls SluitVoortgang.
    EXPECT_FALSE(w->close());
    EXPECT_EQ(gestopt, 2);
    EXPECT_TRUE(w->isVisible());
    // After a close the window comes back as it was.
    SluitVoortgang();
    ZetVoortgang(0);
    ASSERT_NE(frmShowVoortGang(), nullptr);
    EXPECT_EQ(frmShowVoortGang()->windowModality(), Qt::ApplicationModal);
    EXPECT_EQ(frmShowVoortGang()->bbStop->text(), "Annuleren");
    SluitVoortgang();
    // A plain start has to undo the waiting style: not modal, the button reads "Stop" again, and
    // close() is accepted.
    InitVoortgang("Inpakken", 5, true);
    ASSERT_NE(frmShowVoortGang(), nullptr);
    EXPECT_EQ(frmShowVoortGang()->windowModality(), Qt::NonModal);
    EXPECT_EQ(frmShowVoortGang()->bbStop->text(), "Stop");
    EXPECT_TRUE(frmShowVoortGang()->close());
}

}  // namespace
