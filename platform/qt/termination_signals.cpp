/*
 * The handler and the event loop share one non-blocking pipe, kept in file-level variables because
 * a signal handler receives no object pointer. The constructor fills them, and the destructor
 * resets them so that a later instance can start.
 */
#include "platform/qt/termination_signals.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>

#include <QSocketNotifier>

namespace tallimer::platform::qt {
namespace {

constexpr int kSignals[] = {SIGTERM, SIGHUP};

int pipeEnds[2] = {-1, -1};
struct sigaction previous[2];

extern "C" void onTerminationSignal(int) {
    const int savedErrno = errno;
    const char byte = 1;
    // Async-signal-safe; a full pipe already holds a pending quit.
    [[maybe_unused]] const ssize_t written = ::write(pipeEnds[1], &byte, 1);
    errno = savedErrno;
}

}  // namespace

TerminationSignals::TerminationSignals(std::function<void()> quit) : quit_(std::move(quit)) {
    // A read end already open means another instance is active; this one then stays without a
    // notifier, and its destructor touches nothing.
    if (pipeEnds[0] >= 0 || ::pipe2(pipeEnds, O_CLOEXEC | O_NONBLOCK) != 0) {
        return;
    }
    notifier_ = new QSocketNotifier(pipeEnds[0], QSocketNotifier::Read, this);
    QObject::connect(notifier_, &QSocketNotifier::activated, this, [this] { drain(); });
    struct sigaction action {};
    action.sa_handler = onTerminationSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (int i = 0; i < 2; ++i) {
        ::sigaction(kSignals[i], &action, &previous[i]);
    }
}

TerminationSignals::~TerminationSignals() {
    if (notifier_ == nullptr) {
        return;
    }
    // Handlers go back before the pipe closes, so none writes to a closed descriptor.
    for (int i = 0; i < 2; ++i) {
        ::sigaction(kSignals[i], &previous[i], nullptr);
    }
    ::close(pipeEnds[0]);
    ::close(pipeEnds[1]);
    pipeEnds[0] = pipeEnds[1] = -1;
}

void TerminationSignals::drain() {
    char bytes[64];
    // Reading until empty merges several signals into one quit call.
    while (::read(pipeEnds[0], bytes, sizeof bytes) > 0) {
    }
    if (quit_) {
        quit_();
    }
}

}  // namespace tallimer::platform::qt
