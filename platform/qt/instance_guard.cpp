#include "platform/qt/instance_guard.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QLocalServer>
#include <QLocalSocket>
#include <QThread>

namespace tallimer::platform::qt {
namespace {

const QByteArray kRaiseRequest = QByteArrayLiteral("raise\n");
const QByteArray kRaiseAnswer = QByteArrayLiteral("raised\n");

constexpr int kDecisionTries = 40;
constexpr int kAnswerWaitMs = 50;

// Where the lock of a socket name lives: beside the socket (a bare name's socket is in the
// temporary folder).
QString lockFileOf(const QString& name) {
    const QString path = QDir::isAbsolutePath(name) ? name : QDir::temp().filePath(name);
    return path + QStringLiteral(".lock");
}

}  // namespace

InstanceGuard::InstanceGuard(QString name) : name_(name.isEmpty() ? defaultName() : name) {}

InstanceGuard::~InstanceGuard() {
    if (lockFd_ >= 0) {
        ::close(lockFd_);  // the lock goes with it; the next start takes over the socket
    }
}

QString InstanceGuard::nameForFiles(const QString& registryFile, const QString& dataFolder) {
    const QByteArray key = (registryFile + QChar(u'\n') + dataFolder).toUtf8();
    const QByteArray digest =
        QCryptographicHash::hash(key, QCryptographicHash::Sha256).toHex().left(16);
    return defaultName() + QChar(u'-') + QString::fromLatin1(digest);
}

bool InstanceGuard::takeLock() {
    if (lockFd_ >= 0) {
        return true;
    }
    const QByteArray path = QFile::encodeName(lockFileOf(name_));
    const int fd = ::open(path.constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0) {
        return false;
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        ::close(fd);
        return false;
    }
    lockFd_ = fd;
    return true;
}

bool InstanceGuard::handOverOrListen(std::function<void()> raise) {
    for (int attempt = 0; attempt < kDecisionTries; ++attempt) {
        if (askRunningInstanceToRaise(attempt == 0 ? 1000 : kAnswerWaitMs * 4)) {
            return true;
        }
        if (listen(raise)) {
            return false;
        }
        // Another start holds the lock but does not answer yet: it is still starting up.
        QThread::msleep(kAnswerWaitMs);
    }
    return false;
}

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
    if (!takeLock()) {
        return false;  // a live instance has it: its socket is not ours to touch
    }
    raise_ = std::move(raise);
    if (server_ == nullptr) {
        server_ = new QLocalServer(this);
        server_->setSocketOptions(QLocalServer::UserAccessOption);
        QObject::connect(server_, &QLocalServer::newConnection, this, [this] { answer(); });
    }
    if (server_->isListening() || server_->listen(name_)) {
        return true;
    }
    // With the lock held, a socket in our place was left by a program that died.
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
