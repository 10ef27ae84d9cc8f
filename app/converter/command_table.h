#pragma once

namespace tallimer::app {

class ConverterScreen;

// One row of the converter screen's command table: a command and the screen's member function
// that carries it out (a dialog run over the screen with its follow-ups, or an action of the
// screen itself).
struct CommandRow {
    int id = 0;
    void (ConverterScreen::*action)() = nullptr;
};

// The row of command `id`; nullptr for a command without one.
const CommandRow* findCommandRow(int id);

}  // namespace tallimer::app
