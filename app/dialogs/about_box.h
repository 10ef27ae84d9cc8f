#pragma once

#include "app/common/full_screen_dialog.h"
#include "platform/dialog_handler.h"
#include "platform/platform.h"

namespace tallimer::app {

// The About box (dialog 165): icon, logo, product name and version, the maker's lines. It
// fills the screen over the converter screen; Done (command 1) or Cancel (command 2) closes it.
class AboutBox : public platform::DialogHandler {
  public:
    explicit AboutBox(platform::Platform& platform) : platform_(platform) {}

    // Runs the box modally over `parent`; returns kResultOk or kResultCancel.
    int run(platform::Dialog* parent);

    void onInit(platform::Dialog& dialog) override;
    void onCommand(platform::Dialog& dialog, int id, int code) override;
    void onDestroy(platform::Dialog& dialog) override;

  private:
    platform::Platform& platform_;
    FullScreenDialog fullScreen_;
};

}  // namespace tallimer::app
