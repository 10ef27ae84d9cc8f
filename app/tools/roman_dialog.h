#pragma once

#include "app/tools/tool_dialog.h"

namespace tallimer::app {

// "Roman Numerals" (dialog 619): one box for either kind of number and two buttons that turn
// it into the other kind; the result or the reason there is none goes to the blue result line.
class RomanDialog : public ToolDialog {
  public:
    explicit RomanDialog(platform::Platform& platform);

    // Also brings up the input panel, for typing the number.
    void onInit(platform::Dialog& dialog) override;
    void onCommand(platform::Dialog& dialog, int id, int code) override;
    // Enter in the box converts what was typed: a number to a numeral, a numeral to a number.
    bool onKey(platform::Dialog& dialog, const platform::KeyPress& key) override;
};

}  // namespace tallimer::app
