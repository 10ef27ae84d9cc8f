#pragma once

#include <cstdint>
#include <string>

#include "app/tools/tool_dialog.h"
#include "tools/tip_calculator.h"

namespace tallimer::app {

// "Tip Calculator" (dialog 621): a sub total, a tip percentage and a number of people, each
// percentage and people count with spinner arrows; the tip, the total bill and each person's
// share follow every change. The tip percentage is all that outlives the dialog: it comes in
// as the remembered text and goes out, "%.02f", as lastTipPercent().
class TipCalculatorDialog : public ToolDialog {
  public:
    TipCalculatorDialog(platform::Platform& platform, std::wstring lastTipPercent);

    // The tip percentage to remember, whichever way the dialog closed.
    const std::wstring& lastTipPercent() const { return lastTipPercentText_; }

    void onInit(platform::Dialog& dialog) override;
    void onCommand(platform::Dialog& dialog, int id, int code) override;
    // Each arrow press is one step of the member; the spinner's own position never moves.
    bool onSpin(platform::Dialog& dialog, int id, int delta) override;

  private:
    // Writes the members into the boxes, then works the results out once from them (the
    // boxes' own change notifications are held back meanwhile, so a box written first does
    // not read the others' old texts back over the members).
    void showMembers(platform::Dialog& dialog);
    void readBoxes(const platform::Dialog& dialog);
    void recalculateTip(platform::Dialog& dialog);
    void rememberTipPercent();

    tools::TipInputs inputs_;
    std::wstring lastTipPercentText_;
    bool writingBoxes_ = false;
};

}  // namespace tallimer::app
