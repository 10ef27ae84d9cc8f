#include "currency/update/body_check.h"

#include <algorithm>
#include <string>

#include "core/control_characters.h"
#include "storage/text_codec.h"

namespace tallimer {
namespace {

// Bytes decoded at a time: a bounded buffer however large the body.
constexpr std::size_t kTextChunk = 64 * 1024;

char lowerAscii(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool startsWithIgnoringCase(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() &&
           std::equal(prefix.begin(), prefix.end(), text.begin(),
                      [](char p, char t) { return p == lowerAscii(t); });
}

// Tabs and line ends belong in a rates file; any other control character does not.
bool isControl(wchar_t c) {
    return isControlCharacter(c) && c != L'\t' && c != L'\n' && c != L'\r';
}

}  // namespace

bool isWebPageType(std::string_view contentType) {
    const std::size_t end = contentType.find(';');
    std::string_view type = contentType.substr(0, end);
    while (!type.empty() && (type.front() == ' ' || type.front() == '\t')) {
        type.remove_prefix(1);
    }
    while (!type.empty() && (type.back() == ' ' || type.back() == '\t')) {
        type.remove_suffix(1);
    }
    auto is = [&](std::string_view name) {
        return type.size() == name.size() && startsWithIgnoringCase(type, name);
    };
    return is("text/html") || is("application/xhtml+xml");
}

bool startsLikeWebPage(std::string_view body) {
    if (body.starts_with("\xEF\xBB\xBF")) {
        body.remove_prefix(3);
    }
    const std::size_t first = body.find_first_not_of(" \t\r\n\f\v");
    if (first == std::string_view::npos) {
        return false;
    }
    body.remove_prefix(first);
    return startsWithIgnoringCase(body, "<!doctype") || startsWithIgnoringCase(body, "<html");
}

bool isCurrencyText(std::string_view bytes) {
    std::wstring decoded;
    while (!bytes.empty()) {
        // Never cut before a continuation byte, so no UTF-8 sequence (at most three of them
        // follow its first byte) is split between two pieces.
        std::size_t size = std::min(bytes.size(), kTextChunk);
        for (int step = 0; step < 3 && size < bytes.size() &&
                           (static_cast<unsigned char>(bytes[size]) & 0xC0) == 0x80;
             ++step) {
            ++size;
        }
        decoded.resize(size);
        decoded.resize(decodeTextInto(bytes.substr(0, size), decoded.data()));
        if (std::any_of(decoded.begin(), decoded.end(), isControl)) {
            return false;
        }
        bytes.remove_prefix(size);
    }
    return true;
}

}  // namespace tallimer
