/*
 * Holds one pending exit code that stops nested modal loops.
 */
#include "platform/quit_message.h"

#include "platform/dialog.h"
#include "platform/platform.h"

namespace tallimer::platform {

void QuitMessage::post(int exitCode) {
    if (!posted_) {
        posted_ = true;
        exitCode_ = exitCode;
    }
}

bool QuitMessage::endsLoopOf(const Dialog& dialog) const {
    return posted_ || dialog.ended();
}

int QuitMessage::resultOf(const Dialog& dialog, bool outermost) {
    // Checked first, so an ended dialog keeps its own result even in the outermost loop, and a
    // pending post stays unconsumed.
    if (dialog.ended()) {
        return dialog.result();
    }
    if (outermost) {
        posted_ = false;
        return exitCode_;
    }
    return kResultCancel;
}

}  // namespace tallimer::platform
