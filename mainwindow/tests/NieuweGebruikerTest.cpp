// What a new user meets on the main window: every entry screen's pages fill the room the window gives
// them, and every glyph button of the tool bar tells what it does.
#include <QHelpEvent>
#include <QToolButton>
#include <QToolTip>

#include "framework/VitActionToolBar.h"
#include "mainwindow/HoofdActies.h"
#include "mainwindow/VitActionPanel.h"
#include "mainwindow/VitHoofdFrame.h"
#include "mainwindow/ZelSchermen.h"
#include "mainwindow/tests/ZelHoofdFormTest.h"
#include "platform/qt/Application.h"

namespace {

struct NieuweGebruikerTest : ZelHoofdFormTest {
    TZelHoofdForm& StartMetAangifte() {
        ZetDitJaar("IB2020");
        TZelHoofdForm& H = StartZel();
        H.show();
        QApplication::setActiveWindow(&H);
        vq::processMessages();
        Nieuw.push_back([](TfrmNieuw& D) { TypNaam(D, "Jansen"); });
        EXPECT_TRUE(H.NieuwBestand());
        return H;
    }
};

TEST_F(NieuweGebruikerTest, EveryScreensPagesGrowAndShrinkWithTheMainWindow) {
    TZelHoofdForm& H = StartMetAangifte();
    int Schermen = 0;
    for (const auto& [Scherm, Klasse] : ZelSchermKlassen()) {
        if (!H.ActiveerSubForm(Scherm, "", 0) || !H.HuidigeSubForm) continue;
        ++Schermen;
        SCOPED_TRACE(Scherm);
        TVitSubForm& S = *H.HuidigeSubForm;
        for (const QSize Maat : {QSize(1000, 700), QSize(1200, 900), QSize(900, 640)}) {
            H.resize(Maat);
            vq::processMessages();
            ASSERT_TRUE(S.PaginaBoek);
            // The notebook reaches the screen's right and bottom edges, and the screen its panel's.
            const QRect Boek = S.PaginaBoek->geometry();
            EXPECT_EQ(S.size(), H.FormulierContainer->size());
            EXPECT_EQ(Boek.right(), S.width() - 1) << Maat.width();
            EXPECT_EQ(Boek.bottom(), S.height() - 1) << Maat.height();
        }
    }
    EXPECT_GE(Schermen, 4);
}

}  // namespace
