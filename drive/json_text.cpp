#include "drive/json_text.h"

#include "storage/text_codec.h"

namespace tallimer::drive {
namespace {

constexpr char kHex[] = "0123456789abcdef";

std::optional<unsigned> hexValue(char c) {
    if (c >= '0' && c <= '9') {
        return static_cast<unsigned>(c - '0');
    }
    if (c >= 'a' && c <= 'f') {
        return static_cast<unsigned>(c - 'a' + 10);
    }
    if (c >= 'A' && c <= 'F') {
        return static_cast<unsigned>(c - 'A' + 10);
    }
    return std::nullopt;
}

// Four hex digits at text[at..at+3].
std::optional<unsigned> readHex4(std::string_view text, std::size_t at) {
    // Guards against an escape cut off by the end of the text: with size 6 and at 3, 7 > 6 and
    // nothing is read.
    if (at + 4 > text.size()) {
        return std::nullopt;
    }
    unsigned value = 0;
    for (std::size_t i = 0; i < 4; ++i) {
        const std::optional<unsigned> digit = hexValue(text[at + i]);
        if (!digit) {
            return std::nullopt;
        }
        // "00e9" runs through 0, 0, 14 and 14 * 16 + 9 = 233.
        value = value * 16 + *digit;
    }
    return value;
}

}  // namespace

std::string jsonString(std::wstring_view text) {
    const std::string utf8 = encodeText(text);
    std::string out;
    out.reserve(utf8.size() + 2);
    out.push_back('"');
    for (const char c : utf8) {
        // char may be signed, and then a byte such as 0xC3 would be negative and pass for a
        // control character below.
        const auto byte = static_cast<unsigned char>(c);
        switch (c) {
            case '"':
                out += "\\\"";
                break;
            case '\\':
                out += "\\\\";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            case '\t':
                out += "\\t";
                break;
            case '\b':
                out += "\\b";
                break;
            case '\f':
                out += "\\f";
                break;
            default:
                // Bytes from 0x80 up are copied as they are: they belong to multi-byte UTF-8
                // sequences, which never contain an ASCII byte that needs escaping.
                if (byte < 0x20 || byte == 0x7f) {
                    out += "\\u00";
                    out.push_back(kHex[byte >> 4]);
                    out.push_back(kHex[byte & 0xf]);
                } else {
                    out.push_back(c);
                }
        }
    }
    out.push_back('"');
    return out;
}

std::optional<JsonStringRead> readJsonString(std::string_view text) {
    if (text.empty() || text[0] != '"') {
        return std::nullopt;
    }
    std::string utf8;  // raw bytes between escapes, decoded as UTF-8 at the end
    std::wstring decoded;
    // Bytes are decoded a run at a time, because decoding them singly would break up multi-byte
    // characters.
    const auto flush = [&] {
        decoded += decodeText(utf8);
        utf8.clear();
    };
    std::size_t i = 1;
    while (i < text.size()) {
        const char c = text[i];
        if (c == '"') {
            flush();
            // The length counts both quotes: for "ab" the closing quote is at 3 and the length is
            // 4.
            return JsonStringRead{std::move(decoded), i + 1};
        }
        if (static_cast<unsigned char>(c) < 0x20) {
            return std::nullopt;
        }
        if (c != '\\') {
            utf8.push_back(c);
            ++i;
            continue;
        }
        if (i + 1 >= text.size()) {
            return std::nullopt;
        }
        const char escape = text[i + 1];
        i += 2;
        switch (escape) {
            case '"':
            case '\\':
            case '/':
                // The simple escapes yield single ASCII bytes, which can join the raw run without
                // a flush.
                utf8.push_back(escape);
                break;
            case 'b':
                utf8.push_back('\b');
                break;
            case 'f':
                utf8.push_back('\f');
                break;
            case 'n':
                utf8.push_back('\n');
                break;
            case 'r':
                utf8.push_back('\r');
                break;
            case 't':
                utf8.push_back('\t');
                break;
            case 'u': {
                std::optional<unsigned> unit = readHex4(text, i);
                if (!unit) {
                    return std::nullopt;
                }
                i += 4;
                char32_t code = *unit;
                if (code >= 0xD800 && code <= 0xDBFF) {
                    // A high surrogate must be followed by an escaped low one.
                    if (i + 6 > text.size() || text[i] != '\\' || text[i + 1] != 'u') {
                        return std::nullopt;
                    }
                    const std::optional<unsigned> low = readHex4(text, i + 2);
                    if (!low || *low < 0xDC00 || *low > 0xDFFF) {
                        return std::nullopt;
                    }
                    i += 6;
                    code = 0x10000 + ((code - 0xD800) << 10) + (*low - 0xDC00);
                } else if (code >= 0xDC00 && code <= 0xDFFF) {
                    return std::nullopt;
                }
                // The pending raw bytes come before this character in the text, so they must be
                // appended first.
                flush();
                decoded.push_back(static_cast<wchar_t>(code));
                break;
            }
            default:
                return std::nullopt;
        }
    }
    return std::nullopt;  // no closing quote
}

}  // namespace tallimer::drive
