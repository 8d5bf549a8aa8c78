#pragma once
// The command server: another program of the same user sends a command (a number and a text) and reads
// back a 32-bit answer, the way a copy-data window message works. Each request is delivered to the
// target window as WM_COPYDATA (a CopyDataStruct with dwData = the number, lpData = the text followed by
// a zero byte, cbData = the text's length) and the answer is the message's result.
//
// One request per connection. A request is a little-endian signed 32-bit number, a little-endian
// unsigned 32-bit length and that many bytes of Windows-1252 text; the answer is a little-endian signed
// 32-bit number, written when the target's handler returns, after which the server closes the
// connection. Requests are read as they arrive, never blocking the window; a handler that processes
// messages lets other connections be answered meanwhile. A declared length above maxTextLength is
// answered with -1 before any of the text is read, and the connection is closed.
#include <QObject>
#include <QPointer>
#include <cstdint>
#include <string>
#include <string_view>

class QLocalSocket;

namespace vq {

class LocalServer;

class CommandServer : public QObject {
public:
    static constexpr std::uint32_t maxTextLength = 64u * 1024u * 1024u;

    // Requests go to target, which must outlive the server or be gone (then every answer is -1).
    explicit CommandServer(QObject* target, QObject* parent = nullptr);
    ~CommandServer() override;

    // Listens under the name (see LocalServer::listen); false with the reason.
    bool listen(std::string_view name, std::string& reason);
    void close();
    bool isListening() const;
    std::string path() const;

private:
    void accept(QLocalSocket* socket);

    QPointer<QObject> target_;
    LocalServer* server_ = nullptr;  // a Qt child
};

}  // namespace vq
