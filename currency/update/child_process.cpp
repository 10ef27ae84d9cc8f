/*
 * Runs one external program at a time through posix_spawnp, optionally catching its standard
 * output in a pipe. A successful start puts the object in Running; poll, wait and terminate then
 * all end in reap, the one place that collects the exit status and gives up the process id. The
 * pipe is emptied on every poll, so a caller that asked for output must keep polling or waiting,
 * or a talkative program stalls on a full pipe. runProgram wraps the whole sequence in one
 * blocking call.
 */
#include "currency/update/child_process.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <string_view>
#include <thread>

extern char** environ;

namespace tallimer {
namespace {

// Enough for any listing of nmcli's; a program that writes more is not read further.
constexpr std::size_t kMaxOutputBytes = 1 << 20;

}  // namespace

ChildProcess::~ChildProcess() {
    if (state_ == State::Running) {
        terminate();
    }
    closeOutput();
}

// An object whose program has ended may be started again; the earlier output and exit status are
// cleared only once the new program runs.
bool ChildProcess::start(const std::vector<std::string>& arguments, bool captureOutput) {
    if (arguments.empty() || state_ == State::Running) {
        return false;
    }
    int pipeFds[2] = {-1, -1};
    // Close-on-exec keeps both pipe ends out of the new program; the copy that dup2 makes on
    // descriptor 1 does not inherit the flag.
    if (captureOutput && pipe2(pipeFds, O_CLOEXEC) != 0) {
        return false;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    if (captureOutput) {
        posix_spawn_file_actions_adddup2(&actions, pipeFds[1], 1);
    } else {
        posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    }
    std::vector<char*> argv;
    for (const std::string& argument : arguments) {
        argv.push_back(const_cast<char*>(argument.c_str()));
    }
    argv.push_back(nullptr);
    pid_t pid = -1;
    const int error = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (captureOutput) {
        // Our copy of the write end must go, or read would never report end of file while we hold
        // it ourselves.
        close(pipeFds[1]);
    }
    if (error != 0) {
        if (captureOutput) {
            close(pipeFds[0]);
        }
        state_ = State::Failed;
        return false;
    }
    pid_ = pid;
    outputFd_ = captureOutput ? pipeFds[0] : -1;
    if (outputFd_ >= 0) {
        // Only our read end becomes non-blocking, so drainOutput returns when the pipe is empty
        // while the program's own writes behave as usual.
        fcntl(outputFd_, F_SETFL, fcntl(outputFd_, F_GETFL) | O_NONBLOCK);
    }
    output_.clear();
    exitStatus_ = -1;
    state_ = State::Running;
    return true;
}

void ChildProcess::drainOutput() {
    if (outputFd_ < 0) {
        return;
    }
    char buffer[4096];
    for (;;) {
        const ssize_t got = read(outputFd_, buffer, sizeof buffer);
        if (got > 0) {
            // Past the cap, bytes are still read but dropped, so the program does not block. With
            // 1048000 bytes stored and 4096 read, 576 are kept.
            const std::size_t room = kMaxOutputBytes - std::min(kMaxOutputBytes, output_.size());
            output_.append(buffer, std::min(room, static_cast<std::size_t>(got)));
            continue;
        }
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got == 0) {
            closeOutput();  // the program closed its end
        }
        // Usually EAGAIN: the pipe is empty for now and stays open for the next drain.
        return;
    }
}

void ChildProcess::closeOutput() {
    if (outputFd_ >= 0) {
        close(outputFd_);
        outputFd_ = -1;
    }
}

bool ChildProcess::reap(bool block) {
    int status = 0;
    pid_t done;
    do {
        done = waitpid(pid_, &status, block ? 0 : WNOHANG);
    } while (done < 0 && errno == EINTR);
    // With WNOHANG, 0 means the program is still running; state and pipe are left alone.
    if (done == 0) {
        return false;
    }
    if (done < 0) {
        state_ = State::Failed;
    } else {
        state_ = State::Exited;
        // Exit status 3 stays 3; an end by SIGTERM (15) becomes 143.
        exitStatus_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }
    // What the program wrote just before it ended is still in the pipe, so it is drained before
    // the close.
    drainOutput();
    closeOutput();
    pid_ = -1;
    return true;
}

ChildProcess::State ChildProcess::poll() {
    if (state_ == State::Running) {
        drainOutput();
        reap(false);
    }
    return state_;
}

bool ChildProcess::wait(std::chrono::milliseconds timeout) {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    while (poll() == State::Running) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0) {
            // terminate leaves the state at Exited as well, so only the false result tells a
            // timeout from a normal end.
            terminate();
            return false;
        }
        // The wait on the pipe is cut into slices of at most 20 ms, because a descendant may hold
        // the pipe open after the program itself has ended.
        if (outputFd_ >= 0) {
            pollfd watch{outputFd_, POLLIN, 0};
            ::poll(&watch, 1, static_cast<int>(std::min<long long>(left.count(), 20)));
        } else {
            std::this_thread::sleep_for(std::min(left, std::chrono::milliseconds(5)));
        }
    }
    return state_ == State::Exited;
}

void ChildProcess::terminate() {
    if (state_ != State::Running) {
        return;
    }
    kill(pid_, SIGTERM);
    for (int i = 0; i < 100; ++i) {
        if (reap(false)) {
            return;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    kill(pid_, SIGKILL);
    // SIGKILL cannot be caught or ignored, so a blocking wait is acceptable here.
    reap(true);
}

bool runProgram(const std::vector<std::string>& arguments, std::chrono::milliseconds timeout,
                std::string& output) {
    ChildProcess process;
    output.clear();
    if (!process.start(arguments, true)) {
        return false;
    }
    const bool ended = process.wait(timeout);
    // Copied even after a timeout or a nonzero exit, so the caller may receive partial output
    // together with false.
    output = process.output();
    return ended && process.exitStatus() == 0;
}

bool programOnPath(const std::string& name) {
    const char* path = std::getenv("PATH");
    if (path == nullptr || name.empty() || name.find('/') != std::string::npos) {
        return false;
    }
    std::string_view rest(path);
    while (true) {
        const std::size_t colon = rest.find(':');
        const std::string_view folder = rest.substr(0, colon);
        // An empty PATH entry means the current folder, as the second one in "/usr/bin::/bin".
        std::string candidate(folder.empty() ? std::string_view(".") : folder);
        candidate.push_back('/');
        candidate.append(name);
        struct stat info {};
        if (stat(candidate.c_str(), &info) == 0 && S_ISREG(info.st_mode) &&
            access(candidate.c_str(), X_OK) == 0) {
            return true;
        }
        if (colon == std::string_view::npos) {
            return false;
        }
        rest.remove_prefix(colon + 1);
    }
}

}  // namespace tallimer
