#include "app/common/full_screen_dialog.h"

#include "app/common/messages.h"
#include "resources/ids.h"

namespace tallimer::app {

platform::FontSpec titleFont(int dpiY) {
    // Ten points; the integer division truncates toward zero.
    return platform::FontSpec{L"Tahoma", -(10 * dpiY) / 72, 700};
}

void FullScreenDialog::open(platform::Platform& platform, platform::Dialog& dialog, int titleId) {
    platform::Dialog* parent = dialog.parent();
    if (parent != nullptr && parent->isEnabled()) {
        parent->setEnabled(false);
        parentDisabled_ = true;
    }
    if (titleId != 0) {
        dialog.setFont(titleId, titleFont(platform.screen().dpiY));
    }
    platform.bringToFront(dialog);
    if (!platform.makeFullScreen(dialog)) {
        platform.messageBox(&dialog, kFullScreenFailedText, kErrorCaption,
                            platform::MessageButtons::Ok, platform::MessageIcon::None);
    }
    // Without its bar the dialog still closes by command; nothing to tell the user.
    platform.createMenuBar(dialog, resources::kMenuBarDone);
}

void FullScreenDialog::close(platform::Platform& platform, platform::Dialog& dialog, int result) {
    release(dialog);
    platform::Dialog* parent = dialog.parent();
    if (parent != nullptr && platform.topDialog() == &dialog) {
        platform.bringToFront(*parent);
    }
    dialog.end(result);
}

void FullScreenDialog::release(platform::Dialog& dialog) {
    if (parentDisabled_ && dialog.parent() != nullptr) {
        dialog.parent()->setEnabled(true);
    }
    parentDisabled_ = false;
}

}  // namespace tallimer::app
