#pragma once

#include <functional>

#include <QObject>
#include <QString>

class QLocalServer;

namespace tallimer::platform::qt {

// One running program per user: the first start listens on a local socket of the user's own;
// a later start finds it there, asks it to raise its window, and ends.
class InstanceGuard : public QObject {
  public:
    // `name`: the socket's name; empty gives the user's default (in $XDG_RUNTIME_DIR when
    // set, else a name of the user's in the temporary folder).
    explicit InstanceGuard(QString name = {});
    ~InstanceGuard() override;

    static QString defaultName();
    const QString& name() const { return name_; }

    // True when another instance answered and was asked to raise its window.
    bool askRunningInstanceToRaise(int timeoutMs = 1000);
    // Starts answering later starts; `raise` runs for each request. False if the socket
    // cannot be made, in which case the program runs without the guard.
    bool listen(std::function<void()> raise);

  private:
    void answer();

    QString name_;
    QLocalServer* server_ = nullptr;
    std::function<void()> raise_;
};

}  // namespace tallimer::platform::qt
