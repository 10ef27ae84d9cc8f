#pragma once

#include <array>
#include <span>

namespace tallimer::app {

class ConverterScreen;

// What one command does on the converter screen: an action of the screen itself, or a dialog
// run over it followed by the screen's own follow-ups.
using CommandAction = void (*)(ConverterScreen& screen);

// One row of the command table: the ids that raise the same command (a menu item with the
// classic button and the image button of the same tool) and the action that serves them.
struct CommandRow {
    static constexpr int kMaxIds = 3;
    static constexpr int kNoId = 0;  // fills unused id slots; no command has it

    std::array<int, kMaxIds> ids{};
    CommandAction action = nullptr;

    bool serves(int id) const;
};

// The table: every command served by a row, one row per command.
std::span<const CommandRow> commandRows();

// The row that serves `id`; nullptr for a command without one.
const CommandRow* findCommandRow(int id);

// Carries out command `id` on the screen: a calculator key, a Conversions menu item (501 + tab
// position, only for shown tabs) or the table's row. A command with none of these does nothing.
void runScreenCommand(ConverterScreen& screen, int id);

}  // namespace tallimer::app
