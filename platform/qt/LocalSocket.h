#pragma once
// Local sockets of one user: the place and name of a socket, and a listener that only its own user can
// reach. The program talks to other programs of the same user through these (the migration tool's
// commands; a second start of the program that hands over to the first).
#include <QObject>
#include <functional>
#include <string>
#include <string_view>

class QLocalServer;
class QLocalSocket;

namespace vq {

// base + "-" + the user's id: two users on one machine never meet under one name.
std::string perUserName(std::string_view base);
// The full path of the socket of that name: in the user's runtime folder ($XDG_RUNTIME_DIR) when there is
// one, else in the temporary folder.
std::string localSocketPath(std::string_view name);

class LocalServer : public QObject {
public:
    // Gets every accepted connection; the socket is a child of the server until the handler reparents or
    // deletes it. Without a handler a connection is closed at once.
    using ConnectionHandler = std::function<void(QLocalSocket* socket)>;

    explicit LocalServer(QObject* parent = nullptr);
    ~LocalServer() override;

    void setConnectionHandler(ConnectionHandler handler) { handler_ = std::move(handler); }

    // Listens under localSocketPath(name); the socket file admits only this user. A socket file left by a
    // process that is gone is replaced; one that still answers is not (false, "in gebruik"). False with the
    // reason on failure.
    bool listen(std::string_view name, std::string& reason);
    // Stops listening and removes the socket file; connections already accepted stay.
    void close();
    bool isListening() const;
    // The socket file's path while listening; empty otherwise.
    std::string path() const;

private:
    QLocalServer* server_ = nullptr;  // a Qt child
    ConnectionHandler handler_;
};

}  // namespace vq
