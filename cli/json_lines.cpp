/*
 * Turns a conversion result or a refused query into one JSON object with a line break, appended to
 * the caller's string, so several calls can fill one buffer. The keys are literals in a fixed
 * order, while text values pass through one escaping routine. Fields after the first bring their
 * own comma.
 */
#include "cli/json_lines.h"

#include <charconv>
#include <cmath>

namespace tallimer {
namespace {

// The text is UTF-8 already: only quotes, backslashes and control characters need escapes
// (the C1 controls too, U+0080 to U+009F, which some terminals obey).
void appendString(std::string& out, std::string_view text) {
    static constexpr char kHex[] = "0123456789abcdef";
    out += '"';
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        const auto byte = static_cast<unsigned char>(c);
        const auto next = i + 1 < text.size() ? static_cast<unsigned char>(text[i + 1]) : 0;
        if (byte == 0xc2 && next >= 0x80 && next <= 0x9f) {
            out += "\\u00";
            out += kHex[next >> 4];
            out += kHex[next & 0xf];
            ++i;
        } else if (c == '"' || c == '\\') {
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
    // Without a precision argument to_chars writes the shortest text that reads back as the same
    // double, whatever the locale. It adds no terminating zero, hence the append up to end.
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
    out.append(buffer, error == std::errc() ? end : buffer);
}

// The leading comma means this can't write an object's first field. The name goes out unescaped,
// so it must be a plain literal.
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
    // Without VAT the key is left out altogether, whereas a missing result stays in the object as
    // null.
    if (result.withVat) {
        appendField(out, "with_vat", result.withVat);
    }
    appendField(out, "note", result.note);
    out += "}\n";
}

void appendJsonError(std::string& out, const QueryRefusal& refusal) {
    out += "{\"error\":";
    appendString(out, refusal.summary());
    out += ",\"candidates\":[";
    for (std::size_t i = 0; i < refusal.candidates.size(); ++i) {
        const UnitCandidate& candidate = refusal.candidates[i];
        out += i == 0 ? "{\"unit\":" : ",{\"unit\":";
        appendString(out, candidate.unit);
        if (!candidate.target.empty()) {
            appendField(out, "to", candidate.target);
        }
        appendField(out, "category", candidate.category);
        out += '}';
    }
    out += "]}\n";
}

}  // namespace tallimer
