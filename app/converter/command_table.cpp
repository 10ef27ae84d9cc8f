#include "app/converter/command_table.h"

#include <algorithm>

#include "app/converter/converter_screen.h"
#include "app/dialogs/about_box.h"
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
            {{res::kCmdUpdateCurrency},
             [](ConverterScreen& screen) { screen.updateCurrencyFile(); }},
            {{res::kCmdEditCustom},
             [](ConverterScreen& screen) { screen.editCustomConversions(); }},
            {{res::kCmdEditCurrency},
             [](ConverterScreen& screen) { screen.editCurrencyConversions(); }},
            {{res::kCmdEditVat}, [](ConverterScreen& screen) { screen.editVatValues(); }},
        };
        return kRows;
    }

    static void run(ConverterScreen& screen, int id) {
        if (screen.pressCalculatorKey(id)) {
            return;
        }
        if (id >= res::kCmdFirstConversion && id < res::kCmdFirstConversion + screen.tabCount_) {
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
