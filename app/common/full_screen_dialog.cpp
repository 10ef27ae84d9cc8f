/*
 * Sets a dialog up as a full-screen page over its parent and takes the set-up back when it ends.
 * Two flags record what the open changed; release undoes just that and clears them, so it can run
 * from closeFullScreenDialog and again from onDestroy without a second effect.
 */
#include "app/common/full_screen_dialog.h"

#include "app/common/messages.h"
#include "resources/ids.h"

namespace tallimer::app {

platform::FontSpec createTitleFont(int dpiY) {
    // Ten points; the integer division truncates toward zero.
    return platform::FontSpec{L"Tahoma", -(10 * dpiY) / 72, 700};
}

void setInputPanel(platform::Platform& platform, bool shown) {
    platform.setInputPanel(shown);
}

void FullScreenDialog::openFullScreenDialog(platform::Platform& platform, platform::Dialog& dialog,
                                            const FullScreenOptions& options) {
    platform::Dialog* parent = dialog.parent();
    // A parent that is already disabled does not set the flag, so the close will not enable a
    // window that something else had disabled.
    if (parent != nullptr && parent->isEnabled()) {
        parent->setEnabled(false);
        parentDisabled_ = true;
    }
    if (options.titleId != 0) {
        dialog.setFont(options.titleId, createTitleFont(platform.screen().dpiY));
    }
    platform.bringToFront(dialog);
    if (!platform.makeFullScreen(dialog)) {
        platform.messageBox(&dialog, kFullScreenFailedText, kErrorCaption,
                            platform::MessageButtons::Ok, platform::MessageIcon::None);
    }
    // Without its bar the dialog still closes by command; nothing to tell the user.
    platform.createMenuBar(dialog, resources::kMenuBarDone);
    if (options.inputPanel) {
        setInputPanel(platform, true);
        inputPanelShown_ = true;
    }
}

void FullScreenDialog::closeFullScreenDialog(platform::Platform& platform, platform::Dialog& dialog,
                                             int result) {
    // Comes before the rest so that the parent is enabled again by the time it is brought to the
    // front.
    release(platform, dialog);
    platform::Dialog* parent = dialog.parent();
    // The parent is raised only from directly under this dialog; with another dialog on top,
    // raising it would take the front from that one.
    if (parent != nullptr && platform.topDialog() == &dialog) {
        platform.bringToFront(*parent);
    }
    dialog.end(result);
}

void FullScreenDialog::release(platform::Platform& platform, platform::Dialog& dialog) {
    if (inputPanelShown_) {
        setInputPanel(platform, false);
        inputPanelShown_ = false;
    }
    if (parentDisabled_ && dialog.parent() != nullptr) {
        dialog.parent()->setEnabled(true);
    }
    // Cleared even when there is no parent left to enable, so a repeated call finds nothing to do.
    parentDisabled_ = false;
}

}  // namespace tallimer::app
