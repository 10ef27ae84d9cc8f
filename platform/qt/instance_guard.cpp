#include "platform/qt/instance_guard.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <memory>
#include <utility>
#include <vector>

#include <QByteArray>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QSocketNotifier>
#include <QThread>

namespace tallimer::platform::qt {
namespace {

// A request is one line: "raise", or "raise QUERY" when the start was given a query.
const QByteArray kRaiseRequest = QByteArrayLiteral("raise");
const QByteArray kRaiseAnswer = QByteArrayLiteral("raised\n");
// The longest request line, its line feed included.
constexpr qsizetype kMaxRequestBytes = 6 + InstanceGuard::kMaxQueryBytes + 1;

// The request line for a query: control characters (line breaks among them) as blanks, cut
// at the longest query.
QByteArray requestFor(const QByteArray& query) {
    QByteArray request = kRaiseRequest;
    if (!query.isEmpty()) {
        QByteArray line = query.left(InstanceGuard::kMaxQueryBytes);
        for (char& c : line) {
            if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) {
                c = ' ';
            }
        }
        request += ' ' + line;
    }
    return request + '\n';
}

constexpr int kDecisionTries = 40;
constexpr int kAnswerWaitMs = 50;
constexpr int kListenBacklog = 16;
constexpr int kReadChunk = 64;

// The socket's path: a bare name's socket is in the temporary folder.
QString socketPathOf(const QString& name) {
    return QDir::isAbsolutePath(name) ? name : QDir::temp().filePath(name);
}

// Where the lock of a socket name lives: beside the socket.
QString lockFileOf(const QString& name) {
    return socketPathOf(name) + QStringLiteral(".lock");
}

// False when the path does not fit a socket address.
bool addressOf(const QString& name, sockaddr_un& address) {
    const QByteArray path = QFile::encodeName(socketPathOf(name));
    address = sockaddr_un{};
    address.sun_family = AF_UNIX;
    if (path.isEmpty() || static_cast<std::size_t>(path.size()) >= sizeof(address.sun_path)) {
        return false;
    }
    std::memcpy(address.sun_path, path.constData(), static_cast<std::size_t>(path.size()));
    return true;
}

class FileDescriptor {
  public:
    explicit FileDescriptor(int fd) : fd_(fd) {}
    ~FileDescriptor() {
        if (fd_ >= 0) {
            ::close(fd_);
        }
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    int get() const { return fd_; }
    int release() { return std::exchange(fd_, -1); }

  private:
    int fd_;
};

bool waitFor(int fd, short events, int timeoutMs) {
    pollfd watched{fd, events, 0};
    int ready = 0;
    do {
        ready = ::poll(&watched, 1, timeoutMs);
    } while (ready < 0 && errno == EINTR);
    return ready > 0;
}

}  // namespace

// One later start that has connected and not yet said what it wants.
struct InstanceGuard::Caller {
    int fd = -1;
    QSocketNotifier* notifier = nullptr;
    QByteArray received;
};

InstanceGuard::InstanceGuard(QString name) : name_(name.isEmpty() ? defaultName() : name) {}

InstanceGuard::~InstanceGuard() {
    while (!callers_.empty()) {
        drop(*callers_.back());
    }
    if (serverFd_ >= 0) {
        delete serverNotifier_;
        // Removed while the lock is still held: a start that takes the lock next makes its own.
        ::unlink(QFile::encodeName(socketPathOf(name_)).constData());
        ::close(serverFd_);
    }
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

bool InstanceGuard::handOverOrListen(const QByteArray& query, Raise raise) {
    for (int attempt = 0; attempt < kDecisionTries; ++attempt) {
        if (askRunningInstanceToRaise(attempt == 0 ? 1000 : kAnswerWaitMs * 4, query)) {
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

bool InstanceGuard::askRunningInstanceToRaise(int timeoutMs, const QByteArray& query) {
    sockaddr_un address{};
    if (!addressOf(name_, address)) {
        return false;
    }
    const FileDescriptor socket(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0));
    if (socket.get() < 0) {
        return false;
    }
    // A connect waits only while the instance's queue of callers is full: not past the limit.
    const timeval limit{timeoutMs / 1000, (timeoutMs % 1000) * 1000};
    ::setsockopt(socket.get(), SOL_SOCKET, SO_SNDTIMEO, &limit, sizeof limit);
    int connected = -1;
    do {
        connected =
            ::connect(socket.get(), reinterpret_cast<const sockaddr*>(&address), sizeof address);
    } while (connected != 0 && errno == EINTR);
    if (connected != 0) {
        return false;  // nobody there, or a socket left by a program that died
    }
    if (waitFor(socket.get(), POLLOUT, timeoutMs)) {
        // A request fits the socket's buffer whole: one send.
        const QByteArray request = requestFor(query);
        (void)::send(socket.get(), request.constData(), static_cast<std::size_t>(request.size()),
                     MSG_NOSIGNAL);
    }
    // The answer confirms that the first instance is alive; a socket that accepts but never
    // answers still belongs to a running instance, so this start ends either way.
    if (waitFor(socket.get(), POLLIN, timeoutMs)) {
        char answer[16];
        (void)::recv(socket.get(), answer, sizeof answer, MSG_DONTWAIT);
    }
    return true;
}

bool InstanceGuard::bindSocket() {
    sockaddr_un address{};
    if (!addressOf(name_, address)) {
        return false;
    }
    FileDescriptor socket(::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0));
    if (socket.get() < 0) {
        return false;
    }
    // The socket is the user's alone from the moment it exists; the start-up is still one
    // thread here, so the narrowed mask touches no other file.
    const mode_t mask = ::umask(0077);
    const int bound =
        ::bind(socket.get(), reinterpret_cast<const sockaddr*>(&address), sizeof address);
    ::umask(mask);
    if (bound != 0) {
        return false;
    }
    if (::listen(socket.get(), kListenBacklog) != 0) {
        ::unlink(address.sun_path);
        return false;
    }
    serverFd_ = socket.release();
    serverNotifier_ = new QSocketNotifier(serverFd_, QSocketNotifier::Read, this);
    QObject::connect(serverNotifier_, &QSocketNotifier::activated, this,
                     [this] { acceptCallers(); });
    return true;
}

bool InstanceGuard::listen(Raise raise) {
    if (!takeLock()) {
        return false;  // a live instance has it: its socket is not ours to touch
    }
    raise_ = std::move(raise);
    if (serverFd_ >= 0 || bindSocket()) {
        return true;
    }
    // With the lock held, a socket in our place was left by a program that died.
    ::unlink(QFile::encodeName(socketPathOf(name_)).constData());
    return bindSocket();
}

void InstanceGuard::acceptCallers() {
    for (;;) {
        const int fd = ::accept4(serverFd_, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
        if (fd < 0) {
            return;  // none waiting any more (or one that went before it was taken)
        }
        auto caller = std::make_unique<Caller>();
        caller->fd = fd;
        caller->notifier = new QSocketNotifier(fd, QSocketNotifier::Read, this);
        Caller* taken = caller.get();
        QObject::connect(caller->notifier, &QSocketNotifier::activated, this,
                         [this, taken] { readFrom(*taken); });
        callers_.push_back(std::move(caller));
    }
}

void InstanceGuard::readFrom(Caller& caller) {
    char chunk[kReadChunk];
    for (;;) {
        const ssize_t count = ::recv(caller.fd, chunk, sizeof chunk, 0);
        if (count > 0) {
            caller.received.append(chunk, count);
            if (caller.received.size() > kMaxRequestBytes) {
                break;  // longer than any request: judged below
            }
            continue;
        }
        if (count < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
            break;
        }
        if (count < 0 && errno == EINTR) {
            continue;
        }
        drop(caller);  // the caller went away before it asked anything
        return;
    }
    const qsizetype lineEnd = caller.received.indexOf('\n');
    if (lineEnd < 0 || lineEnd >= kMaxRequestBytes) {
        if (caller.received.size() >= kMaxRequestBytes) {
            drop(caller);  // longer than any request: not one of ours
        }
        return;
    }
    const QByteArray line = caller.received.left(lineEnd);
    const bool raiseAsked = line == kRaiseRequest || line.startsWith(kRaiseRequest + ' ');
    const QByteArray query = raiseAsked ? line.mid(kRaiseRequest.size() + 1) : QByteArray();
    if (raiseAsked) {
        (void)::send(caller.fd, kRaiseAnswer.constData(),
                     static_cast<std::size_t>(kRaiseAnswer.size()), MSG_NOSIGNAL | MSG_DONTWAIT);
    }
    drop(caller);
    if (raiseAsked && raise_) {
        raise_(query);
    }
}

void InstanceGuard::drop(Caller& caller) {
    caller.notifier->setEnabled(false);
    caller.notifier->deleteLater();  // it may be the one whose signal is running now
    ::close(caller.fd);
    std::erase_if(callers_,
                  [&caller](const std::unique_ptr<Caller>& held) { return held.get() == &caller; });
}

}  // namespace tallimer::platform::qt
