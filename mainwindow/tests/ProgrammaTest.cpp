// The built program as a user starts it: one instance per user, a second start ends at once, and a start
// after the first was killed takes over.
#include <QProcess>
#include <QProcessEnvironment>
#include <chrono>
#include <thread>

#include "documents/WBprint.h"
#include "mainwindow/Programma.h"
#include "mainwindow/SubFrmWinst.h"
#include "mainwindow/tests/ZelHoofdFormTest.h"
#include "platform/rt/TestPaths.h"

namespace {

// The program this build made, started as a user starts it.
QString Programma() { return QString::fromStdString(std::string(rt::testpaths::BuildDir()) + "/app/ZelWin2021"); }

struct ProgrammaTest : ZelHoofdFormTest {
    std::vector<std::unique_ptr<QProcess>> processen;

    void TearDown() override {
        for (auto& P : processen)
            if (P->state() != QProcess::NotRunning) {
                P->kill();
                P->waitForFinished(3000);
            }
        processen.clear();
        ZelHoofdFormTest::TearDown();
    }

    QProcess& Start() {
        auto P = std::make_unique<QProcess>();
        QProcessEnvironment Env = QProcessEnvironment::systemEnvironment();
        std::filesystem::create_directories(root / "xdg");
        std::filesystem::permissions(root / "xdg", std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::replace);
        Env.insert("XDG_RUNTIME_DIR", QString::fromStdString((root / "xdg").string()));
        Env.insert("HOME", QString::fromStdString(root.string()));
        Env.insert("QT_QPA_PLATFORM", "offscreen");
        Env.remove("VIT_TESTING");  // the program as a user starts it
        P->setProcessEnvironment(Env);
        P->setProgram(Programma());
        P->start();
        P->waitForStarted(5000);
        processen.push_back(std::move(P));
        return *processen.back();
    }
    // Waits until the socket of the first instance is there.
    bool WachtOpLuisteraar() {
        const auto Pad = root / "xdg" / ("ZelWin2021-" + std::to_string(::geteuid()));
        for (int I = 0; I < 200; ++I) {
            if (std::filesystem::exists(Pad)) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        return false;
    }
};

}  // namespace

TEST_F(ProgrammaTest, ASecondStartEndsWithZeroAndAStartAfterAKillTakesOver) {
    QProcess& Eerste = Start();
    ASSERT_TRUE(WachtOpLuisteraar());
    QProcess& Tweede = Start();
    ASSERT_TRUE(Tweede.waitForFinished(10000));
    EXPECT_EQ(Tweede.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(Tweede.exitCode(), 0);
    EXPECT_EQ(Eerste.state(), QProcess::Running);

    Eerste.kill();  // SIGKILL: the socket file stays behind
    Eerste.waitForFinished(3000);
    QProcess& Derde = Start();
    EXPECT_FALSE(Derde.waitForFinished(3000));
    EXPECT_EQ(Derde.state(), QProcess::Running);
    QProcess& Vierde = Start();
    ASSERT_TRUE(Vierde.waitForFinished(10000));
    EXPECT_EQ(Vierde.exitCode(), 0);
}

TEST_F(ProgrammaTest, OfTwoStartedTogetherExactlyOneRuns) {
    QProcess& A = Start();
    QProcess& B = Start();
    A.waitForFinished(4000);
    B.waitForFinished(100);
    const int Lopend = (A.state() == QProcess::Running) + (B.state() == QProcess::Running);
    EXPECT_EQ(Lopend, 1);
    for (QProcess* P : {&A, &B})
        if (P->state() == QProcess::NotRunning) { EXPECT_EQ(P->exitCode(), 0); }
}

TEST_F(ProgrammaTest, WithoutADisplayItSaysSoInOneLine) {
    QProcess P;
    QProcessEnvironment Env = QProcessEnvironment::systemEnvironment();
    for (const char* Naam : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) Env.remove(Naam);
    P.setProcessEnvironment(Env);
    P.start(Programma(), {});
    ASSERT_TRUE(P.waitForFinished(10000));
    EXPECT_EQ(P.exitCode(), 1);
    const QString Uitvoer = QString::fromLocal8Bit(P.readAllStandardError()).trimmed();
    EXPECT_TRUE(Uitvoer.startsWith("ZelWin2021: geen beeldscherm")) << Uitvoer.toStdString();
    EXPECT_EQ(Uitvoer.count('\n'), 0);
}

// The interim annual-accounts window's "Printen" reaches the two-year overview of the printed documents.
TEST_F(ProgrammaTest, TheInterimWindowPrintsTheTwoYearOverview) {
    DrukTweejaarsoverzichtUitHook() = {};
    RegistreerDiensten();
    const auto* Druk = DrukTweejaarsoverzichtUitHook().target<void (*)()>();
    ASSERT_NE(Druk, nullptr);
    EXPECT_EQ(*Druk, &DrukTweejaarsoverzichtUit);
}
