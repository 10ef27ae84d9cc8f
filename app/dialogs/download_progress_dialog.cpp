#include "app/dialogs/download_progress_dialog.h"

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
    if (timerId != kPollTimer || !job_.finished()) {
        return;
    }
    finish(dialog, job_.succeeded() ? platform::kResultOk : platform::kResultCancel);
}

void DownloadProgressDialog::onCommand(platform::Dialog& dialog, int id, int) {
    if (id == resources::kCmdCancel) {
        job_.cancel();  // the worker stops the transfer and ends promptly
        finish(dialog, platform::kResultCancel);
    }
}

void DownloadProgressDialog::finish(platform::Dialog& dialog, int result) {
    platform_.stopTimer(dialog, kPollTimer);
    dialog.end(result);
}

}  // namespace tallimer::app
