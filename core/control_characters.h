#pragma once

#include <string_view>

namespace tallimer {

// A control character: below U+0020, or U+007F to U+009F. A name holding one would move the
// cursor, ring the bell or recolour a terminal that shows it, so no data file name may.
constexpr bool isControlCharacter(wchar_t c) {
    return c < 0x20 || (c >= 0x7F && c <= 0x9F);
}

// A byte of UTF-8 text that is a control character on its own (below 0x20, or 0x7F); the
// others, U+0080 to U+009F, take two bytes, and their bytes are no characters alone.
constexpr bool isControlByte(unsigned char byte) {
    return byte < 0x80 && isControlCharacter(static_cast<wchar_t>(byte));
}

constexpr bool holdsControlCharacter(std::wstring_view text) {
    for (const wchar_t c : text) {
        if (isControlCharacter(c)) {
            return true;
        }
    }
    return false;
}

}  // namespace tallimer
