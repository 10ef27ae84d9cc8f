#include "app/converter/command_table.h"

#include <algorithm>
#include <string>

#include "app/converter/converter_screen.h"
#include "app/dialogs/about_box.h"
#include "app/dialogs/general_settings_dialog.h"
#include "app/dialogs/tab_order_dialog.h"
#include "app/dialogs/update_settings_dialog.h"
#include "app/tools/area_codes_dialog.h"
#include "app/tools/clothing_dialog.h"
#include "app/tools/dates_dialog.h"
#include "app/tools/decimal_to_fraction_message.h"
#include "app/tools/roman_dialog.h"
#include "app/tools/tip_calculator_dialog.h"
#include "resources/ids.h"

namespace tallimer::app {

namespace res = resources;

// The screen's friend: the table's actions reach the screen's private operations from here.
// A new dialog or tool is one row below plus its own files.
struct ScreenCommands {
    static std::span<const CommandRow> rows() {
        static const CommandRow kRows[] = {
            {{res::kNoteButton},
             [](ConverterScreen& screen) {
                 screen.returnFocusToDisplay(res::kNoteButton);
                 screen.showNote();
             }},
            {{res::kHideKeypad},
             [](ConverterScreen& screen) {
                 screen.calculatorHidden_ = true;
                 screen.layoutKeypadPanel();
             }},
            {{res::kShowKeypad},
             [](ConverterScreen& screen) {
                 screen.calculatorHidden_ = false;
                 screen.layoutKeypadPanel();
             }},
            // The loop ends and the screen shuts down as on any close: the settings are saved.
            {{res::kCmdExit}, [](ConverterScreen& screen) { screen.platform_.postQuit(0); }},
            {{res::kCmdSwapUnits}, [](ConverterScreen& screen) { screen.swapUnits(); }},
            {{res::kCmdAbout},
             [](ConverterScreen& screen) { AboutBox(screen.platform_).run(screen.dialog_); }},
            {{res::kCmdPasteToCalculator},
             [](ConverterScreen& screen) { screen.pasteIntoCalculator(); }},
            {{res::kCmdPasteToInput}, [](ConverterScreen& screen) { screen.pasteIntoValueBox(); }},
            {{res::kCmdCopyFromCalculator},
             [](ConverterScreen& screen) {
                 screen.copyToClipboard(ConverterScreen::CopySource::Calculator);
             }},
            {{res::kCmdCopyFromOutput},
             [](ConverterScreen& screen) {
                 screen.copyToClipboard(ConverterScreen::CopySource::Output);
             }},
            {{res::kCmdCopyAll},
             [](ConverterScreen& screen) {
                 screen.copyToClipboard(ConverterScreen::CopySource::Summary);
             }},
            {{res::kCmdHelp}, [](ConverterScreen& screen) { screen.launchHelp(); }},
            {{res::kCmdGeneralSettings},
             [](ConverterScreen& screen) {
                 GeneralSettingsDialog dialog(screen.platform_, screen.store_,
                                              screen.state_.settings().preferences,
                                              screen.tabsShown());
                 if (dialog.run(screen.dialog_) == platform::kResultOk) {
                     screen.reportSettingsSave(dialog.oldToolbarSave());
                     screen.applyGeneralSettings();
                 }
             }},
            {{res::kCmdTabOrder},
             [](ConverterScreen& screen) {
                 TabOrderDialog dialog(screen.platform_, screen.state_.settings().tabOrder,
                                       screen.tabsShown());
                 if (dialog.run(screen.dialog_) == platform::kResultOk) {
                     screen.applyTabOrder();
                 }
             }},
            // Nothing on the screen shows these settings: no follow-up.
            {{res::kCmdUpdateSettings},
             [](ConverterScreen& screen) {
                 std::vector<std::wstring> phonebook;
                 if (screen.phonebook_) {
                     phonebook = screen.phonebook_->entryNames();
                 }
                 UpdateSettingsDialog(screen.platform_, screen.state_.settings().preferences,
                                      std::move(phonebook))
                     .run(screen.dialog_);
             }},
            {{res::kCmdUpdateCurrency},
             [](ConverterScreen& screen) { screen.updateCurrencyFile(); }},
            // The tools: each answers its classic button, the new look's image button in the
            // same place and its menu item alike; a classic button that alone gives the focus
            // back to the display has a row of its own.
            {{res::kDatesButton},
             [](ConverterScreen& screen) {
                 screen.returnFocusToDisplay(res::kDatesButton);
                 openDates(screen);
             }},
            {{res::kDatesImage, res::kCmdDates}, openDates},
            {{res::kClothingButton},
             [](ConverterScreen& screen) {
                 screen.returnFocusToDisplay(res::kClothingButton);
                 openClothing(screen);
             }},
            {{res::kClothingImage, res::kCmdClothing}, openClothing},
            {{res::kTipsButton, res::kTipsImage, res::kCmdTips},
             [](ConverterScreen& screen) {
                 std::wstring& lastTipPercent = screen.state_.settings().preferences.lastTipPercent;
                 TipCalculatorDialog tips(screen.platform_, lastTipPercent);
                 tips.run(screen.dialog_);
                 lastTipPercent = tips.lastTipPercent();
                 screen.platform_.setInputPanel(false);
                 screen.returnFocusToDisplay(res::kTipsButton);
             }},
            {{res::kRomanButton, res::kRomanImage, res::kCmdRoman},
             [](ConverterScreen& screen) {
                 RomanDialog(screen.platform_).run(screen.dialog_);
                 screen.platform_.setInputPanel(false);
                 screen.returnFocusToDisplay(res::kRomanButton);
             }},
            {{res::kAreaCodesButton, res::kAreaCodesImage, res::kCmdAreaCodes},
             [](ConverterScreen& screen) {
                 AreaCodesDialog(screen.platform_,
                                 screen.state_.settings().preferences.installFolder)
                     .run(screen.dialog_);
                 screen.returnFocusToDisplay(res::kAreaCodesButton);
             }},
            {{res::kCmdDecimalToFraction},
             [](ConverterScreen& screen) {
                 showDecimalToFraction(screen.platform_, screen.dialog_,
                                       screen.calculator_.displayedValue());
             }},
            {{res::kCmdEditCustom},
             [](ConverterScreen& screen) { screen.editCustomConversions(); }},
            {{res::kCmdEditCurrency},
             [](ConverterScreen& screen) { screen.editCurrencyConversions(); }},
            {{res::kCmdEditVat}, [](ConverterScreen& screen) { screen.editVatValues(); }},
        };
        return kRows;
    }

    static void openDates(ConverterScreen& screen) {
        DatesDialog(screen.platform_).run(screen.dialog_);
    }

    static void openClothing(ConverterScreen& screen) {
        ClothingDialog(screen.platform_).run(screen.dialog_);
    }

    static void run(ConverterScreen& screen, int id) {
        if (screen.pressCalculatorKey(id)) {
            return;
        }
        if (id >= res::kCmdFirstConversion &&
            id < res::kCmdFirstConversion + screen.state_.offeredCount()) {
            screen.selectTabPosition(id - res::kCmdFirstConversion);
            return;
        }
        if (const CommandRow* row = findCommandRow(id)) {
            row->action(screen);
        }
    }
};

bool CommandRow::serves(int id) const {
    return id != kNoId && std::find(ids.begin(), ids.end(), id) != ids.end();
}

std::span<const CommandRow> commandRows() {
    return ScreenCommands::rows();
}

const CommandRow* findCommandRow(int id) {
    const std::span<const CommandRow> rows = commandRows();
    const auto row = std::find_if(rows.begin(), rows.end(),
                                  [id](const CommandRow& each) { return each.serves(id); });
    return row != rows.end() ? &*row : nullptr;
}

void runScreenCommand(ConverterScreen& screen, int id) {
    ScreenCommands::run(screen, id);
}

}  // namespace tallimer::app
