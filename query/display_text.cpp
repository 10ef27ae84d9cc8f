#include "query/display_text.h"

#include "core/control_characters.h"

namespace tallimer {
namespace {

void appendEscaped(std::string& out, unsigned value) {
    static constexpr char kHex[] = "0123456789abcdef";
    out += "\\x";
    out += kHex[(value >> 4) & 0xf];
    out += kHex[value & 0xf];
}

struct Utf8Char {
    std::size_t length = 0;  // 0: no valid UTF-8 sequence starts here
    unsigned value = 0;
};

// The character whose UTF-8 sequence starts at text[at]: none for a stray continuation byte,
// an overlong form, a surrogate, a value beyond U+10FFFF or a sequence cut short.
Utf8Char utf8CharAt(std::string_view text, std::size_t at) {
    const auto lead = static_cast<unsigned char>(text[at]);
    if (lead < 0x80) {
        return {1, lead};
    }
    std::size_t length = 0;
    unsigned min = 0;
    if (lead >= 0xc2 && lead <= 0xdf) {
        length = 2;
        min = 0x80;
    } else if (lead >= 0xe0 && lead <= 0xef) {
        length = 3;
        min = 0x800;
    } else if (lead >= 0xf0 && lead <= 0xf4) {
        length = 4;
        min = 0x10000;
    } else {
        return {};
    }
    if (at + length > text.size()) {
        return {};
    }
    unsigned value = lead & (0x7f >> length);
    for (std::size_t i = 1; i < length; ++i) {
        const auto next = static_cast<unsigned char>(text[at + i]);
        if ((next & 0xc0) != 0x80) {
            return {};
        }
        value = (value << 6) | (next & 0x3f);
    }
    const bool surrogate = value >= 0xd800 && value <= 0xdfff;
    if (value < min || surrogate || value > 0x10ffff) {
        return {};
    }
    return {length, value};
}

}  // namespace

std::string escapeControls(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size();) {
        const Utf8Char c = utf8CharAt(utf8, i);
        if (c.length == 0) {
            appendEscaped(out, static_cast<unsigned char>(utf8[i]));  // a byte of no character
            ++i;
            continue;
        }
        if (isControlCharacter(static_cast<wchar_t>(c.value))) {
            appendEscaped(out, c.value);
        } else {
            out.append(utf8.substr(i, c.length));
        }
        i += c.length;
    }
    return out;
}

std::string quotedName(std::string_view text) {
    // Appended rather than "\"" + std::string(text): GCC 12 at -O2 and above reports a false
    // -Wrestrict overlap for a literal put in front of a string (GCC bug 105329).
    std::string out;
    out.reserve(text.size() + 2);
    out += '"';
    out += escapeControls(text);
    out += '"';
    return out;
}

}  // namespace tallimer
