#include "platform/qt/CommandServer.h"

#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <QFile>
#include <QTimer>
#include <atomic>
#include <cstring>
#include <stdexcept>
#include <string>
#include <thread>
#include <tuple>
#include <vector>

#include "platform/qt/Application.h"
#include "platform/qt/Component.h"
#include "platform/qt/LocalSocket.h"
#include "platform/qt/Messages.h"
#include "platform/qt/tests/CommandClient.h"

namespace {

using commandclient::Connection;
using commandclient::whileWindowsRun;

// What the target window saw of one copy-data message.
struct Request {
    std::int32_t mode = 0;
    std::uint32_t length = 0;
    std::string text;  // up to the zero byte the server adds
    bool zeroAfterText = false;
};

struct CommandServerTest : ::testing::Test {
    QObject target;
    std::vector<Request> seen;
    // The answer per mode; the default is the mode times two.
    std::function<std::int32_t(const Request&)> answer = [](const Request& r) { return r.mode * 2; };
    vq::CommandServer server{&target};
    std::string name;

    void SetUp() override {
        name = vq::perUserName("vitqt-test") + "-" + std::to_string(::getpid());
        vq::component(&target).hooks.onMessage = [this](vq::Message& m) {
            if (m.msg != vq::msg::WM_COPYDATA) return false;
            const auto* cds = reinterpret_cast<const rt::msg::CopyDataStruct*>(m.lParam);
            Request r;
            r.mode = static_cast<std::int32_t>(cds->dwData);
            r.length = cds->cbData;
            r.text = static_cast<const char*>(cds->lpData);
            r.zeroAfterText = static_cast<const char*>(cds->lpData)[cds->cbData] == '\0';
            seen.push_back(r);
            m.result = answer(r);
            return true;
        };
        std::string reason;
        ASSERT_TRUE(server.listen(name, reason)) << reason;
    }
    void TearDown() override { server.close(); }

    std::optional<std::int32_t> command(std::int32_t mode, const std::string& text) {
        const std::string path = server.path();
        return whileWindowsRun([path, mode, text] { return commandclient::command(path, mode, text); });
    }
};

TEST_F(CommandServerTest, ARequestReachesTheTargetAsCopyDataAndItsResultIsTheAnswer) {
    // Mode and answer are signed, little-endian: -7 arrives as -7 and -14 comes back.
    EXPECT_EQ(command(-7, "regel 1\r\nregel 2"), -14);
    EXPECT_EQ(command(1010, ""), 2020);
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0].mode, -7);
    EXPECT_EQ(seen[0].length, 16u);
    EXPECT_EQ(seen[0].text, "regel 1\r\nregel 2");
    EXPECT_TRUE(seen[0].zeroAfterText);
    EXPECT_EQ(seen[1].length, 0u);
    EXPECT_TRUE(seen[1].zeroAfterText);
}

TEST_F(CommandServerTest, TheConnectionIsClosedAfterTheAnswer) {
    const std::string path = server.path();
    const bool closed = whileWindowsRun([path] {
        Connection c(path);
        c.send(Connection::header(5, 3) + "abc" + "extra bytes of no request");
        return c.readAnswer() == 10 && c.closedByServer();
    });
    EXPECT_TRUE(closed);
    EXPECT_EQ(seen.size(), 1u);  // one request per connection
}

TEST_F(CommandServerTest, TheTextMayArriveInPieces) {
    const std::string path = server.path();
    const auto answered = whileWindowsRun([path] {
        Connection c(path);
        const std::string frame = Connection::header(3, 6) + "abcdef";
        for (char b : frame) {
            c.send(std::string(1, b));
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return c.readAnswer();
    });
    EXPECT_EQ(answered, 6);
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].text, "abcdef");
}

TEST_F(CommandServerTest, WhileACommandProcessesMessagesOtherConnectionsAreAnswered) {
    std::atomic<bool> second{false};
    answer = [&](const Request& r) {
        if (r.mode == 1)
            // The long command: it keeps the window's messages flowing until the second one came through.
            for (int i = 0; i < 20000 && !second; ++i) {
                vq::processMessages();
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            }
        if (r.mode == 2) second = true;
        return r.mode * 100;
    };
    const std::string path = server.path();
    const auto answers = whileWindowsRun([path, &second] {
        std::optional<std::int32_t> first, other;
        std::thread t([&] { first = commandclient::command(path, 1, "lang"); });
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        const bool firstDoneBefore = first.has_value();
        other = commandclient::command(path, 2, "");
        t.join();
        return std::make_tuple(firstDoneBefore, first, other, second.load());
    });
    EXPECT_FALSE(std::get<0>(answers));
    EXPECT_EQ(std::get<1>(answers), 100);
    EXPECT_EQ(std::get<2>(answers), 200);
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0].mode, 1);
}

TEST_F(CommandServerTest, AHalfRequestThenSilenceBlocksNeitherTheWindowNorOtherClients) {
    int ticks = 0;
    QTimer timer;
    QObject::connect(&timer, &QTimer::timeout, [&] { ++ticks; });
    timer.start(5);
    const std::string path = server.path();
    Connection half(path);
    ASSERT_TRUE(half.connected());
    ASSERT_TRUE(half.send(Connection::header(9, 100) + "only a part"));
    const auto other = whileWindowsRun([path] {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        return commandclient::command(path, 4, "x");
    });
    EXPECT_EQ(other, 8);
    EXPECT_GT(ticks, 3);  // the timer kept firing
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].mode, 4);
}

TEST_F(CommandServerTest, ALengthAboveTheLimitIsRefusedBeforeAnyTextIsRead) {
    const std::string path = server.path();
    const auto result = whileWindowsRun([path] {
        Connection c(path);
        c.sendHeader(1020, vq::CommandServer::maxTextLength + 1);
        const auto a = c.readAnswer();
        return std::make_pair(a, c.closedByServer());
    });
    EXPECT_EQ(result.first, -1);
    EXPECT_TRUE(result.second);
    EXPECT_TRUE(seen.empty());
    // The largest declared length a tool may send is 64 MiB.
    EXPECT_EQ(vq::CommandServer::maxTextLength, 67108864u);
}

TEST_F(CommandServerTest, AListOf65535PathsOf1000BytesFits) {
    // 65,535 lines of 1,000 bytes and CR LF: 65,535 * 1,002 = 65,666,070 bytes, below 64 MiB (67,108,864). The server
    // takes that length: it waits for the text, where a length above the limit has its answer -1 and its connection
    // closed at once (ALengthAboveTheLimitIsRefusedBeforeAnyTextIsRead). A request made after it is answered
    // meanwhile, the server having read the list's header before it. The 65 MB themselves are not sent: through a
    // local socket they take many times the test's limit on a busy machine; a text of megabytes arriving whole is
    // the next test's.
    constexpr std::uint32_t lengte = 65535u * 1002u;
    static_assert(lengte == 65666070u && lengte <= vq::CommandServer::maxTextLength);
    const std::string path = server.path();
    const auto uitkomst = whileWindowsRun([path] {
        Connection lijst(path);
        const bool verstuurd = lijst.send(Connection::header(1020, lengte) + std::string(1000, 'p') + "\r\n");
        const auto ander = commandclient::command(path, 3, "");
        // A refusal comes at once; the list's text, which would end the wait, never comes.
        const auto antwoord = lijst.readAnswer(200);
        return std::make_tuple(verstuurd, ander, antwoord, lijst.closedByServer(0));
    });
    EXPECT_TRUE(std::get<0>(uitkomst));
    EXPECT_EQ(std::get<1>(uitkomst), 6);
    EXPECT_EQ(std::get<2>(uitkomst), std::nullopt);  // not refused
    EXPECT_FALSE(std::get<3>(uitkomst));             // and still open
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].mode, 3);
}

TEST_F(CommandServerTest, AListOfMegabytesArrivesWhole) {
    // 4,096 lines of 1,000 bytes and CR LF: 4,096 * 1,002 = 4,104,192 bytes, four times the room the server sets
    // aside before the text arrives.
    std::string lines;
    for (int i = 0; i < 4096; ++i) lines += std::string(1000, static_cast<char>('a' + i % 26)) + "\r\n";
    ASSERT_EQ(lines.size(), 4104192u);
    answer = [](const Request& r) { return static_cast<std::int32_t>(r.length % 1000); };
    EXPECT_EQ(command(1020, lines), 192);
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].length, 4104192u);
    EXPECT_TRUE(seen[0].text == lines);
    EXPECT_TRUE(seen[0].zeroAfterText);
}

// A server that stops reading while a client sends (here one that never accepts the connection): the client blocks in
// send with nobody to read. The helper gives up at its limit, ends the client (its socket shut down, so that its send
// returns) and says so; the test goes on instead of waiting on that thread for good.
TEST_F(CommandServerTest, AClientTheHelperGivesUpOnIsEnded) {
    const std::string stil = vq::localSocketPath(name + "-stil");
    ::unlink(stil.c_str());
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_GE(fd, 0);
    sockaddr_un adres{};
    adres.sun_family = AF_UNIX;
    std::strncpy(adres.sun_path, stil.c_str(), sizeof adres.sun_path - 1);
    ASSERT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&adres), sizeof adres), 0);
    ASSERT_EQ(::listen(fd, 4), 0);
    std::atomic<bool> verstuurd{true};
    try {
        whileWindowsRun(
            [stil, &verstuurd] {
                Connection c(stil);
                verstuurd = c.connected() && c.send(std::string(64u << 20, 'x'));
                return 0;
            },
            300);
        ADD_FAILURE() << "the client sent 64 MiB to a server that reads nothing";
    } catch (const std::runtime_error& e) {
        EXPECT_EQ(std::string(e.what()), "the client did not finish within 300 ms");
    }
    EXPECT_FALSE(verstuurd);
    // Given up on once, the helper runs the next client as any other.
    EXPECT_EQ(command(3, ""), 6);
    ::close(fd);
    ::unlink(stil.c_str());
}

TEST_F(CommandServerTest, TheSocketAdmitsOnlyItsUser) {
    struct stat st {};
    ASSERT_EQ(::stat(server.path().c_str(), &st), 0);
    EXPECT_TRUE(S_ISSOCK(st.st_mode));
    EXPECT_EQ(st.st_uid, ::geteuid());
    EXPECT_EQ(st.st_mode & 077, 0u) << std::oct << st.st_mode;
    // The name carries the user: another user's server has another name.
    EXPECT_EQ(vq::perUserName("x"), "x-" + std::to_string(::geteuid()));
}

TEST_F(CommandServerTest, AHandlerThatRaisesAnswersWhatItHadSetAndTheApplicationSeesTheError) {
    vq::component(&target).hooks.onMessage = [](vq::Message& m) -> bool {
        m.result = -1;
        throw std::runtime_error("Onbekend");
    };
    std::string shown;
    auto previous = vq::setExceptionHandler([&](std::exception_ptr e) {
        try {
            std::rethrow_exception(e);
        } catch (const std::exception& x) {
            shown = x.what();
        }
    });
    EXPECT_EQ(command(1060, ""), -1);
    EXPECT_EQ(shown, "Onbekend");
    vq::setExceptionHandler(previous);
}

TEST_F(CommandServerTest, WithTheTargetGoneEveryAnswerIsMinusOne) {
    auto other = std::make_unique<QObject>();
    vq::component(other.get()).hooks.onMessage = [](vq::Message& m) {
        m.result = 5;
        return true;
    };
    vq::CommandServer second(other.get());
    std::string reason;
    ASSERT_TRUE(second.listen(name + "-b", reason)) << reason;
    other.reset();
    const std::string path = second.path();
    EXPECT_EQ(whileWindowsRun([path] { return commandclient::command(path, 1, ""); }), -1);
}

TEST_F(CommandServerTest, AStaleSocketFileIsReplacedALiveOneIsNot) {
    // A live server under the name: a second one is refused and the first keeps working.
    vq::CommandServer second(&target);
    std::string reason;
    EXPECT_FALSE(second.listen(name, reason));
    EXPECT_NE(reason.find("in gebruik"), std::string::npos) << reason;
    EXPECT_EQ(command(3, ""), 6);
    // A socket file that no longer answers (its process is gone) is replaced.
    const std::string staleName = name + "-oud";
    const QString stalePath = QString::fromStdString(vq::localSocketPath(staleName));
    {
        // A socket file bound by a process that is gone: nobody accepts on it.
        QFile::remove(stalePath);
        const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un adres{};
        adres.sun_family = AF_UNIX;
        std::strncpy(adres.sun_path, stalePath.toStdString().c_str(), sizeof adres.sun_path - 1);
        ASSERT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&adres), sizeof adres), 0);
        ::close(fd);
    }
    ASSERT_TRUE(QFile::exists(stalePath));
    vq::CommandServer third(&target);
    EXPECT_TRUE(third.listen(staleName, reason)) << reason;
    const std::string path = third.path();
    EXPECT_EQ(whileWindowsRun([path] { return commandclient::command(path, 21, ""); }), 42);
}

TEST_F(CommandServerTest, AfterCloseNothingListensAndTheFileIsGone) {
    const std::string path = server.path();
    server.close();
    EXPECT_FALSE(server.isListening());
    EXPECT_TRUE(server.path().empty());
    EXPECT_FALSE(QFile::exists(QString::fromStdString(path)));
    Connection c(path);
    EXPECT_FALSE(c.connected());
}

}  // namespace
