#pragma once

#include <sys/types.h>

#include <chrono>
#include <string>
#include <vector>

namespace tallimer {

// A program started with an argument list (found on PATH), never through a shell, so no text
// of ours or of the user's can change what is run. Standard input is /dev/null; standard output
// is kept when asked for (bounded), standard error is dropped.
class ChildProcess {
  public:
    ChildProcess() = default;
    ~ChildProcess();  // a process still running is terminated and reaped
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    // Starts arguments[0] with the arguments. False when it cannot be started (not found, not
    // executable, no resources).
    bool start(const std::vector<std::string>& arguments, bool captureOutput = false);

    enum class State { NotStarted, Running, Exited, Failed };
    // Looks whether the program has ended, without waiting.
    State poll();
    // The exit status once Exited (a program ended by a signal reports 128 + the signal).
    int exitStatus() const { return exitStatus_; }

    // Waits for the end at most timeout; a program still running then is terminated. True when
    // it ended by itself.
    bool wait(std::chrono::milliseconds timeout);
    // Ends the program (SIGTERM, then SIGKILL if it does not go within a second) and reaps it.
    void terminate();

    // What the program wrote to standard output so far (with captureOutput).
    const std::string& output() const { return output_; }

  private:
    void drainOutput();
    void closeOutput();
    bool reap(bool block);

    pid_t pid_ = -1;
    int outputFd_ = -1;
    State state_ = State::NotStarted;
    int exitStatus_ = -1;
    std::string output_;
};

// Runs a program to its end (at most timeout) and gives its standard output. True when it
// started and exited with status 0 in time.
bool runProgram(const std::vector<std::string>& arguments, std::chrono::milliseconds timeout,
                std::string& output);

// Whether a program of that name is found on PATH as an executable file.
bool programOnPath(const std::string& name);

}  // namespace tallimer
