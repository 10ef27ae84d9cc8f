#pragma once

#include <cstdint>

namespace tallimer {

// Work that runs on a worker thread behind the progress dialog: the dialog's timer asks whether
// it has finished, and Cancel stops it.
class ProgressJob {
  public:
    virtual ~ProgressJob() = default;
    // Starts the worker; false when no worker could be started.
    virtual bool start() = 0;
    // Whether the worker has ended (safe to ask from any thread).
    virtual bool finished() const = 0;
    // Once finished: whether it succeeded (the dialog then ends with OK).
    virtual bool succeeded() const = 0;
    // The bytes of the answer received so far (safe to ask from any thread while it runs).
    virtual std::uint64_t bytesReceived() const { return 0; }
    // Stops the worker promptly; returns at once, the worker ends on its own shortly after.
    virtual void cancel() = 0;
};

}  // namespace tallimer
