#pragma once

#include <string_view>

#include "platform/dialog.h"
#include "platform/platform.h"

namespace tallimer::app {

inline constexpr std::wstring_view kFullScreenFailedText =
    L"Warning: Making Fullscreen dialog failed during dialog init";

// The bold 10-point "Tahoma" of a settings dialog's title, for a display with `dpiY` vertical
// dots per inch: height -(10 x dpiY) / 72, truncated toward zero (-13 at 96 dpi).
platform::FontSpec createTitleFont(int dpiY);

// Shows or hides the soft input panel (on the desktop only its state is kept).
void setInputPanel(platform::Platform& platform, bool shown);

// What a full-screen dialog asks of the set-up besides filling the screen.
struct FullScreenOptions {
    int titleId = 0;          // the label that gets the bold title font; 0: none
    bool inputPanel = false;  // the editors type text: the input panel is up while they are open
};

// The set-up that the About box, the settings dialogs and the editors share: each fills the
// screen with a Done button over a disabled converter screen, on the Done menu bar (its one
// command, OK). One object per open dialog remembers what the open changed, so the close undoes
// exactly that.
class FullScreenDialog {
  public:
    // Call from the dialog's onInit. A shell that cannot make the dialog full-screen gets a
    // warning and the dialog goes on at its template size.
    void openFullScreenDialog(platform::Platform& platform, platform::Dialog& dialog,
                              const FullScreenOptions& options = {});
    // Hides the input panel if the open showed it, enables the parent again if the open
    // disabled it, hands the parent the front and ends the dialog with `result` (kResultOk for
    // Done, kResultCancel).
    void closeFullScreenDialog(platform::Platform& platform, platform::Dialog& dialog, int result);

    // Call from onDestroy: a dialog that ended without the close (the quit message ends every
    // loop) must not leave the converter screen disabled or the input panel up.
    void release(platform::Platform& platform, platform::Dialog& dialog);

    bool parentDisabled() const { return parentDisabled_; }

  private:
    bool parentDisabled_ = false;
    bool inputPanelShown_ = false;
};

}  // namespace tallimer::app
