#include "platform/qt/instance_guard.h"

#include <unistd.h>

#include <QDir>
#include <QLocalServer>
#include <QLocalSocket>

namespace tallimer::platform::qt {
namespace {

const QByteArray kRaiseRequest = QByteArrayLiteral("raise\n");
const QByteArray kRaiseAnswer = QByteArrayLiteral("raised\n");

}  // namespace

InstanceGuard::InstanceGuard(QString name) : name_(name.isEmpty() ? defaultName() : name) {}

InstanceGuard::~InstanceGuard() = default;

QString InstanceGuard::defaultName() {
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (!runtime.isEmpty() && QDir(runtime).exists()) {
        return QDir(runtime).filePath(QStringLiteral("tallimer.instance"));
    }
    return QStringLiteral("tallimer-%1.instance").arg(::getuid());
}

bool InstanceGuard::askRunningInstanceToRaise(int timeoutMs) {
    QLocalSocket socket;
    socket.connectToServer(name_);
    if (!socket.waitForConnected(timeoutMs)) {
        return false;
    }
    socket.write(kRaiseRequest);
    socket.waitForBytesWritten(timeoutMs);
    // The answer confirms that the first instance is alive; a socket that accepts but never
    // answers still belongs to a running instance, so this start ends either way.
    socket.waitForReadyRead(timeoutMs);
    socket.disconnectFromServer();
    return true;
}

bool InstanceGuard::listen(std::function<void()> raise) {
    raise_ = std::move(raise);
    server_ = new QLocalServer(this);
    server_->setSocketOptions(QLocalServer::UserAccessOption);
    QObject::connect(server_, &QLocalServer::newConnection, this, [this] { answer(); });
    if (server_->listen(name_)) {
        return true;
    }
    // Nobody answered on the socket before, so it is left over from a program that ended
    // without removing it.
    QLocalServer::removeServer(name_);
    return server_->listen(name_);
}

void InstanceGuard::answer() {
    while (QLocalSocket* socket = server_->nextPendingConnection()) {
        QObject::connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        QObject::connect(socket, &QLocalSocket::readyRead, socket, [this, socket] {
            // Only the one short request is known; anything else is dropped.
            if (!socket->canReadLine()) {
                if (socket->bytesAvailable() > kRaiseRequest.size()) {
                    socket->abort();
                }
                return;
            }
            if (socket->readLine(64) == kRaiseRequest) {
                socket->write(kRaiseAnswer);
                socket->flush();
                if (raise_) {
                    raise_();
                }
            }
        });
    }
}

}  // namespace tallimer::platform::qt
