/*
 * Waits for a download job by polling it from a timer while the modal loop keeps `run` blocked. A
 * tick that finds the job ended, or Cancel, leads to `finish`, whose result `run` turns into a
 * bool.
 */
#include "app/dialogs/download_progress_dialog.h"

#include <cstdint>
#include <string>

#include "core/number_formatter.h"
#include "resources/dialogs.h"
#include "resources/ids.h"

namespace tallimer::app {

bool DownloadProgressDialog::run(platform::Dialog* parent) {
    return platform_.runModal(resources::downloadDialog(), *this, parent) == platform::kResultOk;
}

void DownloadProgressDialog::onInit(platform::Dialog& dialog) {
    platform_.startTimer(dialog, kPollTimer, kPollMs);
}

void DownloadProgressDialog::onTimer(platform::Dialog& dialog, int timerId) {
    if (timerId != kPollTimer) {
        return;
    }
    // The job is asked about success only after it has finished; earlier ticks just refresh the
    // byte count.
    if (!job_.finished()) {
        showBytesReceived(dialog);
        return;
    }
    finish(dialog, job_.succeeded() ? platform::kResultOk : platform::kResultCancel);
}

void DownloadProgressDialog::onCommand(platform::Dialog& dialog, int id, int) {
    if (id == resources::kCmdCancel) {
        job_.cancel();  // the worker stops the transfer and ends promptly
        // Closes without waiting for finished(), so the worker may still be ending when `run`
        // returns false.
        finish(dialog, platform::kResultCancel);
    }
}

void DownloadProgressDialog::showBytesReceived(platform::Dialog& dialog) {
    const std::uint64_t bytes = job_.bytesReceived();
    // Until the first byte arrives the text stays as it is, rather than showing a count of 0.
    if (bytes == 0) {
        return;
    }
    std::wstring text = std::to_wstring(bytes);
    NumberFormatter::insertGrouping(text);
    text += bytes == 1 ? L" byte received" : L" bytes received";
    dialog.setText(resources::kDownloadReceived, text);
}

void DownloadProgressDialog::finish(platform::Dialog& dialog, int result) {
    // Stopped before the dialog ends, so that no further tick calls `finish` again.
    platform_.stopTimer(dialog, kPollTimer);
    dialog.end(result);
}

}  // namespace tallimer::app
