#include "platform/qt/SingleInstance.h"

#include <sys/stat.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QPointer>
#include <QThread>
#include <QWidget>
#include <cstdlib>

#include "platform/qt/LocalSocket.h"
#include "platform/qt/Tekst.h"
#include "platform/rt/Files.h"

namespace vq {

namespace {

// The request of a later instance and the first instance's answer.
constexpr char Verzoek[] = "ZelWin:toon\n";
constexpr char Antwoord[] = "ok\n";

struct Toestand {
    SingleInstanceOptions opties;
    bool gecontroleerd = false;
    QPointer<QLocalServer> server;
    QPointer<QWidget> venster;
};

Toestand& toestand() {
    static Toestand t;
    return t;
}

// The user's own folder in the temporary folder: created with mode 0700; an existing one must be ours and
// closed to others. Empty when neither holds.
QString eigenMap(const QString& map) {
    const QByteArray pad = QFile::encodeName(map);
    ::mkdir(pad.constData(), 0700);
    struct stat st {};
    if (::lstat(pad.constData(), &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != ::geteuid() ||
        (st.st_mode & 077) != 0)
        return {};
    return map;
}

// A session without XDG_RUNTIME_DIR (su, ssh, a display started by hand) still finds the socket of the
// user's other log-ons: in the run-time folder the system keeps for the user, else in a folder of the
// user's own in /tmp, never under the session's own TMPDIR. Empty when neither can be had.
QString gebruikersRuntimeMap() {
    const QString systeem = QStringLiteral("/run/user/%1").arg(::geteuid());
    struct stat st {};
    if (::lstat(QFile::encodeName(systeem).constData(), &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == ::geteuid() &&
        (st.st_mode & 077) == 0)
        return systeem;
    return eigenMap(QStringLiteral("/tmp/") + qs(perUserName("ZelWin-sockets")));
}

QString socketMap() {
    const SingleInstanceOptions& o = toestand().opties;
    if (!o.folder.empty()) return qs(o.folder);
    // Test programs run side by side: each guards only itself unless a test names a folder.
    if (qEnvironmentVariableIsSet("VIT_TESTING"))
        return eigenMap(QDir(QDir::tempPath()).filePath(qs(perUserName("ZelWin-test-" + std::to_string(::getpid())))));
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (!runtime.isEmpty() && QFileInfo(runtime).isDir()) return runtime;
    return gebruikersRuntimeMap();
}

enum class Aansluiting { Geen, Geweigerd, Verbonden };

// Connects; a connection asks the first instance to come forward and waits for its answer (an instance
// that is shutting down may give none: it counts as running all the same).
Aansluiting probeer(const QString& pad, int wachtMs) {
    QLocalSocket s;
    s.connectToServer(pad);
    if (!s.waitForConnected(wachtMs)) {
        const auto fout = s.error();
        if (fout == QLocalSocket::ConnectionRefusedError) return Aansluiting::Geweigerd;
        if (fout == QLocalSocket::ServerNotFoundError) return Aansluiting::Geen;
        // A connect that neither succeeds nor is refused (a server too busy to accept): running.
        return fout == QLocalSocket::SocketTimeoutError ? Aansluiting::Verbonden : Aansluiting::Geweigerd;
    }
    s.write(Verzoek);
    s.waitForBytesWritten(wachtMs);
    s.waitForReadyRead(wachtMs);
    s.abort();
    return Aansluiting::Verbonden;
}

bool isSocketVanMij(const QString& pad) {
    struct stat st {};
    const QByteArray p = QFile::encodeName(pad);
    return ::lstat(p.constData(), &st) == 0 && S_ISSOCK(st.st_mode) && st.st_uid == ::geteuid();
}

bool bestaat(const QString& pad) {
    struct stat st {};
    const QByteArray p = QFile::encodeName(pad);
    return ::lstat(p.constData(), &st) == 0;
}

void toonVenster() {
    QWidget* w = toestand().venster;
    if (!w) return;
    if (w->isMinimized()) w->showNormal();
    w->raise();
    w->activateWindow();
}

// Listens under the path; the old socket file (ours, left by a gone instance) is removed first.
bool luister(const QString& pad) {
    if (bestaat(pad)) {
        if (!isSocketVanMij(pad)) return false;
        QFile::remove(pad);
    }
    auto* server = new QLocalServer(QCoreApplication::instance());
    server->setSocketOptions(QLocalServer::UserAccessOption);
    if (!server->listen(pad)) {
        delete server;
        return false;
    }
    QObject::connect(server, &QLocalServer::newConnection, server, [server] {
        while (server->hasPendingConnections()) {
            QLocalSocket* s = server->nextPendingConnection();
            QObject::connect(s, &QLocalSocket::disconnected, s, &QObject::deleteLater);
            QObject::connect(s, &QLocalSocket::readyRead, s, [s] {
                // Only the request itself is answered; anything else closes the connection.
                const QByteArray gelezen = s->peek(64);
                const QByteArray verzoek(Verzoek);
                if (!verzoek.startsWith(gelezen) && !gelezen.startsWith(verzoek)) {
                    s->abort();
                    return;
                }
                if (gelezen.size() < verzoek.size()) return;
                s->read(verzoek.size());
                toonVenster();
                s->write(Antwoord);
                s->flush();
                s->disconnectFromServer();
            });
        }
    });
    toestand().server = server;
    return true;
}

void stop() {
    const SingleInstanceOptions& o = toestand().opties;
    if (o.halt) {
        o.halt();
        return;
    }
    std::_Exit(0);
}

}  // namespace

void setSingleInstanceOptions(SingleInstanceOptions options) {
    releaseSingleInstance();
    toestand().opties = std::move(options);
}

void setSingleInstanceWindow(QWidget* window) { toestand().venster = window; }

std::string singleInstancePath(std::string_view programName) {
    const QString map = socketMap();
    if (map.isEmpty()) return {};
    const std::string naam = toestand().opties.name.empty() ? std::string(programName) : toestand().opties.name;
    return ansi(QDir(map).filePath(qs(perUserName(naam))));
}

bool checkSingleInstance(std::string_view programName) {
    Toestand& t = toestand();
    if (t.gecontroleerd) return true;
    t.gecontroleerd = true;
    try {
        if (!QCoreApplication::instance()) return true;
        const QString pad = qs(singleInstancePath(programName));
        if (pad.isEmpty()) return true;
        const QString lock = pad + ".lock";
        const int wacht = std::max(50, t.opties.answerTimeoutMs);
        // A few rounds: a racing instance may hold the take-over lock for a moment.
        for (int ronde = 0; ronde < 40; ++ronde) {
            switch (probeer(pad, wacht)) {
                case Aansluiting::Verbonden:
                    stop();
                    return false;
                case Aansluiting::Geen:
                case Aansluiting::Geweigerd:
                    break;
            }
            if (bestaat(pad) && !isSocketVanMij(pad)) return true;  // a file in the socket's place
            if (!rt::files::createExclusive(ansi(lock), std::to_string(::getpid()))) {
                // Another instance is taking over; a lock left by a crash goes after ten seconds.
                const QFileInfo info(lock);
                if (info.exists() && info.lastModified().msecsTo(QDateTime::currentDateTime()) > 10000)
                    QFile::remove(lock);
                else if (!info.exists() && !QFileInfo(QFileInfo(lock).path()).isDir())
                    return true;
                QThread::msleep(50);
                continue;
            }
            // Under the lock: look once more, then listen.
            const Aansluiting nogmaals = probeer(pad, wacht);
            bool gelukt = false;
            if (nogmaals != Aansluiting::Verbonden) gelukt = luister(pad);
            QFile::remove(lock);
            if (nogmaals == Aansluiting::Verbonden) {
                stop();
                return false;
            }
            (void)gelukt;  // without a socket the program runs unguarded
            return true;
        }
    } catch (...) {
    }
    return true;
}

void releaseSingleInstance() {
    Toestand& t = toestand();
    if (t.server) {
        t.server->close();
        delete t.server.data();
    }
    t.server = nullptr;
    t.gecontroleerd = false;
}

bool isSingleInstanceOwner() { return toestand().server && toestand().server->isListening(); }

void ensureRuntimeFolder() {
    if (qEnvironmentVariableIsSet("VIT_TESTING")) return;
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (!runtime.isEmpty() && QFileInfo(runtime).isDir()) return;
    const QString map = gebruikersRuntimeMap();
    if (!map.isEmpty()) ::setenv("XDG_RUNTIME_DIR", QFile::encodeName(map).constData(), 1);
}

}  // namespace vq
