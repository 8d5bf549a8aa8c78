#include "platform/qt/CommandServer.h"

#include <QLocalSocket>
#include <algorithm>
#include <array>

#include "platform/qt/LocalSocket.h"
#include "platform/qt/Messages.h"

namespace vq {
namespace {

constexpr qint64 kKopLengte = 8;  // number and length

std::uint32_t leesLE32(const char* p) {
    std::uint32_t v = 0;
    for (int i = 3; i >= 0; --i) v = v << 8 | static_cast<unsigned char>(p[i]);
    return v;
}

std::array<char, 4> schrijfLE32(std::int32_t waarde) {
    const auto v = static_cast<std::uint32_t>(waarde);
    return {static_cast<char>(v & 0xFF), static_cast<char>(v >> 8 & 0xFF), static_cast<char>(v >> 16 & 0xFF),
            static_cast<char>(v >> 24 & 0xFF)};
}

// The state of one request, a child of its socket (it goes with the socket).
class Verbinding : public QObject {
public:
    Verbinding(QLocalSocket* socket, QPointer<QObject> doel) : QObject(socket), socket_(socket), doel_(doel) {
        connect(socket, &QLocalSocket::readyRead, this, [this] { lees(); });
        connect(socket, &QLocalSocket::disconnected, this, [this] {
            // A connection whose command still runs is cleaned up when the command returns.
            if (!bezig_) socket_->deleteLater();
        });
    }

    void lees() {
        // One request per connection: bytes after it, or while its command runs, are not looked at.
        if (bezig_ || klaar_) return;
        if (!kopGelezen_) {
            if (socket_->bytesAvailable() < kKopLengte) return;
            char kop[kKopLengte];
            if (socket_->read(kop, kKopLengte) != kKopLengte) return;
            modus_ = static_cast<std::int32_t>(leesLE32(kop));
            lengte_ = leesLE32(kop + 4);
            kopGelezen_ = true;
            if (lengte_ > CommandServer::maxTextLength) {
                antwoord(-1);
                return;
            }
            // Room grows with what arrives: a declared length alone holds no memory.
            tekst_.reserve(std::min<std::uint32_t>(lengte_, 1u << 20));
        }
        while (tekst_.size() < lengte_ && socket_->bytesAvailable() > 0) {
            const QByteArray deel = socket_->read(static_cast<qint64>(lengte_ - tekst_.size()));
            if (deel.isEmpty()) break;
            tekst_.append(deel.constData(), static_cast<std::size_t>(deel.size()));
        }
        if (tekst_.size() == lengte_) voerUit();
    }

private:
    void voerUit() {
        bezig_ = true;
        std::string data = std::move(tekst_);
        data.push_back('\0');  // the text as the receiver reads it: zero-terminated
        rt::msg::CopyDataStruct cds;
        cds.dwData = modus_;
        cds.cbData = lengte_;
        cds.lpData = data.data();
        Message m{msg::WM_COPYDATA, 0, reinterpret_cast<intptr_t>(&cds), 0};
        std::int32_t uitkomst = -1;
        QPointer<QLocalSocket> socket(socket_);
        if (doel_) {
            sendMessage(doel_, m);
            uitkomst = static_cast<std::int32_t>(m.result);
        }
        // The connection (and this object with it) may have gone while the command ran.
        if (!socket) return;
        bezig_ = false;
        if (socket_->state() != QLocalSocket::ConnectedState) {
            klaar_ = true;
            socket_->deleteLater();
            return;
        }
        antwoord(uitkomst);
    }

    void antwoord(std::int32_t uitkomst) {
        klaar_ = true;
        const auto bytes = schrijfLE32(uitkomst);
        socket_->write(bytes.data(), static_cast<qint64>(bytes.size()));
        socket_->flush();
        socket_->disconnectFromServer();  // after the answer is written; then the socket goes
    }

    QLocalSocket* socket_;
    QPointer<QObject> doel_;
    bool kopGelezen_ = false;
    bool bezig_ = false;
    bool klaar_ = false;
    std::int32_t modus_ = 0;
    std::uint32_t lengte_ = 0;
    std::string tekst_;
};

}  // namespace

CommandServer::CommandServer(QObject* target, QObject* parent)
    : QObject(parent), target_(target), server_(new LocalServer(this)) {
    server_->setConnectionHandler([this](QLocalSocket* socket) { accept(socket); });
}

CommandServer::~CommandServer() { close(); }

bool CommandServer::listen(std::string_view name, std::string& reason) { return server_->listen(name, reason); }

void CommandServer::close() { server_->close(); }

bool CommandServer::isListening() const { return server_->isListening(); }

std::string CommandServer::path() const { return server_->path(); }

void CommandServer::accept(QLocalSocket* socket) {
    auto* verbinding = new Verbinding(socket, target_);  // a child of the socket
    // Bytes that came with the connection are read at once.
    if (socket->bytesAvailable() > 0) verbinding->lees();
}

}  // namespace vq
