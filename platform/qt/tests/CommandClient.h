#pragma once
// A small client of the command server, written on plain sockets so that it checks the frame layout on
// its own: a little-endian 32-bit number, a little-endian 32-bit length and the text; the answer is a
// little-endian 32-bit number. Its calls block: run them with whileWindowsRun, which keeps the window's
// messages flowing on the test's own thread meanwhile, and which ends the client when it gives up on it.
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <future>
#include <mutex>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/qt/Application.h"

namespace commandclient {

// The sockets of the clients that run now, whichever thread opened them. A helper that gives up on a client shuts
// them all down: a client blocked in send (a server that stopped reading) or in recv then returns at once, and its
// thread ends instead of holding the test (and the future that waits for it) for good. Until the helper has seen the
// client end, a new connection fails at once. A socket leaves the list before it is closed, under the same lock, so
// that no number the system hands out again is ever shut down.
class OpenSockets {
public:
    static OpenSockets& all() {
        static OpenSockets sockets;
        return sockets;
    }
    bool add(int fd) {
        const std::lock_guard<std::mutex> lock(mutex_);
        if (ended_) return false;
        fds_.insert(fd);
        return true;
    }
    void closeOne(int fd) {
        const std::lock_guard<std::mutex> lock(mutex_);
        fds_.erase(fd);
        ::close(fd);
    }
    void endAll() {
        const std::lock_guard<std::mutex> lock(mutex_);
        ended_ = true;
        for (const int fd : fds_) ::shutdown(fd, SHUT_RDWR);
    }
    void admitAgain() {
        const std::lock_guard<std::mutex> lock(mutex_);
        ended_ = false;
    }

private:
    std::mutex mutex_;
    std::set<int> fds_;
    bool ended_ = false;
};

// A connected socket, closed when the object goes.
class Connection {
public:
    explicit Connection(const std::string& path) {
        fd_ = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        if (fd_ < 0) return;
        if (!OpenSockets::all().add(fd_)) {
            ::close(fd_);
            fd_ = -1;
            return;
        }
        sockaddr_un adres{};
        adres.sun_family = AF_UNIX;
        std::strncpy(adres.sun_path, path.c_str(), sizeof adres.sun_path - 1);
        if (::connect(fd_, reinterpret_cast<sockaddr*>(&adres), sizeof adres) != 0) {
            OpenSockets::all().closeOne(fd_);
            fd_ = -1;
        }
    }
    ~Connection() {
        if (fd_ >= 0) OpenSockets::all().closeOne(fd_);
    }
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    bool connected() const { return fd_ >= 0; }

    // False when the server closed its end (no signal is raised for it).
    bool send(std::string_view bytes) {
        while (!bytes.empty()) {
            const ssize_t n = ::send(fd_, bytes.data(), bytes.size(), MSG_NOSIGNAL);
            if (n <= 0) return false;
            bytes.remove_prefix(static_cast<std::size_t>(n));
        }
        return true;
    }
    bool sendHeader(std::int32_t mode, std::uint32_t length) { return send(header(mode, length)); }

    // The answer, or nothing when the server closed first or kept silent for timeoutMs.
    std::optional<std::int32_t> readAnswer(int timeoutMs = 20000) {
        unsigned char b[4];
        std::size_t have = 0;
        while (have < 4) {
            if (!wait(timeoutMs)) return std::nullopt;
            const ssize_t n = ::recv(fd_, b + have, 4 - have, 0);
            if (n <= 0) return std::nullopt;
            have += static_cast<std::size_t>(n);
        }
        return static_cast<std::int32_t>(std::uint32_t(b[0]) | std::uint32_t(b[1]) << 8 | std::uint32_t(b[2]) << 16 |
                                         std::uint32_t(b[3]) << 24);
    }

    // The server closed its end (end of stream) within timeoutMs.
    bool closedByServer(int timeoutMs = 20000) {
        char c;
        if (!wait(timeoutMs)) return false;
        return ::recv(fd_, &c, 1, 0) == 0;
    }

    static std::string header(std::int32_t mode, std::uint32_t length) {
        const auto m = static_cast<std::uint32_t>(mode);
        std::string h(8, '\0');
        for (int i = 0; i < 4; ++i) {
            h[static_cast<std::size_t>(i)] = static_cast<char>(m >> (8 * i) & 0xFF);
            h[static_cast<std::size_t>(4 + i)] = static_cast<char>(length >> (8 * i) & 0xFF);
        }
        return h;
    }

private:
    bool wait(int timeoutMs) {
        pollfd p{fd_, POLLIN, 0};
        return ::poll(&p, 1, timeoutMs) > 0;
    }
    int fd_ = -1;
};

// One whole request: the answer, or nothing when there was none.
inline std::optional<std::int32_t> command(const std::string& path, std::int32_t mode, std::string_view text,
                                           int timeoutMs = 20000) {
    Connection c(path);
    if (!c.connected()) return std::nullopt;
    if (!c.send(Connection::header(mode, static_cast<std::uint32_t>(text.size())) + std::string(text)))
        return std::nullopt;
    return c.readAnswer(timeoutMs);
}

// Runs fn on a thread of its own and processes the window's messages until it is done; its result. A client that
// is not done within timeoutMs is ended (its sockets shut down) before the helper throws: its thread then returns
// from whatever call it is blocked in. One that does not end even then (a client that waits on something else) ends
// the test program with a message, rather than the batch waiting for it until ctest's own limit.
template <class F>
auto whileWindowsRun(F fn, int timeoutMs = 30000) -> decltype(fn()) {
    auto klaar = std::async(std::launch::async, std::move(fn));
    const auto einde = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    while (klaar.wait_for(std::chrono::milliseconds(1)) != std::future_status::ready) {
        vq::processMessages();
        if (std::chrono::steady_clock::now() > einde) {
            OpenSockets::all().endAll();
            const bool geeindigd = klaar.wait_for(std::chrono::seconds(10)) == std::future_status::ready;
            OpenSockets::all().admitAgain();
            if (!geeindigd) {
                std::fprintf(stderr, "whileWindowsRun: the client did not end after its sockets were shut down\n");
                std::abort();
            }
            throw std::runtime_error("the client did not finish within " + std::to_string(timeoutMs) + " ms");
        }
    }
    return klaar.get();
}

}  // namespace commandclient
