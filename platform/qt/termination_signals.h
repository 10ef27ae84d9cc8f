#pragma once

#include <functional>

#include <QObject>

class QSocketNotifier;

namespace tallimer::platform::qt {

// Turns SIGTERM and SIGHUP (a logout, `kill`, a closed terminal) into a call of `quit` on the
// event loop, so the program ends through its normal shutdown and saves the settings instead
// of dying with them unsaved. The signal handler only writes a byte to a pipe; the rest runs
// on the user-interface thread. One at a time; the previous handlers return when it goes.
class TerminationSignals : public QObject {
  public:
    explicit TerminationSignals(std::function<void()> quit);
    ~TerminationSignals() override;
    TerminationSignals(const TerminationSignals&) = delete;
    TerminationSignals& operator=(const TerminationSignals&) = delete;

    // False when the pipe or the handlers could not be set up (the signals then end the
    // program as before).
    bool active() const { return notifier_ != nullptr; }

  private:
    void drain();

    std::function<void()> quit_;
    QSocketNotifier* notifier_ = nullptr;
};

}  // namespace tallimer::platform::qt
