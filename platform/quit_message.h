#pragma once

namespace tallimer::platform {

class Dialog;

// The quit message as every backend keeps it: the first post wins; it stops every modal loop,
// and the outermost loop returns its exit code and consumes it.
class QuitMessage {
  public:
    void post(int exitCode);
    bool posted() const { return posted_; }

    // Whether the modal loop over `dialog` stops now.
    bool endsLoopOf(const Dialog& dialog) const;
    // What a stopped modal loop over `dialog` returns: the dialog's own result when it ended,
    // else, for the outermost loop, the exit code (the message is consumed), else Cancel.
    int resultOf(const Dialog& dialog, bool outermost);

  private:
    bool posted_ = false;
    int exitCode_ = 0;
};

}  // namespace tallimer::platform
