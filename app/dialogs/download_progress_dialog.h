#pragma once

#include "currency/update/progress_job.h"
#include "platform/dialog_handler.h"
#include "platform/platform.h"

namespace tallimer::app {

// Dialog 627, "Downloading currency file update...": waits for the download's worker, asking
// every 500 ms whether it has ended and saying how many bytes have arrived. Cancel stops the
// transfer at once; Enter does nothing.
class DownloadProgressDialog : public platform::DialogHandler {
  public:
    static constexpr int kPollTimer = 1;
    static constexpr int kPollMs = 500;

    DownloadProgressDialog(platform::Platform& platform, ProgressJob& job)
        : platform_(platform), job_(job) {}

    // Runs modally over parent: true when the job ended with success, false after a failure or
    // Cancel.
    bool run(platform::Dialog* parent);

    void onInit(platform::Dialog& dialog) override;
    void onTimer(platform::Dialog& dialog, int timerId) override;
    void onCommand(platform::Dialog& dialog, int id, int code) override;

  private:
    // "12,345 bytes received" under the text once the answer is arriving.
    void showBytesReceived(platform::Dialog& dialog);
    void finish(platform::Dialog& dialog, int result);

    platform::Platform& platform_;
    ProgressJob& job_;
};

}  // namespace tallimer::app
