#pragma once

#include <string_view>

#include "platform/dialog.h"
#include "platform/platform.h"

namespace tallimer::app {

inline constexpr std::wstring_view kFullScreenFailedText =
    L"Warning: Making Fullscreen dialog failed during dialog init";

// The bold 10-point "Tahoma" of a settings dialog's title, for a display with `dpiY` vertical
// dots per inch: height -(10 x dpiY) / 72, truncated toward zero (-13 at 96 dpi).
platform::FontSpec titleFont(int dpiY);

// The set-up that the About box, the settings dialogs and the editors share: each fills the
// screen with a Done button over a disabled converter screen, with menu bar 647 ("Done",
// command 1). One object per open dialog remembers what open() changed, so close() undoes
// exactly that.
class FullScreenDialog {
  public:
    // Call from the dialog's onInit. titleId names the label that gets titleFont (0: none).
    // A shell that cannot make the dialog full-screen gets a warning and the dialog goes on.
    void open(platform::Platform& platform, platform::Dialog& dialog, int titleId = 0);
    // Enables the parent again if open() disabled it, hands it the front and ends the dialog
    // with `result` (kResultOk for Done, kResultCancel).
    void close(platform::Platform& platform, platform::Dialog& dialog, int result);

    // Call from onDestroy: a dialog that ended without close() (the quit message ends every
    // loop) must not leave the converter screen disabled.
    void release(platform::Dialog& dialog);

    bool parentDisabled() const { return parentDisabled_; }

  private:
    bool parentDisabled_ = false;
};

}  // namespace tallimer::app
