// The single-instance guard: the first listens, a later one asks it to come forward and halts, a socket
// left by a gone instance is taken over, and nothing that goes wrong blocks the start.
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <QApplication>
#include <QLocalServer>
#include <QLocalSocket>
#include <QWidget>
#include <atomic>
#include <filesystem>
#include <fstream>
#include <optional>
#include <set>
#include <vector>
#include <thread>
#include <gtest/gtest.h>

#include "platform/qt/SingleInstance.h"
#include "platform/rt/tests/TestMapNaam.h"

namespace fs = std::filesystem;

namespace {

struct SingleInstanceTest : ::testing::Test {
    fs::path map;
    int gestopt = 0;

    void SetUp() override {
        map = fs::temp_directory_path() / ("guard-" + std::to_string(::getpid()) + "-" +
                                           TestMapNaam());
        fs::remove_all(map);
        fs::create_directories(map);
        fs::permissions(map, fs::perms::owner_all, fs::perm_options::replace);
        vq::SingleInstanceOptions o;
        o.folder = map.string();
        o.name = "Test";
        o.halt = [this] { ++gestopt; };
        o.answerTimeoutMs = 300;
        vq::setSingleInstanceOptions(o);
    }
    void TearDown() override {
        vq::setSingleInstanceOptions({});
        vq::setSingleInstanceWindow(nullptr);
        fs::remove_all(map);
    }
    std::string pad() const { return vq::singleInstancePath("ZelWin2021"); }
    // Forget this process's check, so that the next one looks again (as a new process would).
    void vergeet() {
        vq::SingleInstanceOptions o;
        o.folder = map.string();
        o.name = "Test";
        o.halt = [this] { ++gestopt; };
        o.answerTimeoutMs = 300;
        vq::setSingleInstanceOptions(o);
    }
};

// A socket file that nobody listens on: what an instance killed without clean-up leaves.
void maakDodeSocket(const std::string& pad) {
    const int s = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un a{};
    a.sun_family = AF_UNIX;
    std::snprintf(a.sun_path, sizeof a.sun_path, "%s", pad.c_str());
    ASSERT_EQ(::bind(s, reinterpret_cast<sockaddr*>(&a), sizeof a), 0);
    ::close(s);
}

// Plays a later instance from another thread: connects, asks, and reports the first instance's answer.
std::string vraagAlsLatere(const std::string& pad, const QByteArray& verzoek) {
    std::string antwoord;
    std::atomic<bool> klaar{false};
    std::thread t([&] {
        QLocalSocket s;
        s.connectToServer(QString::fromStdString(pad));
        if (s.waitForConnected(1000)) {
            s.write(verzoek);
            s.waitForBytesWritten(1000);
            if (s.waitForReadyRead(1000)) antwoord = s.readAll().toStdString();
        }
        klaar = true;
    });
    while (!klaar) QApplication::processEvents(QEventLoop::AllEvents, 10);
    t.join();
    return antwoord;
}

}  // namespace

TEST_F(SingleInstanceTest, TheFirstListensAndASecondCallInTheProcessAnswersTrue) {
    EXPECT_TRUE(vq::checkSingleInstance("ZelWin2021"));
    EXPECT_TRUE(vq::isSingleInstanceOwner());
    EXPECT_TRUE(vq::checkSingleInstance("ZelWin2021"));
    EXPECT_EQ(gestopt, 0);
}

TEST_F(SingleInstanceTest, TheFirstRestoresAndRaisesItsWindowWhenALaterOneAsks) {
    QWidget venster;
    venster.showMinimized();
    vq::setSingleInstanceWindow(&venster);
    ASSERT_TRUE(vq::checkSingleInstance("ZelWin2021"));
    EXPECT_EQ(vraagAlsLatere(pad(), "ZelWin:toon\n"), "ok\n");
    EXPECT_FALSE(venster.isMinimized());
}

TEST_F(SingleInstanceTest, GarbageOnTheSocketIsClosedAndTheFirstGoesOn) {
    ASSERT_TRUE(vq::checkSingleInstance("ZelWin2021"));
    EXPECT_EQ(vraagAlsLatere(pad(), QByteArray("\x01\x02rommel", 8)), "");
    EXPECT_TRUE(vq::isSingleInstanceOwner());
    EXPECT_EQ(vraagAlsLatere(pad(), "ZelWin:toon\n"), "ok\n");
}

TEST_F(SingleInstanceTest, ALaterInstanceThatGetsAnAnswerHalts) {
    QLocalServer eerste;
    ASSERT_TRUE(eerste.listen(QString::fromStdString(pad())));
    QObject::connect(&eerste, &QLocalServer::newConnection, [&] {
        QLocalSocket* s = eerste.nextPendingConnection();
        QObject::connect(s, &QLocalSocket::readyRead, [s] { s->write("ok\n"); s->flush(); });
    });
    std::atomic<bool> klaar{false};
    bool gaatDoor = true;
    // The answer comes from this thread's event loop, so the later instance asks from another.
    std::thread t([&] {
        gaatDoor = vq::checkSingleInstance("ZelWin2021");
        klaar = true;
    });
    while (!klaar) QApplication::processEvents(QEventLoop::AllEvents, 10);
    t.join();
    EXPECT_FALSE(gaatDoor);
    EXPECT_EQ(gestopt, 1);
}

TEST_F(SingleInstanceTest, OneThatConnectsButGetsNoAnswerStillHalts) {
    // A first instance that is shutting down: it accepts but never answers.
    QLocalServer eerste;
    ASSERT_TRUE(eerste.listen(QString::fromStdString(pad())));
    EXPECT_FALSE(vq::checkSingleInstance("ZelWin2021"));
    EXPECT_EQ(gestopt, 1);
    EXPECT_FALSE(vq::isSingleInstanceOwner());
}

TEST_F(SingleInstanceTest, ARefusedConnectIsTakenOver) {
    maakDodeSocket(pad());
    ASSERT_TRUE(fs::exists(pad()));
    EXPECT_TRUE(vq::checkSingleInstance("ZelWin2021"));
    EXPECT_EQ(gestopt, 0);
    EXPECT_TRUE(vq::isSingleInstanceOwner());
    EXPECT_FALSE(fs::exists(pad() + ".lock"));
}

TEST_F(SingleInstanceTest, AFileInTheSocketsPlaceStartsSilentlyAndStays) {
    std::ofstream(pad()) << "van iemand anders";
    EXPECT_TRUE(vq::checkSingleInstance("ZelWin2021"));
    EXPECT_FALSE(vq::isSingleInstanceOwner());
    EXPECT_EQ(gestopt, 0);
    EXPECT_EQ(fs::file_size(pad()), 17u);
}

TEST_F(SingleInstanceTest, AFolderThatCannotBeUsedStartsSilently) {
    vq::SingleInstanceOptions o;
    o.folder = (map / "bestaat" / "niet").string();
    o.halt = [this] { ++gestopt; };
    vq::setSingleInstanceOptions(o);
    EXPECT_TRUE(vq::checkSingleInstance("ZelWin2021"));
    EXPECT_EQ(gestopt, 0);
}

TEST_F(SingleInstanceTest, OnlyItsUserGetsIn) {
    ASSERT_TRUE(vq::checkSingleInstance("ZelWin2021"));
    struct stat st {};
    ASSERT_EQ(::stat(pad().c_str(), &st), 0);
    EXPECT_TRUE(S_ISSOCK(st.st_mode));
    EXPECT_EQ(st.st_uid, ::geteuid());
    EXPECT_EQ(st.st_mode & 077, 0u);
    EXPECT_NE(pad().find("Test-" + std::to_string(::geteuid())), std::string::npos);
}

TEST_F(SingleInstanceTest, AfterTheFirstIsReleasedTheNextStartIsTheFirstAgain) {
    ASSERT_TRUE(vq::checkSingleInstance("ZelWin2021"));
    vq::releaseSingleInstance();
    EXPECT_FALSE(fs::exists(pad()));
    vergeet();
    EXPECT_TRUE(vq::checkSingleInstance("ZelWin2021"));
    EXPECT_TRUE(vq::isSingleInstanceOwner());
}

// Two log-ons of one user on one machine find one socket: a second session without XDG_RUNTIME_DIR, or with a
// TMPDIR of its own, must not look elsewhere and start a second copy beside the first.
TEST(SingleInstancePad, EveryLogOnOfTheUserFindsTheOneSocket) {
    // The variables as the test program got them, put back at the end.
    std::vector<std::pair<const char*, std::optional<std::string>>> Bewaard;
    for (const char* V : {"VIT_TESTING", "XDG_RUNTIME_DIR", "TMPDIR"}) {
        const char* W = ::getenv(V);
        Bewaard.emplace_back(V, W ? std::optional<std::string>(W) : std::nullopt);
    }
    ::unsetenv("VIT_TESTING");
    vq::setSingleInstanceOptions({});
    const fs::path anders = fs::temp_directory_path() / ("sessie-" + std::to_string(::getpid()));
    fs::create_directories(anders);
    fs::permissions(anders, fs::perms::owner_all, fs::perm_options::replace);
    const std::string systeem = "/run/user/" + std::to_string(::geteuid());
    struct stat st {};
    const bool metSysteem = ::lstat(systeem.c_str(), &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == ::geteuid() &&
                            (st.st_mode & 077) == 0;
    struct Sessie {
        std::optional<std::string> runtime, tmp;
        bool programStart = false;  // as the program starts: the run-time folder set before the toolkit
    };
    std::vector<Sessie> sessies = {{std::nullopt, std::nullopt}, {std::nullopt, anders.string()},
                                   {std::nullopt, std::nullopt, true}};
    // The desktop's session names the system's run-time folder, where there is one.
    if (metSysteem) sessies.push_back({systeem, std::nullopt});
    std::set<std::string> paden;
    for (const Sessie& s : sessies) {
        if (s.runtime) ::setenv("XDG_RUNTIME_DIR", s.runtime->c_str(), 1);
        else ::unsetenv("XDG_RUNTIME_DIR");
        if (s.tmp) ::setenv("TMPDIR", s.tmp->c_str(), 1);
        else ::unsetenv("TMPDIR");
        if (s.programStart) {
            // The folder the program gives a session without one is the user's own, closed to others.
            vq::ensureRuntimeFolder();
            const char* gezet = ::getenv("XDG_RUNTIME_DIR");
            struct stat r {};
            EXPECT_TRUE(gezet && ::lstat(gezet, &r) == 0 && S_ISDIR(r.st_mode) && r.st_uid == ::geteuid() &&
                        (r.st_mode & 077) == 0)
                << (gezet ? gezet : "(niet gezet)");
        }
        paden.insert(vq::singleInstancePath("ZelWin2021"));
    }
    for (const auto& [V, W] : Bewaard) {
        if (W) ::setenv(V, W->c_str(), 1);
        else ::unsetenv(V);
    }
    fs::remove_all(anders);
    EXPECT_EQ(paden.size(), 1u);
    EXPECT_FALSE(paden.begin()->empty());
}
