#pragma once

#include <functional>
#include <memory>
#include <vector>

#include <QByteArray>
#include <QObject>
#include <QString>

class QSocketNotifier;

namespace tallimer::platform::qt {

// One running program per user and set of files: the first start listens on a Unix socket of
// the user's own; a later start finds it there, asks it to raise its window (handing over
// its query, `tallimer "10 km to mi"`, when it has one), and ends.
//
// Who is first is settled by an exclusive lock on a file beside the socket, held for the
// program's whole run: only the holder ever removes a socket (one left by a program that
// died, or its own when it ends), so a start that loses a race can never take the winner's
// socket away.
//
// Plain sockets and a socket notifier of Qt's event loop: Qt Network would bring its proxy
// and authentication libraries into every start for these few bytes.
class InstanceGuard : public QObject {
  public:
    // What the running instance does for a later start: raise its window, and open the query
    // it was handed (empty when none). The query is one line of at most kMaxQueryBytes.
    using Raise = std::function<void(const QByteArray& query)>;
    static constexpr qsizetype kMaxQueryBytes = 1024;

    // `name`: the socket's path, or a bare name in the temporary folder; empty gives the
    // user's default (in $XDG_RUNTIME_DIR when set, else a name of the user's in the
    // temporary folder).
    explicit InstanceGuard(QString name = {});
    ~InstanceGuard() override;

    static QString defaultName();
    // The default name keyed by the files a run uses (the registry file and the data folder
    // as given), so starts that name other files run apart instead of handing over to a
    // window that shows other settings and data.
    static QString nameForFiles(const QString& registryFile, const QString& dataFolder);
    const QString& name() const { return name_; }

    // The whole decision at start-up: true when a running instance answered and was asked to
    // raise its window and take `query` (this start ends); false when this start is the
    // instance, now answering later starts (`raise` runs for each), or runs without the guard
    // because no decision could be had within about two seconds.
    bool handOverOrListen(const QByteArray& query, Raise raise);

    // True when another instance answered and was asked to raise its window and take `query`
    // (line breaks and other control characters become blanks, and it is cut at
    // kMaxQueryBytes).
    bool askRunningInstanceToRaise(int timeoutMs = 1000, const QByteArray& query = {});
    // Takes the lock and starts answering later starts; `raise` runs for each request. False
    // when another live instance holds the lock, or the socket cannot be made.
    bool listen(Raise raise);

  private:
    struct Caller;

    void acceptCallers();
    void readFrom(Caller& caller);
    void drop(Caller& caller);
    bool takeLock();
    bool bindSocket();

    QString name_;
    int lockFd_ = -1;
    int serverFd_ = -1;
    QSocketNotifier* serverNotifier_ = nullptr;
    std::vector<std::unique_ptr<Caller>> callers_;
    Raise raise_;
};

}  // namespace tallimer::platform::qt
