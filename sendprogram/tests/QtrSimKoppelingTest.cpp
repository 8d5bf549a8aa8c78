// The program's own link loads the installed stand-in library and shows its window.
#include <gtest/gtest.h>

#include <QApplication>
#include <QWidget>

#include "foundation/tests/Omgeving.h"
#include "sending/QtrFormDLL.h"
#include "sending/QtrOpslaggebieden.h"
#include "sendprogram/QtrSimProgramma.h"
#include "sendprogram/tests/QtrSimPaden.h"

namespace {

// Finds the window by title, as the program's link does not hand it out; nullptr once it is
// deleted.
QWidget* koppelingVenster() {
    for (QWidget* W : QApplication::topLevelWidgets())
        if (W->windowTitle() == "Quatrellon (simulatie)") return W;
    return nullptr;
}

struct QtrSimKoppelingTest : omgeving::Omgeving {};

TEST_F(QtrSimKoppelingTest, TheProgramsLinkShowsTheStandInsWindow) {
    AnsiString Melding;
    ASSERT_TRUE(QtrSimInstalleer(pad("qtr/prog"), pad("qtr/data"), qtrsimtest::Programma(), Melding)) << Melding;
    // The settings name both areas: the program folder, where the link finds the library, and the
    // data folder. They must be written before the link loads.
    schrijf(lokaal(), "[Bapi]\r\nBapi_DIR=" + std::string(pad("qtr/data")) +
                          "\r\nBapi_DIR_PROG=" + std::string(pad("qtr/prog")) + "\r\n");
    TQtrFormBibliotheek Q;
    // On failure the last message shown to the user is printed as the reason.
    ASSERT_TRUE(Q.LaadQTRModuleDll()) << (getoond.empty() ? "" : getoond.back());
    // The version the stand-in installs is not reported as outdated.
    EXPECT_EQ(Q.GeefVersie(), 13.0L);
    Q.ToonQTR();
    QWidget* Venster = koppelingVenster();
    ASSERT_TRUE(Venster);
    EXPECT_TRUE(Venster->isVisible());
    Q.SluitQTR();
    EXPECT_FALSE(koppelingVenster());
    // Checked last, so it covers loading, showing and closing: none of them put up a message.
    EXPECT_TRUE(getoond.empty());
}

}  // namespace
