// The splash and about form: the version text, the credits panel and the ways to close it.
#include <QApplication>
#include <QLabel>
#include <QScreen>
#include <cstdlib>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "foundation/Hooks.h"
#include "framework/Vitkrediet.h"
#include "mainwindow/About.h"
#include "platform/qt/Application.h"
#include "platform/qt/Tekst.h"
#include <gtest/gtest.h>

// Each test builds its own TfrmAbout, whose second constructor argument picks the role: left out
// or false gives the splash, true the about box. The form is shown first, then its public widgets
// are read or clicked directly. Most tests use a plain show(), so they carry on at once; the
// closing test runs the form modally and has to queue its input beforehand.
TEST(AboutTest, TheVersionLabelCarriesTheBuildsVersionAfterClassic) {
    TfrmAbout Splash;
    Splash.show();
    EXPECT_EQ(vq::ansi(Splash.Lversie->text()), "Classic   Versie " + GeefProgrammaVersie());
    EXPECT_EQ(GeefProgrammaVersie(), "21.1");  // the build's 21.1.0: no release number
    EXPECT_EQ(Splash.windowTitle().toStdString(), "Informatie over ZelWin ");
    EXPECT_TRUE(Splash.sbSoftWare->isHidden());
    EXPECT_TRUE(Splash.VitPanel1->isHidden());
    EXPECT_EQ(Splash.size(), QSize(585, 290));
}

TEST(AboutTest, TheAboutRoleShowsTheLinkButtons) {
    TfrmAbout Over(nullptr, true);
    Over.show();
    for (QPushButton* K : {Over.sbVoorw, Over.sbService, Over.sbSoftWare}) EXPECT_FALSE(K->isHidden());
    EXPECT_EQ(Over.sbService->text().toStdString(), "Service...           ");
}

// The same label acts as a toggle: the first click shows the panel and starts the scrolling, the
// second undoes both.
TEST(AboutTest, ClickingTheLabelTwiceHidesTheCreditsAndStopsTheirScrolling) {
    TfrmAbout Over(nullptr, true);
    Over.show();
    QTest::mouseClick(Over.NewLabel1, Qt::LeftButton);
    EXPECT_FALSE(Over.VitPanel1->isHidden());
    EXPECT_TRUE(Over.VitKrediet1->Scrolling());
    QTest::mouseClick(Over.NewLabel1, Qt::LeftButton);
    EXPECT_TRUE(Over.VitPanel1->isHidden());
    EXPECT_FALSE(Over.VitKrediet1->Scrolling());
}

TEST(AboutTest, EscapeOrAClickOnThePictureClosesTheAboutBox) {
    for (int Manier = 0; Manier < 2; ++Manier) {
        auto Over = std::make_unique<TfrmAbout>(nullptr, true);
        TfrmAbout* O = Over.get();
        // Queued before showModal(), which blocks until the form closes. With O as context object,
        // a timer still pending is dropped when the form is destroyed at the end of the pass.
        QTimer::singleShot(50, O, [O, Manier] {
            if (Manier == 0) QTest::keyClick(O, Qt::Key_Escape);
            else QTest::mouseClick(O->imBas, Qt::LeftButton, {}, QPoint(100, 100));
        });
        // Ok differs from the expected Cancel, so a form that ignores the input fails the check
        // instead of hanging the run.
        QTimer::singleShot(2000, O, [O] { O->setModalResult(vq::mr::Ok); });  // a safety net, not the answer
        EXPECT_EQ(O->showModal(), vq::mr::Cancel) << Manier;
    }
}
// The splash and the about box open centred on the screen, with their texts whole.
TEST(AboutTest, TheFormOpensCentredWithItsTextsWhole) {
    for (bool AboutRol : {false, true}) {
        SCOPED_TRACE(AboutRol);
        TfrmAbout Venster(nullptr, AboutRol);
        Venster.show();
        vq::processMessages();
        const QRect Scherm = Venster.screen()->availableGeometry();
        // One pixel of slack absorbs the rounding of integer centres.
        EXPECT_LE(std::abs(Venster.frameGeometry().center().x() - Scherm.center().x()), 1);
        EXPECT_LE(std::abs(Venster.frameGeometry().center().y() - Scherm.center().y()), 1);
        for (QLabel* L : {Venster.Lversie, Venster.NewLabel1}) {
            EXPECT_GE(L->width(), L->sizeHint().width()) << vq::ansi(L->text());
            // QRect::right() is left + width - 1, so in a form 585 wide the last column is 584.
            EXPECT_LE(L->geometry().right(), Venster.width() - 1) << vq::ansi(L->text());
        }
    }
}
