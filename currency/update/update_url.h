#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tallimer {

// An update address split the way the download uses it.
struct UpdateUrl {
    bool secure = false;  // https://
    std::string host;     // without the port
    int port = 80;        // 80 (443 for https) unless the address names one
    std::string path;     // from the first "/" after the host on; never empty
    // The address for libcurl, rebuilt from the parts above.
    std::string curlUrl() const;
};

// Accepts "http://" or "https://" (any case) followed by a host, an optional ":port" and a
// "/" that starts the path. Nothing for anything else: no known prefix, no "/" after the host,
// an empty host, a port that is not a number from 1 to 65535, or characters that have no place
// in an address (blanks, control characters, bytes beyond ASCII).
std::optional<UpdateUrl> parseUpdateUrl(std::wstring_view url);

}  // namespace tallimer
