/*
 * Finds what a command id of the converter screen does and does it. runCommand asks four sources
 * in a fixed order, namely calculator keys, the range of conversion entries, the tools and the
 * command table, and the first that knows the id ends the search. An id that none of them knows is
 * ignored. A further plain command needs only a row in the table.
 */
#include "app/converter/command_table.h"

#include <algorithm>

#include "app/converter/converter_screen.h"
#include "resources/ids.h"

namespace tallimer::app {

namespace res = resources;

// The table is static, so the span, and the row pointers findCommandRow takes from it, stay valid
// after the return.
std::span<const CommandRow> ConverterScreen::commandRows() {
    using S = ConverterScreen;
    static constexpr CommandRow kRows[] = {
        {res::kNoteButton, &S::showNote},
        {res::kHideKeypad, &S::hideKeypad},
        {res::kShowKeypad, &S::showKeypad},
        {res::kCmdExit, &S::exitProgram},
        {res::kCmdSwapUnits, &S::swapUnits},
        {res::kCmdDecimalToFraction, &S::decimalToFraction},
        {res::kCmdAbout, &S::showAbout},
        {res::kCmdHelp, &S::launchHelp},
        {res::kCmdCopyFromCalculator, &S::copyCalculatorDisplay},
        {res::kCmdCopyFromOutput, &S::copyResult},
        {res::kCmdCopyAll, &S::copyConversionSummary},
        {res::kCmdCopyResult, &S::copyResultAlone},
        {res::kCmdCopyResultWithUnit, &S::copyResultWithUnit},
        {res::kCmdPasteToCalculator, &S::pasteIntoCalculator},
        {res::kCmdPasteToInput, &S::pasteIntoValueBox},
        {res::kCmdGeneralSettings, &S::editGeneralSettings},
        {res::kCmdTabOrder, &S::editTabOrder},
        {res::kCmdUpdateSettings, &S::editUpdateSettings},
        {res::kCmdUpdateCurrency, &S::updateCurrencyFile},
        {res::kCmdEditCustom, &S::editCustomConversions},
        {res::kCmdEditCurrency, &S::editCurrencyConversions},
        {res::kCmdEditVat, &S::editVatValues},
    };
    return kRows;
}

const CommandRow* findCommandRow(int id) {
    const std::span<const CommandRow> rows = ConverterScreen::commandRows();
    // Searches from the top, so if an id stood in two rows the first would win.
    const auto row = std::find_if(rows.begin(), rows.end(),
                                  [id](const CommandRow& each) { return each.id == id; });
    return row != rows.end() ? &*row : nullptr;
}

void ConverterScreen::runCommand(int id) {
    // Both test and action: true means the id was a calculator key and has been dealt with.
    if (pressCalculatorKey(id)) {
        return;
    }
    // The range ends with the categories offered at the moment. With 5 offered, the first id plus
    // 4 selects position 4 and the next id falls through to the look-ups below.
    // rebuildConversionsMenu numbers its entries the same way.
    if (id >= res::kCmdFirstConversion && id < res::kCmdFirstConversion + state_.offeredCount()) {
        selectTabPosition(id - res::kCmdFirstConversion);
        return;
    }
    if (const ToolRow* tool = findTool(id)) {
        openTool(*tool, id);
        return;
    }
    // The parentheses in the call below are needed, because a function call binds tighter than
    // ->*.
    if (const CommandRow* row = findCommandRow(id)) {
        (this->*row->action)();
    }
}

}  // namespace tallimer::app
