// The application object under a Dutch desktop's locale: it leaves the C library's number format "C".
#include "platform/qt/Application.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>
#include <QWidget>

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <vector>
#include <filesystem>
#include <string>

#include "platform/qt/Form.h"
#include "platform/rt/Process.h"

namespace {

// Run by the test below in a process of its own, started as on a Dutch desktop; the test main has made the
// application object. Numbers are read and written with a point, while the rest of the locale is the user's.
TEST(Application, DISABLED_UnderTheDutchLocale) {
    const char* Getallen = std::setlocale(LC_NUMERIC, nullptr);
    ASSERT_NE(Getallen, nullptr);
    EXPECT_STREQ(Getallen, "C");
    char Tekst[16];
    std::snprintf(Tekst, sizeof Tekst, "%.1f", 1.5);
    EXPECT_STREQ(Tekst, "1.5");
    EXPECT_EQ(std::strtod("2.5", nullptr), 2.5);
    const char* Tekens = std::setlocale(LC_CTYPE, nullptr);
    ASSERT_NE(Tekens, nullptr);
    EXPECT_STREQ(Tekens, "nl_NL.UTF-8");
}

TEST(Application, LeavesTheCNumberFormatUnderADutchLocale) {
    const rt::process::CaptureResult R = rt::process::runAndCapture(
        {"/usr/bin/env",
         {"-u", "LC_ALL", "-u", "LC_NUMERIC", "-u", "LC_CTYPE", "LANG=nl_NL.UTF-8",
          std::filesystem::read_symlink("/proc/self/exe").string(),
          "--gtest_filter=Application.DISABLED_UnderTheDutchLocale", "--gtest_also_run_disabled_tests"}});
    ASSERT_TRUE(R.started);
    EXPECT_EQ(R.exitCode, 0) << R.output;
    EXPECT_NE(R.output.find("[  PASSED  ] 1 test"), std::string::npos) << R.output;
}

// A main window as high as a screen of 960 x 540 points (1920 x 1080 pixels at twice the scale): shown, it is fitted
// into the screen with its frame, its title bar never above the top.
TEST(Application, AWindowIsFittedIntoTheScreenWithItsFrame) {
    vq::setScreenSize(QSize(960, 540));
    struct Terug {
        ~Terug() { vq::setScreenSize(QSize()); }
    } Terug;
    const QRect Scherm(0, 0, 960, 540);
    QWidget W;
    W.setGeometry(52, -20, 855, 600);
    vq::keepFramedOnScreen(&W);
    W.show();
    QApplication::processEvents();
    EXPECT_TRUE(Scherm.contains(W.frameGeometry())) << W.frameGeometry().y() << " " << W.frameGeometry().height();
    EXPECT_EQ(W.frameGeometry().top(), 0);
}

// A dialog of 640 by 700 points with its fields placed one under the other and its buttons along the bottom, on a
// screen of 960 by 540 points (1920 by 1080 pixels at twice the scale): shown, it stands inside the screen, in its
// middle; its buttons stand in the window, in view, at their distance from its bottom; its fields scroll, and the
// last is reached by scrolling to the end. A dialog that fits keeps its size and its controls.
TEST(Application, ADialogTallerThanTheScreenScrollsItsFieldsAndKeepsItsButtonsInView) {
    vq::setScreenSize(QSize(960, 540));
    struct Terug {
        ~Terug() { vq::setScreenSize(QSize()); }
    } Terug;
    const QRect Scherm(0, 0, 960, 540);
    vq::Form D;
    D.resize(640, 700);
    std::vector<QLineEdit*> Velden;
    for (int I = 0; I < 25; ++I) {
        auto* L = new QLabel(QString("Veld %1").arg(I), &D);
        L->move(10, 10 + 24 * I);
        auto* V = new QLineEdit(&D);
        V->setGeometry(200, 10 + 24 * I, 200, 20);
        Velden.push_back(V);
    }
    auto* Ok = new QPushButton("OK", &D);
    Ok->setGeometry(440, 664, 84, 26);
    auto* Help = new QPushButton("Help", &D);
    Help->setGeometry(530, 664, 84, 26);
    D.show();
    QApplication::processEvents();
    EXPECT_TRUE(Scherm.contains(D.frameGeometry())) << D.frameGeometry().height();
    EXPECT_EQ(D.frameGeometry().height(), 540);
    EXPECT_LE(std::abs(D.frameGeometry().center().x() - Scherm.center().x()), 1);
    for (QPushButton* K : {Ok, Help}) {
        EXPECT_EQ(K->parentWidget(), &D);
        EXPECT_EQ(D.height() - K->y(), 700 - 664);
        EXPECT_TRUE(QRect(QPoint(0, 0), D.size()).contains(K->geometry()));
    }
    auto* Gebied = D.findChild<QScrollArea*>();
    ASSERT_NE(Gebied, nullptr);
    QLineEdit* Laatste = Velden.back();
    ASSERT_TRUE(Gebied->widget()->isAncestorOf(Laatste));
    EXPECT_TRUE(Laatste->isVisible());
    Gebied->verticalScrollBar()->setValue(Gebied->verticalScrollBar()->maximum());
    QApplication::processEvents();
    const QRect Zicht(Gebied->viewport()->mapToGlobal(QPoint(0, 0)), Gebied->viewport()->size());
    EXPECT_TRUE(Zicht.contains(QRect(Laatste->mapToGlobal(QPoint(0, 0)), Laatste->size())));

    vq::Form Klein;
    Klein.resize(400, 300);
    auto* Veld = new QLineEdit(&Klein);
    Veld->move(10, 10);
    Klein.show();
    QApplication::processEvents();
    EXPECT_EQ(Klein.size(), QSize(400, 300));
    EXPECT_EQ(Veld->parentWidget(), &Klein);
    EXPECT_EQ(Klein.findChild<QScrollArea*>(), nullptr);
}

// A dialog laid out by a layout, whose least height is more than the screen's: its layout goes onto a surface
// that scrolls, and the window fits the screen.
TEST(Application, ADialogLaidOutByALayoutThatCannotShrinkScrollsAsAWhole) {
    vq::setScreenSize(QSize(910, 512));
    struct Terug {
        ~Terug() { vq::setScreenSize(QSize()); }
    } Terug;
    vq::Form D;
    auto* Indeling = new QVBoxLayout(&D);
    for (int I = 0; I < 20; ++I) {
        auto* V = new QLineEdit(&D);
        V->setMinimumHeight(30);
        Indeling->addWidget(V);
    }
    auto* Ok = new QPushButton("OK", &D);
    Indeling->addWidget(Ok);
    D.show();
    QApplication::processEvents();
    EXPECT_TRUE(QRect(0, 0, 910, 512).contains(D.frameGeometry())) << D.frameGeometry().height();
    auto* Gebied = D.findChild<QScrollArea*>();
    ASSERT_NE(Gebied, nullptr);
    EXPECT_TRUE(Gebied->widget()->isAncestorOf(Ok));
    EXPECT_GE(Gebied->widget()->height(), Indeling->minimumSize().height());
}

}  // namespace
