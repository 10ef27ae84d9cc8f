/*
 * Carries out a currency update's requests through the platform, with the converter screen as the
 * parent of its message boxes and progress dialog.
 */
#include "app/converter/screen_update_host.h"

#include <thread>

#include "app/dialogs/download_progress_dialog.h"

namespace tallimer::app {

void ScreenUpdateHost::showMessage(std::wstring_view text, std::wstring_view caption,
                                   UpdateMessageIcon icon) {
    // An icon other than Stop or Exclamation is shown as no icon.
    const platform::MessageIcon shown =
        icon == UpdateMessageIcon::Stop          ? platform::MessageIcon::Stop
        : icon == UpdateMessageIcon::Exclamation ? platform::MessageIcon::Exclamation
                                                 : platform::MessageIcon::None;
    platform_.messageBox(screen_, text, caption, platform::MessageButtons::Ok, shown);
}

// Blocks until the modal dialog ends; false covers both a failed job and Cancel.
bool ScreenUpdateHost::runProgress(ProgressJob& job) {
    return DownloadProgressDialog(platform_, job).run(screen_);
}

void ScreenUpdateHost::setWaitCursor(bool shown) {
    platform_.setWaitCursor(shown);
}

void ScreenUpdateHost::sleepMs(int milliseconds) {
    platform_.sleepMs(milliseconds);
    // On a virtual clock the sleep returns at once: let the workers we wait for run.
    std::this_thread::yield();
}

}  // namespace tallimer::app
