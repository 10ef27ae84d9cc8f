/*
 * Converts between 8-bit file text and wide strings, deciding sequence by sequence on reading and
 * writing only UTF-8. Decoding tries a strict UTF-8 read at each byte of 0x80 or above and falls
 * back to Windows-1252 for that single byte, so mixed files decode without failing. Pure ASCII
 * input takes a shortcut that widens the bytes directly. The functions keep no state between
 * calls.
 */
#include "storage/text_codec.h"

#include <array>
#include <cstdint>

namespace tallimer {
namespace {

// 0x80..0x9F of Windows-1252; the rest of the upper half equals Latin-1.
constexpr std::array<char32_t, 32> kWindows1252High = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

bool isContinuation(unsigned char byte) {
    return (byte & 0xC0) == 0x80;
}

// Length of the valid UTF-8 sequence at the start of bytes and its code point; 0 if the
// first byte does not start one (overlong forms, surrogates and values past U+10FFFF are
// invalid, as are truncated sequences).
std::size_t readUtf8Sequence(std::string_view bytes, char32_t& codePoint) {
    // Callers must pass at least one byte, because the first is read before the size is checked.
    const auto b0 = static_cast<unsigned char>(bytes[0]);
    std::size_t length = 0;
    char32_t value = 0;
    char32_t minimum = 0;
    // 0xC0 and 0xC1 could only start overlong forms of ASCII, and leads above 0xF4 would pass
    // U+10FFFF, so none of them is accepted here.
    if (b0 >= 0xC2 && b0 <= 0xDF) {
        length = 2;
        value = b0 & 0x1F;
        minimum = 0x80;
    } else if (b0 >= 0xE0 && b0 <= 0xEF) {
        length = 3;
        value = b0 & 0x0F;
        minimum = 0x800;
    } else if (b0 >= 0xF0 && b0 <= 0xF4) {
        length = 4;
        value = b0 & 0x07;
        minimum = 0x10000;
    } else {
        return 0;
    }
    if (bytes.size() < length) {
        return 0;
    }
    for (std::size_t i = 1; i < length; ++i) {
        const auto b = static_cast<unsigned char>(bytes[i]);
        if (!isContinuation(b)) {
            return 0;
        }
        value = (value << 6) | (b & 0x3F);
    }
    // The minimum catches overlong forms: E0 80 80 adds up to 0, below 0x800, and is refused. E2
    // 82 AC passes: 0x2, then 0x82, then 0x20AC.
    if (value < minimum || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) {
        return 0;
    }
    codePoint = value;
    return length;
}

void appendUtf8(char32_t c, std::string& out) {
    if (c < 0x80) {
        out.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
        // U+00E9 gives 0xC3 (0xC0 with 0xE9 >> 6 = 3) and 0xA9 (0x80 with the low six bits, 0x29).
        out.push_back(static_cast<char>(0xC0 | (c >> 6)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (c >> 12)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (c >> 18)));
        out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
}

}  // namespace

wchar_t windows1252Char(unsigned char byte) {
    if (byte >= 0x80 && byte <= 0x9F) {
        return static_cast<wchar_t>(kWindows1252High[byte - 0x80]);
    }
    return static_cast<wchar_t>(byte);
}

std::size_t decodeTextInto(std::string_view bytes, wchar_t* out) {
    std::size_t written = 0;
    std::size_t i = 0;
    while (i < bytes.size()) {
        const auto byte = static_cast<unsigned char>(bytes[i]);
        if (byte < 0x80) {
            out[written++] = static_cast<wchar_t>(byte);
            ++i;
            continue;
        }
        char32_t codePoint = 0;
        const std::size_t length = readUtf8Sequence(bytes.substr(i), codePoint);
        if (length == 0) {
            // Just one byte is consumed, so the next one gets its own chance to start a sequence:
            // E9 74 becomes U+00E9 and then "t", not one damaged character.
            out[written++] = windows1252Char(byte);
            ++i;
        } else {
            out[written++] = static_cast<wchar_t>(codePoint);
            i += length;
        }
    }
    return written;
}

void appendDecodedText(std::string_view bytes, std::wstring& out) {
    // Most data files are plain ASCII: widen them in one go.
    std::size_t ascii = 0;
    while (ascii < bytes.size() && static_cast<unsigned char>(bytes[ascii]) < 0x80) {
        ++ascii;
    }
    if (ascii == bytes.size()) {
        out.append(bytes.begin(), bytes.end());
        return;
    }
    const std::size_t start = out.size();
    out.resize(start + bytes.size());  // never more characters than bytes
    // Cuts the string back to what was decoded: C3 A9 reserves two characters and keeps one. What
    // out held before start is untouched.
    out.resize(start + decodeTextInto(bytes, out.data() + start));
}

std::wstring decodeText(std::string_view bytes) {
    bool ascii = true;
    for (char c : bytes) {
        ascii = ascii && static_cast<unsigned char>(c) < 0x80;
    }
    if (ascii) {
        return std::wstring(bytes.begin(), bytes.end());
    }
    std::wstring text;
    appendDecodedText(bytes, text);
    return text;
}

std::string encodeText(std::wstring_view text) {
    std::string out;
    out.reserve(text.size());
    for (wchar_t wc : text) {
        // Where wchar_t is signed, a negative value turns into a very large unsigned one here, so
        // the range test below catches it too.
        auto c = static_cast<std::uint32_t>(wc);
        if (c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) {
            c = 0xFFFD;
        }
        appendUtf8(static_cast<char32_t>(c), out);
    }
    return out;
}

}  // namespace tallimer
