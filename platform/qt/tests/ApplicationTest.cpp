// The application object under a Dutch desktop's locale: it leaves the C library's number format "C".
#include "platform/qt/Application.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QWidget>

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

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

}  // namespace
