/*
 * Stores a widget's geometry and window state in an ini section, reads them back into another
 * widget and checks the result. Each test opens its own ini file in the fixture's temporary
 * folder. The fixture sets the screen size before a test and clears it afterwards, so the expected
 * rectangles do not depend on the machine's real screen.
 */
#include "foundation/ui/FormGrootte.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "foundation/Meldingen.h"
#include "platform/qt/Application.h"

namespace {

struct Grootte : ::testing::Test {
    QTemporaryDir dir;
    std::string path() const { return dir.filePath("zelwin.ini").toStdString(); }
    void SetUp() override { vq::setScreenSize({1920, 1080}); }
    void TearDown() override { vq::setScreenSize({}); }
};

TEST_F(Grootte, RoundTripOfANormalWindow) {
    rt::IniFile ini(path());
    QWidget a;
    a.setGeometry(100, 120, 640, 480);
    SchrijfFormGrootte(&a, ini, "Dialoog");
    EXPECT_EQ(ini.readString("Dialoog", "WindowsState", ""), "Normaal");
    QWidget b;
    b.setGeometry(0, 0, 200, 100);
    LeesFormGrootte(&b, ini, "Dialoog");
    EXPECT_EQ(b.geometry(), QRect(100, 120, 640, 480));
}

TEST_F(Grootte, StoredBoundsAreKeptOnTheScreen) {
    rt::IniFile ini(path());
    struct Case { int w, h, x, y; QRect expected; };
    // The position follows from the limited size: 5000 by 5000 shrinks to 1920 by 1080, which
    // leaves room only for 0,0. A size of 10 by 5 grows to 30 by 30, and 800 by 600 moves back to
    // 1920 - 800 = 1120 and 1080 - 600 = 480.
    const Case cases[] = {
        {5000, 5000, 300, 300, QRect(0, 0, 1920, 1080)},
        {10, 5, -50, -60, QRect(0, 0, 30, 30)},
        {800, 600, 1800, 1000, QRect(1120, 480, 800, 600)},
    };
    for (const auto& c : cases) {
        ini.writeString("D", "WindowsState", "Normaal");
        ini.writeInteger("D", "Breedte", c.w);
        ini.writeInteger("D", "Hoogte", c.h);
        ini.writeInteger("D", "PosX", c.x);
        ini.writeInteger("D", "PosY", c.y);
        QWidget w;
        LeesFormGrootte(&w, ini, "D");
        EXPECT_EQ(w.geometry(), c.expected) << c.w;
    }
}

TEST_F(Grootte, MaximisedWindows) {
    rt::IniFile ini(path());
    QWidget w;
    w.setWindowState(Qt::WindowMaximized);
    SchrijfFormGrootte(&w, ini, "M");
    EXPECT_EQ(ini.readString("M", "WindowsState", ""), "Maximaal");
    EXPECT_FALSE(ini.valueExists("M", "Breedte"));
    QWidget v;
    LeesFormGrootte(&v, ini, "M");
    EXPECT_TRUE(v.windowState() & Qt::WindowMaximized);
}

TEST_F(Grootte, AFailedWriteIsReported) {
    // The folders geen/map are not created, so writing fails and the error has to reach the
    // presenter.
    rt::IniFile ini(dir.filePath("geen/map/zelwin.ini").toStdString());
    AnsiString tekst;
    Int32 help = 0;
    ZetMeldingPresenter([&](const AnsiString& t, TMsgDlgType type, TMsgDlgButtons, Int32 h) {
        tekst = t;
        help = h;
        EXPECT_EQ(type, mtError);
        return mrOk;
    });
    QWidget w;
    SchrijfFormGrootte(&w, ini, "D");
    ZetMeldingPresenter({});
    EXPECT_EQ(tekst, "Fout bij schrijven naar " + ini.fileName() + "\n\rIs het bestand soms Alleen-lezen (Read-only)?");
    EXPECT_EQ(help, 205);
}

}  // namespace
