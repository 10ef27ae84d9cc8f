#include "query/display_text.h"

namespace tallimer {
namespace {

void appendEscaped(std::string& out, unsigned value) {
    static constexpr char kHex[] = "0123456789abcdef";
    out += "\\x";
    out += kHex[(value >> 4) & 0xf];
    out += kHex[value & 0xf];
}

// The length of the valid UTF-8 sequence at text[at], or 0 when it is none (a stray
// continuation byte, an overlong form, a surrogate, beyond U+10FFFF or cut short).
std::size_t utf8SequenceLength(std::string_view text, std::size_t at) {
    const auto lead = static_cast<unsigned char>(text[at]);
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
        return 0;
    }
    if (at + length > text.size()) {
        return 0;
    }
    unsigned value = lead & (0x7f >> length);
    for (std::size_t i = 1; i < length; ++i) {
        const auto next = static_cast<unsigned char>(text[at + i]);
        if ((next & 0xc0) != 0x80) {
            return 0;
        }
        value = (value << 6) | (next & 0x3f);
    }
    const bool surrogate = value >= 0xd800 && value <= 0xdfff;
    return value < min || surrogate || value > 0x10ffff ? 0 : length;
}

}  // namespace

std::string escapeControls(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size();) {
        const auto byte = static_cast<unsigned char>(utf8[i]);
        if (byte < 0x80) {
            if (byte < 0x20 || byte == 0x7f) {
                appendEscaped(out, byte);
            } else {
                out += utf8[i];
            }
            ++i;
            continue;
        }
        const std::size_t length = utf8SequenceLength(utf8, i);
        if (length == 0) {
            appendEscaped(out, byte);
            ++i;
            continue;
        }
        // U+0080 to U+009F are the C1 controls: C2 80 to C2 9F.
        const auto second = static_cast<unsigned char>(utf8[i + 1]);
        if (byte == 0xc2 && second <= 0x9f) {
            appendEscaped(out, second);
        } else {
            out.append(utf8.substr(i, length));
        }
        i += length;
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
