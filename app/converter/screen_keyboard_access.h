#pragma once

#include <array>

#include "platform/dialog.h"
#include "platform/menu.h"
#include "resources/ids.h"

namespace tallimer::app {

// The converter screen's keys of Control and a letter, shown beside their menu items. Copy and
// paste leave the value box its own Ctrl+C and Ctrl+V; Swap Units works everywhere.
inline constexpr std::array<platform::MenuShortcut, 3> kScreenShortcuts{{
    {resources::kCmdCopyFromCalculator, L'c'},
    {resources::kCmdPasteToCalculator, L'v'},
    {resources::kCmdSwapUnits, L's'},
}};

// The command of a screen shortcut for `letter` (either case); 0 for none.
int screenShortcutCommand(wchar_t letter);

// What the keyboard and a screen reader need of the converter screen: a short Tab order (value
// box, the two unit pickers, the category chooser, the VAT picker, the image keys; the keypad
// keys are driven by their own keys and take no focus), a name for every control, the image
// keys' tool tips, and the menus a right click opens on the result, the result with VAT and
// the calculator display.
void describeScreenControls(platform::Dialog& dialog);

}  // namespace tallimer::app
