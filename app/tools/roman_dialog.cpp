/*
 * Converts the text of one input box in the direction of the button clicked and writes the outcome
 * to the result line. Enter in the box picks a button by the look of the text and clicks it, so
 * onCommand stays the one place that converts.
 */
#include "app/tools/roman_dialog.h"

#include "resources/dialogs.h"
#include "resources/ids.h"
#include "tools/roman_numerals.h"

namespace tallimer::app {

namespace res = resources;

RomanDialog::RomanDialog(platform::Platform& platform)
    : ToolDialog(platform, res::romanDialog(), res::kRomanInput, {res::kRomanResult}) {}

void RomanDialog::onInit(platform::Dialog& dialog) {
    setUpDialog(dialog, {res::kRomanTitle});
    platform_.setInputPanel(true);
}

void RomanDialog::onCommand(platform::Dialog& dialog, int id, int code) {
    if (endOnDone(dialog, id, code) || code != platform::notify::kClicked) {
        return;
    }
    // The whole text counts: a numeral is never cut short to a wrong value.
    if (id == res::kRomanToArabic) {
        dialog.setText(res::kRomanResult, tools::romanButtonResult(dialog.text(res::kRomanInput)));
    } else if (id == res::kArabicToRoman) {
        dialog.setText(res::kRomanResult, tools::arabicButtonResult(dialog.text(res::kRomanInput)));
    }
}

bool RomanDialog::onKey(platform::Dialog& dialog, const platform::KeyPress& key) {
    // Enter with Control held, or with the focus elsewhere, is reported as not handled.
    if (key.key != platform::NamedKey::Enter || key.control || key.focus != res::kRomanInput) {
        return false;
    }
    // Text that doesn't look Arabic goes to the Roman button, whatever it holds.
    const int button = tools::looksArabic(dialog.text(res::kRomanInput)) ? res::kArabicToRoman
                                                                         : res::kRomanToArabic;
    dialog.userClick(button);
    return true;
}

}  // namespace tallimer::app
