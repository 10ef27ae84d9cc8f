/*
 * Finds a downloaded file in a cache folder tree and brings its contents into the program's text
 * encoding. The registry gives the cache path, findCacheFolder looks through its direct subfolders
 * for the file, and readCacheFile loads a file and converts it if it starts with a UTF-16 mark.
 */
#include "currency/update/cache_copy.h"

#include <system_error>

#include "storage/byte_source.h"
#include "storage/text_codec.h"

namespace tallimer {
namespace {

constexpr std::size_t kMaxCachePathBytes = 254;

}  // namespace

// keyFound separates a missing key from a key whose path is absent or too long; both return
// nothing.
std::optional<std::wstring> readCachePath(const RegistryFile& registry, std::wstring_view key,
                                          bool& keyFound) {
    keyFound = registry.hasKey(key);
    if (!keyFound) {
        return std::nullopt;
    }
    std::optional<std::wstring> path = registry.text(key, kCachePathValue);
    // Counts encoded bytes, not characters: 254 pass, 255 do not.
    if (path && encodeText(*path).size() > kMaxCachePathBytes) {
        return std::nullopt;
    }
    return path;
}

std::optional<std::string> findCacheFolder(const std::string& cachePath,
                                           const std::string& urlText) {
    std::error_code error;
    std::filesystem::directory_iterator entries(cachePath, error);
    if (error) {
        return std::nullopt;
    }
    for (const auto& entry : entries) {
        if (!entry.is_directory(error)) {
            continue;
        }
        // The folder name is appended directly, so cachePath must end in "/": "/c/" and "ab" give
        // "/c/ab/". The result ends in "/" as well.
        const std::string prefix = cachePath + entry.path().filename().string() + "/";
        if (std::filesystem::is_regular_file(prefix + urlText, error)) {
            return prefix;
        }
    }
    return std::nullopt;
}

std::string utf16LittleEndianToText(std::string_view bytes) {
    std::wstring text;
    text.reserve(bytes.size() / 2);
    // Stops before an odd last byte, which is left out.
    for (std::size_t i = 0; i + 1 < bytes.size(); i += 2) {
        const auto unit = static_cast<char32_t>(static_cast<unsigned char>(bytes[i]) |
                                                static_cast<unsigned char>(bytes[i + 1]) << 8);
        // A surrogate pair is one character; a lone surrogate becomes U+FFFD when encoded.
        if (unit >= 0xD800 && unit < 0xDC00 && i + 3 < bytes.size()) {
            const auto low = static_cast<char32_t>(static_cast<unsigned char>(bytes[i + 2]) |
                                                   static_cast<unsigned char>(bytes[i + 3]) << 8);
            if (low >= 0xDC00 && low < 0xE000) {
                text.push_back(
                    static_cast<wchar_t>(0x10000 + ((unit - 0xD800) << 10) + (low - 0xDC00)));
                // Skips the low half; the loop's own step skips the high one. D83D DE00 gives
                // 0x10000 + 0xF400 + 0x200 = 0x1F600.
                i += 2;
                continue;
            }
        }
        text.push_back(static_cast<wchar_t>(unit));
    }
    return encodeText(text);
}

std::optional<std::string> readCacheFile(const std::filesystem::path& source) {
    std::string bytes;
    // Two bytes are needed to test for the mark, so a shorter file counts as unreadable.
    if (!readFileBytes(source, bytes) || bytes.size() < 2) {
        return std::nullopt;
    }
    const bool utf16 =
        (bytes[0] == '\xFF' && bytes[1] == '\xFE') || (bytes[0] == '\xFE' && bytes[1] == '\xFF');
    if (utf16) {
        return utf16LittleEndianToText(bytes);
    }
    return bytes;
}

}  // namespace tallimer
