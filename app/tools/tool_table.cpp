/*
 * Ties each tool's ids, name and focus rule to a function that builds its dialog and runs it
 * modally. A row comes from toolRows() or findTool(), and its open returns once the dialog has
 * closed. The dialog object is gone by then, so whatever must last until the next opening lives in
 * the context's preferences.
 */
#include "app/tools/tool_table.h"

#include <algorithm>

#include "app/tools/area_codes_dialog.h"
#include "app/tools/clothing_dialog.h"
#include "app/tools/dates_dialog.h"
#include "app/tools/roman_dialog.h"
#include "app/tools/tip_calculator_dialog.h"
#include "resources/ids.h"

namespace tallimer::app {

namespace {

namespace res = resources;

void openDates(ToolContext& context) {
    DatesDialog(context.platform).run(context.parent);
}

void openClothing(ToolContext& context) {
    ClothingDialog(context.platform).run(context.parent);
}

// The dialog works on its own copy of the text, so the result is written back through the
// reference after run(), whose return value is ignored: Cancel keeps the new percentage too. The
// dialog needs a name here because it is read after it closes.
void openTips(ToolContext& context) {
    std::wstring& lastTipPercent = context.preferences.lastTipPercent;
    TipCalculatorDialog tips(context.platform, lastTipPercent);
    tips.run(context.parent);
    lastTipPercent = tips.lastTipPercent();
}

void openRoman(ToolContext& context) {
    RomanDialog(context.platform).run(context.parent);
}

void openAreaCodes(ToolContext& context) {
    AreaCodesDialog(context.platform, context.preferences.installFolder).run(context.parent);
}

using enum DisplayFocus;

// clang-format off
constexpr ToolRow kTools[] = {
    {res::kCmdTips, res::kTipsButton, res::kTipsImage, L"Tips", res::kDlgTips,
     AfterClosingWithoutPanel, openTips},
    {res::kCmdRoman, res::kRomanButton, res::kRomanImage, L"Roman Numeral", res::kDlgRoman,
     AfterClosingWithoutPanel, openRoman},
    {res::kCmdDates, res::kDatesButton, res::kDatesImage, L"Dates", res::kDlgDates,
     BeforeFromButton, openDates},
    {res::kCmdClothing, res::kClothingButton, res::kClothingImage, L"Clothing", res::kDlgClothing,
     BeforeFromButton, openClothing},
    {res::kCmdAreaCodes, res::kAreaCodesButton, res::kAreaCodesImage, L"Area Codes",
     res::kDlgAreaCodes, AfterClosing, openAreaCodes},
};
// clang-format on

}  // namespace

std::span<const ToolRow> toolRows() {
    return kTools;
}

// Rows are tried in table order, so an id used twice would find the earlier row. The pointer stays
// valid for the whole run.
const ToolRow* findTool(int id) {
    const auto tool = std::find_if(std::begin(kTools), std::end(kTools), [id](const ToolRow& row) {
        return id == row.command || id == row.button || id == row.image;
    });
    return tool != std::end(kTools) ? &*tool : nullptr;
}

}  // namespace tallimer::app
