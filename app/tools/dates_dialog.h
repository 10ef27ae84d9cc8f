#pragma once

#include "app/tools/tool_dialog.h"

namespace tallimer::app {

// "Days Between Dates" (dialog 605): a start and an end date picker, both starting at the
// current date and time, and the whole days from start to end, shown after every change.
class DatesDialog : public ToolDialog {
  public:
    explicit DatesDialog(platform::Platform& platform);

    void onInit(platform::Dialog& dialog) override;
    void onCommand(platform::Dialog& dialog, int id, int code) override;
    // A changed date and a closed calendar of either picker both show the count again.
    void onNotify(platform::Dialog& dialog, int id, platform::Notification what) override;

  private:
    void showDayCount(platform::Dialog& dialog);
};

}  // namespace tallimer::app
