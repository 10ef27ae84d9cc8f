/*
 * Turns key presses on the converter screen into commands or calculator keys. With Control held, a
 * press can only become a shortcut command; without it, a character or named key is translated to
 * a key id and goes on to pressCalculatorKey. Both paths check for the value box first, because it
 * needs those keys for its own editing. A true result means the press was used here.
 */
#include "app/converter/converter_screen.h"
#include "app/converter/screen_keyboard_access.h"
#include "resources/ids.h"

namespace tallimer::app {

namespace res = resources;

namespace {

using platform::KeyPress;
using platform::NamedKey;

// The calculator key a typed character presses; 0 for none.
int keyForCharacter(wchar_t c) {
    static constexpr int kDigitKeys[] = {res::kKey0, res::kKey1, res::kKey2, res::kKey3,
                                         res::kKey4, res::kKey5, res::kKey6, res::kKey7,
                                         res::kKey8, res::kKey9};
    if (c >= L'0' && c <= L'9') {
        // The table must stay in digit order: '7' minus '0' is 7, which picks kKey7.
        return kDigitKeys[c - L'0'];
    }
    switch (c) {
        case L'.':
            return res::kKeyPoint;
        case L'+':
            return res::kKeyAdd;
        case L'-':
            return res::kKeySubtract;
        case L'*':
            return res::kKeyMultiply;
        case L'/':
            return res::kKeyDivide;
        case L'=':
            return res::kKeyEquals;
        case L'%':
            return res::kKeyPercent;
        default:
            return 0;
    }
}

int keyForNamedKey(NamedKey key) {
    switch (key) {
        case NamedKey::Enter:
            return res::kKeyEquals;
        case NamedKey::Backspace:
            return res::kKeyBackspace;
        case NamedKey::Escape:
            return res::kKeyClear;
        case NamedKey::Delete:
            return res::kKeyClearEntry;
        case NamedKey::None:
            return 0;
    }
    // Reached only by a value outside the enumerators.
    return 0;
}

}  // namespace

bool ConverterScreen::onKey(platform::Dialog&, const KeyPress& key) {
    if (dialog_ == nullptr) {
        return false;
    }
    if (key.control) {
        // A named key gives no shortcut, so Control with Enter returns false here instead of
        // pressing equals.
        const int command = key.key == NamedKey::None ? screenShortcutCommand(key.character) : 0;
        // The value box keeps its own copy and paste; Swap Units works there too.
        if (command == 0 || (key.focus == res::kValueBox && command != res::kCmdSwapUnits)) {
            return false;
        }
        runCommand(command);
        return true;
    }
    // The value box keeps its keys for editing.
    if (key.focus == res::kValueBox) {
        return false;
    }
    const int id =
        key.key == NamedKey::None ? keyForCharacter(key.character) : keyForNamedKey(key.key);
    return id != 0 && pressCalculatorKey(id);
}

}  // namespace tallimer::app
