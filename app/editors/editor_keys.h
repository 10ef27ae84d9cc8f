#pragma once

#include <optional>

#include "platform/dialog.h"
#include "platform/key_press.h"

namespace tallimer::app {

// The commands behind Enter and Escape in an editor.
struct EditorKeyCommands {
    int done;     // Enter while browsing
    int cancel;   // Escape while browsing
    int apply;    // Enter while a name or value is being entered
    int discard;  // Escape while entering
};

// Enter and Escape work the editor from the keyboard: Done and Cancel while browsing, Apply
// Changes and Discard Changes while entering. Enter on a push button or in a multi-line box
// stays with that control. Nothing for any other key.
std::optional<int> editorKeyCommand(const platform::Dialog& dialog, const platform::KeyPress& key,
                                    bool browsing, const EditorKeyCommands& commands);

}  // namespace tallimer::app
