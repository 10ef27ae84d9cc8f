#include "cli/json_lines.h"

#include <charconv>
#include <cmath>

namespace tallimer {
namespace {

// The text is UTF-8 already: only quotes, backslashes and control characters need escapes.
void appendString(std::string& out, std::string_view text) {
    static constexpr char kHex[] = "0123456789abcdef";
    out += '"';
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (c == '\n') {
            out += "\\n";
        } else if (c == '\t') {
            out += "\\t";
        } else if (byte < 0x20 || byte == 0x7f) {
            out += "\\u00";
            out += kHex[byte >> 4];
            out += kHex[byte & 0xf];
        } else {
            out += c;
        }
    }
    out += '"';
}

void appendNumber(std::string& out, double value) {
    if (!std::isfinite(value)) {
        out += "null";
        return;
    }
    char buffer[32];
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
    out.append(buffer, error == std::errc() ? end : buffer);
}

void appendField(std::string& out, std::string_view name, std::optional<std::string_view> text) {
    out += ",\"";
    out += name;
    out += "\":";
    if (text) {
        appendString(out, *text);
    } else {
        out += "null";
    }
}

}  // namespace

void appendJsonResult(std::string& out, const JsonResult& result) {
    out += "{\"category\":";
    appendString(out, result.category);
    out += ",\"value\":";
    appendNumber(out, result.value);
    appendField(out, "from", result.from);
    appendField(out, "to", result.to);
    appendField(out, "result", result.result);
    if (result.withVat) {
        appendField(out, "with_vat", result.withVat);
    }
    appendField(out, "note", result.note);
    out += "}\n";
}

}  // namespace tallimer
