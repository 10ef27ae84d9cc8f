/*
 * Splits an update address into scheme, host, port and path, and puts the parts together again for
 * libcurl. parseUpdateUrl matches the prefix, cuts the rest at its first slash, checks both pieces
 * for characters, then takes host and port out of the first piece. A step that fails returns
 * nothing, so callers never get a half-filled result. An IPv6 host is kept without its brackets,
 * and curlUrl puts them back.
 */
#include "currency/update/update_url.h"

#include <charconv>

namespace tallimer {
namespace {

// Folds only A to Z of the text, by adding 32 ('H' 72 becomes 'h' 104), so the prefix itself must
// be given in lower case.
bool startsWithIgnoringCase(std::wstring_view text, std::wstring_view prefix) {
    if (text.size() < prefix.size()) {
        return false;
    }
    for (std::size_t i = 0; i < prefix.size(); ++i) {
        wchar_t c = text[i];
        if (c >= L'A' && c <= L'Z') {
            c = static_cast<wchar_t>(c + 32);
        }
        if (c != prefix[i]) {
            return false;
        }
    }
    return true;
}

// Printable ASCII without the blank: what may stand in an address handed to libcurl.
bool toAddressText(std::wstring_view text, std::string& out) {
    out.clear();
    for (wchar_t c : text) {
        // Refusing wide characters here keeps the cast below lossless. On false, out still holds
        // the characters copied so far.
        if (c <= L' ' || c > L'~') {
            return false;
        }
        out.push_back(static_cast<char>(c));
    }
    return true;
}

}  // namespace

std::string UpdateUrl::curlUrl() const {
    std::string url = secure ? "https://" : "http://";
    // An unbracketed host ends before its first colon, so a parsed host with a colon in it can
    // only have come from brackets.
    const bool literalV6 = host.find(':') != std::string::npos;
    url += literalV6 ? "[" + host + "]" : host;
    // Appended one by one: ":" + std::to_string(port) draws GCC 12's false -Wrestrict at -O3.
    url += ':';
    url += std::to_string(port);
    url += path;
    return url;
}

std::optional<UpdateUrl> parseUpdateUrl(std::wstring_view url) {
    UpdateUrl parsed;
    std::wstring_view rest;
    if (startsWithIgnoringCase(url, L"http://")) {
        rest = url.substr(7);
    } else if (startsWithIgnoringCase(url, L"https://")) {
        parsed.secure = true;
        parsed.port = 443;
        rest = url.substr(8);
    } else {
        return std::nullopt;
    }
    const std::size_t slash = rest.find(L'/');
    if (slash == std::wstring_view::npos) {
        return std::nullopt;
    }
    std::string authority;
    if (!toAddressText(rest.substr(0, slash), authority) ||
        !toAddressText(rest.substr(slash), parsed.path)) {
        return std::nullopt;
    }
    if (authority.find('@') != std::string::npos) {
        return std::nullopt;  // no user names or passwords in the update address
    }
    // An IPv6 literal is bracketed; a colon after the host (or after the bracket) names the port.
    std::size_t portColon = std::string::npos;
    if (!authority.empty() && authority.front() == '[') {
        const std::size_t close = authority.find(']');
        if (close == std::string::npos) {
            return std::nullopt;
        }
        // For "[::1]:8080" close is 4, the host becomes "::1" and portColon 5.
        parsed.host = authority.substr(1, close - 1);
        if (close + 1 < authority.size()) {
            if (authority[close + 1] != ':') {
                return std::nullopt;
            }
            portColon = close + 1;
        }
    } else {
        portColon = authority.find(':');
        // Without a colon portColon is npos, and substr then takes the whole text as the host.
        parsed.host = authority.substr(0, portColon);
    }
    if (parsed.host.empty()) {
        return std::nullopt;
    }
    if (portColon != std::string::npos) {
        const std::string_view digits = std::string_view(authority).substr(portColon + 1);
        int port = 0;
        const auto [end, error] =
            std::from_chars(digits.data(), digits.data() + digits.size(), port);
        // from_chars stops at the first character that is no digit, so "80x" is caught by the end
        // test; "-1" parses and falls to the range test, and a number too big for int sets error.
        if (digits.empty() || error != std::errc() || end != digits.data() + digits.size() ||
            port < 1 || port > 65535) {
            return std::nullopt;
        }
        parsed.port = port;
    }
    return parsed;
}

}  // namespace tallimer
