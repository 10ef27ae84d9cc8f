#include "app/converter/screen_keyboard_access.h"

#include <string_view>
#include <utility>

#include "app/tools/tool_table.h"
#include "resources/context_menus.h"

namespace tallimer::app {

namespace res = resources;

namespace {

struct Description {
    int id;
    std::wstring_view name;
};

// Controls whose own text or label would not say what they are.
constexpr Description kNames[] = {
    {res::kConverterPanel, L"Conversion"},
    {res::kPanelPicture, L"Conversion"},
    {res::kTabs, L"Category"},
    {res::kCategoryPicker, L"Category"},
    {res::kValueBox, L"Value to convert"},
    {res::kSourcePicker, L"From unit"},
    {res::kTargetPicker, L"To unit"},
    {res::kCustomTarget, L"To unit"},
    {res::kFromUnitLabel, L"From unit"},
    {res::kToUnitLabel, L"To unit"},
    {res::kResult, L"Result"},
    {res::kVatPicker, L"VAT rate"},
    {res::kVatResult, L"Result with VAT"},
    {res::kNote, L"Note"},
    {res::kPortraitNote, L"Note"},
    {res::kPortraitNote2, L"Note"},
    {res::kNoteButton, L"Show the whole note"},
    {res::kKeypadPanel, L"Keypad"},
    {res::kDisplay, L"Calculator display"},
    {res::kMemoryIndicator, L"Memory in use"},
};

// The image keys say what they do in their tool tips, which also name them (the tools' picture
// buttons take theirs from the tool table).
constexpr Description kToolTips[] = {
    {res::kKeyPin, L"Pin: every calculator result goes into the value box"},
    {res::kKeyToInput, L"Calculator display to the value box"},
    {res::kKeyToCalculator, L"Result to the calculator"},
    {res::kKeyBackspace, L"Backspace"},
    {res::kHideKeypad, L"Fold the keypad away"},
    {res::kShowKeypad, L"Show the keypad"},
};

}  // namespace

int screenShortcutCommand(wchar_t letter) {
    const wchar_t lower = letter >= L'A' && letter <= L'Z' ? letter - L'A' + L'a' : letter;
    for (const platform::MenuShortcut& shortcut : kScreenShortcuts) {
        if (shortcut.letter == lower) {
            return shortcut.command;
        }
    }
    return 0;
}

void describeScreenControls(platform::Dialog& dialog) {
    // Hidden controls are passed over, so one order serves every layout: the tabs or the
    // category drop-down, whichever the layout shows.
    dialog.setTabOrder({res::kValueBox, res::kSourcePicker, res::kTargetPicker, res::kTabs,
                        res::kCategoryPicker, res::kVatPicker, res::kKeyPin, res::kKeyToInput,
                        res::kKeyToCalculator, res::kShowKeypad, res::kHideKeypad});
    for (const Description& description : kNames) {
        dialog.setAccessibleName(description.id, description.name);
    }
    for (const Description& description : kToolTips) {
        dialog.setToolTip(description.id, description.name);
    }
    for (const ToolRow& tool : toolRows()) {
        dialog.setToolTip(tool.image, tool.name);
    }
    // The figures copy with a right click, as on any desktop.
    dialog.setContextMenu(res::kResult, res::resultContextMenu());
    dialog.setContextMenu(res::kVatResult, res::vatResultContextMenu());
    dialog.setContextMenu(res::kDisplay, res::displayContextMenu());
}

}  // namespace tallimer::app
