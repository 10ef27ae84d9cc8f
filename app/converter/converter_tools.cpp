/*
 * Runs the tool that a control or menu id stands for and reports whether the id belonged to one.
 * Each call builds its dialog afresh over the converter's own, so whatever must outlast a call,
 * such as the tip percentage, is kept in the converter. Dates and clothing deal with the focus
 * before their dialog runs, the tip, Roman and area code tools after it.
 */
#include "app/converter/converter_screen.h"
#include "app/tools/area_codes_dialog.h"
#include "app/tools/clothing_dialog.h"
#include "app/tools/dates_dialog.h"
#include "app/tools/decimal_to_fraction_message.h"
#include "app/tools/roman_dialog.h"
#include "app/tools/tip_calculator_dialog.h"
#include "resources/ids.h"

namespace tallimer::app {

namespace res = resources;

// Each tool answers its classic button, the new look's image button in the same place and
// its menu item alike.
bool ConverterScreen::openTool(int id) {
    switch (id) {
        case res::kDatesButton:
        case res::kDatesImage:
        case res::kCmdDates:
            // Only the classic button moves the focus; opened by the image or the menu item, the
            // tool leaves it alone.
            if (id == res::kDatesButton) {
                returnFocusToDisplay(id);
            }
            DatesDialog(platform_).run(dialog_);
            return true;
        case res::kClothingButton:
        case res::kClothingImage:
        case res::kCmdClothing:
            if (id == res::kClothingButton) {
                returnFocusToDisplay(id);
            }
            ClothingDialog(platform_).run(dialog_);
            return true;
        case res::kTipsButton:
        case res::kTipsImage:
        case res::kCmdTips: {
            // A named object, because the percentage is read back after run. The braces around
            // this case are needed: C++ forbids a jump to a later case label past this
            // initialisation.
            TipCalculatorDialog tips(platform_, lastTipPercent);
            tips.run(dialog_);
            lastTipPercent = tips.lastTipPercent();
            platform_.setInputPanel(false);
            // The classic button's id is passed even when the image or the menu item opened the
            // tool.
            returnFocusToDisplay(res::kTipsButton);
            return true;
        }
        case res::kRomanButton:
        case res::kRomanImage:
        case res::kCmdRoman:
            RomanDialog(platform_).run(dialog_);
            platform_.setInputPanel(false);
            returnFocusToDisplay(res::kRomanButton);
            return true;
        case res::kAreaCodesButton:
        case res::kAreaCodesImage:
        case res::kCmdAreaCodes:
            AreaCodesDialog(platform_, installFolder).run(dialog_);
            returnFocusToDisplay(res::kAreaCodesButton);
            return true;
        case res::kCmdDecimalToFraction:
            showDecimalToFraction(platform_, dialog_, calculator.displayedValue());
            return true;
        default:
            return false;
    }
}

}  // namespace tallimer::app
