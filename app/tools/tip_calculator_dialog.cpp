/*
 * Computes a tip, the total bill and the share per person from a subtotal, a percentage, a head
 * count and a rounding check mark. Typing and the check mark flow from the boxes into inputs_
 * through readBoxes; start-up and the spin buttons set inputs_ first and write it out through
 * showMembers. Both paths end in recalculateTip, and the latest percentage is also kept as text
 * for the next opening.
 */
#include "app/tools/tip_calculator_dialog.h"

#include <utility>

#include "resources/dialogs.h"
#include "resources/ids.h"

namespace tallimer::app {

namespace res = resources;

TipCalculatorDialog::TipCalculatorDialog(platform::Platform& platform, std::wstring lastTipPercent)
    : ToolDialog(platform, res::tipDialog(), res::kSubTotal,
                 {res::kTotalBillLabel, res::kPerPersonLabel}),
      lastTipPercentText_(std::move(lastTipPercent)) {}

void TipCalculatorDialog::onInit(platform::Dialog& dialog) {
    setUpDialog(dialog, {res::kTipTitle});
    dialog.setSpinBuddy(res::kTipPercentSpin, res::kTipPercent);
    dialog.setSpinBuddy(res::kPeopleSpin, res::kPeople);
    // All inputs must be set before showMembers, which copies them to the boxes and then reads
    // them back.
    inputs_.people = 1;
    inputs_.subTotal = 0.0;
    inputs_.tipPercent = tools::initialTipPercent(lastTipPercentText_);
    inputs_.roundTotals = true;
    showMembers(dialog);
    platform_.setInputPanel(true);
}

void TipCalculatorDialog::onCommand(platform::Dialog& dialog, int id, int code) {
    if (endOnDone(dialog, id, code)) {
        return;
    }
    if (id == res::kRoundTotals && code == platform::notify::kClicked) {
        // The results follow the check mark at once rather than at the next change.
        recalculateTip(dialog);
        return;
    }
    // Changes made by showMembers are skipped. Otherwise its first write could read the boxes not
    // yet updated: with people stepped from 1 to 2, the old 1 would overwrite the 2.
    if (code != platform::notify::kEditChange || writingBoxes_) {
        return;
    }
    if (id == res::kSubTotal || id == res::kPeople) {
        recalculateTip(dialog);
    } else if (id == res::kTipPercent) {
        // Recalculating comes first because it refreshes the percentage that is then remembered.
        recalculateTip(dialog);
        rememberTipPercent();
    }
}

bool TipCalculatorDialog::onSpin(platform::Dialog& dialog, int id, int delta) {
    if (id == res::kPeopleSpin) {
        // Steps start from the typed number, since each edit has already been read into inputs_.
        // An empty result leaves the count and the boxes alone.
        if (const auto people = tools::stepPeople(inputs_.people, delta)) {
            inputs_.people = *people;
            showMembers(dialog);
        }
    } else if (id == res::kTipPercentSpin) {
        if (const auto percent = tools::stepTipPercent(inputs_.tipPercent, delta)) {
            inputs_.tipPercent = *percent;
            showMembers(dialog);
        }
        rememberTipPercent();
    }
    return false;
}

void TipCalculatorDialog::showMembers(platform::Dialog& dialog) {
    writingBoxes_ = true;
    dialog.setText(res::kSubTotal, tools::formatTipBoxNumber(inputs_.subTotal));
    dialog.setText(res::kTipPercent, tools::formatTipBoxNumber(inputs_.tipPercent));
    dialog.setText(res::kPeople, std::to_wstring(inputs_.people));
    dialog.setChecked(res::kRoundTotals, inputs_.roundTotals);
    writingBoxes_ = false;
    // What the boxes' change notifications would have done, once.
    recalculateTip(dialog);
    rememberTipPercent();
}

void TipCalculatorDialog::readBoxes(const platform::Dialog& dialog) {
    // Whole texts: a long number is never cut short into a different one.
    inputs_.subTotal = tools::readTipAmount(dialog.text(res::kSubTotal));
    inputs_.tipPercent = tools::readTipAmount(dialog.text(res::kTipPercent));
    inputs_.people = tools::readPeople(dialog.text(res::kPeople));
    inputs_.roundTotals = dialog.isChecked(res::kRoundTotals);
}

// Reading the boxes first means the results follow what is shown, including any rounding done when
// a number was formatted for its box.
void TipCalculatorDialog::recalculateTip(platform::Dialog& dialog) {
    readBoxes(dialog);
    const tools::TipTexts texts = tools::computeTip(inputs_);
    dialog.setText(res::kTotalBill, texts.total);
    dialog.setText(res::kTipAmount, texts.tip);
    dialog.setText(res::kPerPerson, texts.perPerson);
}

void TipCalculatorDialog::rememberTipPercent() {
    lastTipPercentText_ = tools::formatRememberedTipPercent(inputs_.tipPercent);
}

}  // namespace tallimer::app
