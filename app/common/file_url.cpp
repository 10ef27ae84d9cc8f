/*
 * Builds a file: URL by making the path absolute and escaping it byte by byte, so a character of
 * several bytes becomes several escapes.
 */
#include "app/common/file_url.h"

#include <system_error>

namespace tallimer::app {
namespace {

bool keptAsIs(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
           c == '.' || c == '_' || c == '~' || c == '/';
}

}  // namespace

std::wstring fileUrl(const std::filesystem::path& path) {
    std::error_code ec;
    std::filesystem::path absolute = std::filesystem::absolute(path, ec);
    // When the path cannot be made absolute, it is used as given; the error_code overload reports
    // this without throwing.
    if (ec) {
        absolute = path;
    }
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::wstring url = L"file://";
    const std::string bytes = absolute.generic_string();
    // An absolute path such as "/home" brings the third slash itself; any other, the empty one
    // included, gets it here.
    if (bytes.empty() || bytes.front() != '/') {
        url += L'/';
    }
    for (const char byte : bytes) {
        // Where char is signed, a byte above 0x7F would be negative and the shift below would
        // index before kHex. As unsigned, 0xE9 gives digits 14 and 9, "%E9".
        const auto c = static_cast<unsigned char>(byte);
        if (keptAsIs(c)) {
            url += static_cast<wchar_t>(c);
        } else {
            url += L'%';
            url += static_cast<wchar_t>(kHex[c >> 4]);
            url += static_cast<wchar_t>(kHex[c & 0x0F]);
        }
    }
    return url;
}

}  // namespace tallimer::app
