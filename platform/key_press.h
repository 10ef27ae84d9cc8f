#pragma once

namespace tallimer::platform {

// Keys with a meaning of their own; every other key arrives as the character it types.
enum class NamedKey { None, Enter, Backspace, Escape, Delete };

// One key typed on the keyboard, as a backend hands it to the topmost dialog's handler.
struct KeyPress {
    NamedKey key = NamedKey::None;
    // NamedKey::None: the character the key types with Shift applied; with Control held, the
    // letter of the key itself ('c' for Ctrl+C). 0 for keys that type nothing.
    wchar_t character = 0;
    bool control = false;
    // The control holding the keyboard focus when the key was typed; 0 for none.
    int focus = 0;
};

}  // namespace tallimer::platform
