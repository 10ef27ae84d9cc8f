#pragma once

#include "app/dialogs/done_cancel_dialog.h"
#include "platform/platform.h"

namespace tallimer::app {

// The About box (dialog 165): icon, logo, product name and version, the maker's lines. It
// fills the screen over the converter screen; Done (command 1, Enter) or Cancel (command 2,
// Escape) closes it.
class AboutBox : public DoneCancelDialog {
  public:
    explicit AboutBox(platform::Platform& platform)
        : DoneCancelDialog(platform), platform_(platform) {}

    // Runs the box modally over `parent`; returns kResultOk or kResultCancel.
    int run(platform::Dialog* parent);

    void onInit(platform::Dialog& dialog) override;

  private:
    platform::Platform& platform_;
};

}  // namespace tallimer::app
