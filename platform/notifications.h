#pragma once

namespace tallimer::platform {

// Notification codes that arrive with a command from a control. Buttons and menu items send
// code 0; the handlers treat only code 0 as a command of their own.
namespace notify {
inline constexpr int kClicked = 0;          // button, menu item, key
inline constexpr int kSelectionChange = 1;  // drop-down list, list box
inline constexpr int kDoubleClick = 2;      // list box item, image button second press
inline constexpr int kSelectionCancel = 3;  // list box lost its selection
inline constexpr int kEditChange = 0x300;   // edit box text changed
}  // namespace notify

// Notifications that arrive apart from commands.
enum class Notification {
    TabSelectionChange,  // tab control: a new tab was chosen
    DateChange,          // date picker: the date changed
    DateCloseUp,         // date picker: its calendar closed
};

// Window settings change code the shell sends when the screen may have rotated.
inline constexpr int kSettingChangeScreen = 12290;

}  // namespace tallimer::platform
