#pragma once

#include "app/common/full_screen_dialog.h"
#include "platform/dialog_handler.h"
#include "platform/platform.h"

namespace tallimer::app {

// A full-screen dialog closed by Done (command 1, or Enter) and Cancel (command 2, or Escape):
// the About box and the settings dialogs. Cancel closes it and changes nothing; Done runs
// `done`, which closes it as OK unless a dialog says otherwise.
class DoneCancelDialog : public platform::DialogHandler {
  public:
    void onCommand(platform::Dialog& dialog, int id, int code) override;
    bool onKey(platform::Dialog& dialog, const platform::KeyPress& key) override;
    // Also when the quit message ended the loop without Done or Cancel.
    void onDestroy(platform::Dialog& dialog) override;

  protected:
    explicit DoneCancelDialog(platform::Platform& platform) : platform_(platform) {}

    // Takes over what the dialog edits, then closes it with `closeDialog(dialog, kResultOk)`.
    virtual void done(platform::Dialog& dialog);

    // From onInit.
    void openDialog(platform::Dialog& dialog, const FullScreenOptions& options = {});
    void closeDialog(platform::Dialog& dialog, int result);

  private:
    platform::Platform& platform_;
    FullScreenDialog fullScreen_;
};

}  // namespace tallimer::app
