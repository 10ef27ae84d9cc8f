#pragma once

#include <span>
#include <string_view>

#include "platform/platform.h"
#include "settings/settings.h"

namespace tallimer::app {

// What a tool's dialog is given when it opens over the converter screen.
struct ToolContext {
    platform::Platform& platform;
    platform::Dialog* parent;
    // The data folder a tool reads its lists from, and what it keeps for the next time.
    Settings& preferences;
};

// When the converter's calculator display takes the keyboard focus back around a tool, so that
// no button keeps the default-button frame.
enum class DisplayFocus {
    BeforeFromButton,         // before the dialog, when the classic text button opened it
    AfterClosing,             // after the dialog, whatever opened it
    AfterClosingWithoutPanel  // the same, with the input panel switched off first
};

// One of the "Other Calculations" of the converter screen. The command table, the layout, the
// colours and the keyboard access of the screen all read a tool from its row here.
struct ToolRow {
    int command;             // its menu item
    int button;              // the classic look's text button, left of the keypad
    int image;               // the picture button the classic look shows along the left edge in
                             // landscape, at its template rectangle
    std::wstring_view name;  // the picture button's tool tip and name for screen readers
    int dialog;              // the dialog it opens (its template number)
    DisplayFocus focus;
    void (*open)(ToolContext& context);  // runs the dialog until it closes
};

// Every tool, in the order of the picture buttons from the top.
std::span<const ToolRow> toolRows();

// The tool that command, text button or picture button `id` opens; nullptr for none.
const ToolRow* findTool(int id);

}  // namespace tallimer::app
