#pragma once

#include <string_view>

#include "currency/update/progress_job.h"

namespace tallimer {

enum class UpdateMessageIcon { None, Stop, Exclamation };

// What the update needs of the screen that runs it. The screen shows the boxes and the progress
// dialog; the program's clock paces the waits (a virtual clock in tests).
class UpdateHost {
  public:
    virtual ~UpdateHost() = default;
    // A modal message box with an OK button.
    virtual void showMessage(std::wstring_view text, std::wstring_view caption,
                             UpdateMessageIcon icon) = 0;
    // Runs the progress dialog around a started job: polls job.finished() every 500 ms and ends
    // with true when the job succeeded; Cancel calls job.cancel() and ends with false at once.
    virtual bool runProgress(ProgressJob& job) = 0;
    virtual void setWaitCursor(bool shown) = 0;
    virtual void sleepMs(int milliseconds) = 0;
    // Lets the screen repaint during the dialer's wait.
    virtual void repaint() = 0;
};

// The progress wait without a screen: polls the job on the host's clock until it ends (used by
// tlm, which has no Cancel button).
bool waitForJob(UpdateHost& host, ProgressJob& job);

}  // namespace tallimer
