#include "platform/qt/LocalSocket.h"

#include <unistd.h>

#include <QDir>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>

#include "platform/qt/Tekst.h"

namespace vq {

std::string perUserName(std::string_view base) { return std::string(base) + "-" + std::to_string(::geteuid()); }

std::string localSocketPath(std::string_view name) {
    QString map = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (map.isEmpty() || !QFileInfo(map).isDir()) map = QDir::tempPath();
    return ansi(QDir(map).filePath(qs(name)));
}

LocalServer::LocalServer(QObject* parent) : QObject(parent) {}

LocalServer::~LocalServer() { close(); }

bool LocalServer::listen(std::string_view name, std::string& reason) {
    close();
    reason.clear();
    const QString pad = qs(localSocketPath(name));
    if (QFileInfo::exists(pad)) {
        // Listening would replace the file: only a socket that no longer answers may go.
        QLocalSocket proef;
        proef.connectToServer(pad);
        if (proef.waitForConnected(200)) {
            proef.abort();
            reason = ansi(pad) + " is in gebruik";
            return false;
        }
        QLocalServer::removeServer(pad);
    }
    server_ = new QLocalServer(this);
    // The socket file is made for this user alone before it appears under its name.
    server_->setSocketOptions(QLocalServer::UserAccessOption);
    if (!server_->listen(pad)) {
        reason = ansi(server_->errorString());
        delete server_;
        server_ = nullptr;
        return false;
    }
    connect(server_, &QLocalServer::newConnection, this, [this] {
        while (server_ && server_->hasPendingConnections()) {
            QLocalSocket* socket = server_->nextPendingConnection();
            if (handler_) {
                handler_(socket);
            } else {
                socket->abort();
                socket->deleteLater();
            }
        }
    });
    return true;
}

void LocalServer::close() {
    if (!server_) return;
    server_->close();  // removes the socket file
    // Accepted connections are children of the Qt server: they stay with this object until it goes.
    for (QObject* kind : server_->children())
        if (auto* socket = qobject_cast<QLocalSocket*>(kind)) socket->setParent(this);
    delete server_;
    server_ = nullptr;
}

bool LocalServer::isListening() const { return server_ && server_->isListening(); }

std::string LocalServer::path() const { return isListening() ? ansi(server_->fullServerName()) : std::string(); }

}  // namespace vq
