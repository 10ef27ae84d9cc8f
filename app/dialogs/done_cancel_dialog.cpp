/*
 * Brings clicks and keys onto one path for closing a full-screen dialog: onKey turns Enter or
 * Escape into a command and passes it to onCommand as a click. From there Done goes through the
 * virtual `done`, while Cancel closes directly.
 */
#include "app/dialogs/done_cancel_dialog.h"

#include "app/dialogs/dialog_keys.h"
#include "resources/ids.h"

namespace tallimer::app {

void DoneCancelDialog::onCommand(platform::Dialog& dialog, int id, int code) {
    if (code != platform::notify::kClicked) {
        return;
    }
    if (id == resources::kCmdOk) {
        done(dialog);
    } else if (id == resources::kCmdCancel) {
        closeDialog(dialog, platform::kResultCancel);
    }
}

bool DoneCancelDialog::onKey(platform::Dialog& dialog, const platform::KeyPress& key) {
    const int command = dialogCommandForKey(key);
    if (command == 0) {
        return false;
    }
    // The key's command is a result code, kResultOk or kResultCancel, used here as a control id,
    // so these must stay equal to kCmdOk and kCmdCancel.
    onCommand(dialog, command, platform::notify::kClicked);
    return true;
}

void DoneCancelDialog::onDestroy(platform::Dialog& dialog) {
    fullScreen_.release(platform_, dialog);
}

void DoneCancelDialog::done(platform::Dialog& dialog) {
    closeDialog(dialog, platform::kResultOk);
}

void DoneCancelDialog::openDialog(platform::Dialog& dialog, const FullScreenOptions& options) {
    fullScreen_.openFullScreenDialog(platform_, dialog, options);
}

void DoneCancelDialog::closeDialog(platform::Dialog& dialog, int result) {
    fullScreen_.closeFullScreenDialog(platform_, dialog, result);
}

}  // namespace tallimer::app
