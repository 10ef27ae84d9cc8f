#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "settings/registry_file.h"

namespace tallimer {

inline constexpr std::wstring_view kChannelCacheKey =
    L"HKEY_LOCAL_MACHINE\\Software\\Microsoft\\Mobile Channels\\Options";
inline constexpr std::wstring_view kWebCacheKey =
    L"HKEY_LOCAL_MACHINE\\Software\\Microsoft\\Windows\\CurrentVersion\\Internet "
    L"Settings\\Cache\\Content";
inline constexpr std::wstring_view kCachePathValue = L"CachePath";

// Results of a cache copy that failed (stage 10).
inline constexpr int kCacheNoKey = 1;
inline constexpr int kCacheNoPath = 2;
inline constexpr int kCacheCopyFailed = 3;

// The "CachePath" text of a cache key: nothing when the key is missing (keyFound false) or the
// value is missing, not text, or longer than the 254 bytes the device reads.
std::optional<std::wstring> readCachePath(const RegistryFile& registry, std::wstring_view key,
                                          bool& keyFound);

// Looks through the web cache's subfolders for urlText: the prefix "<cache><folder>/" of the
// first folder that has it, or nothing.
std::optional<std::string> findCacheFolder(const std::string& cachePath,
                                           const std::string& urlText);

// The bytes of the cached file source as the install takes them: a file that starts with a
// UTF-16 byte-order mark (FF FE or FE FF) is converted from UTF-16 (least significant byte
// first) to our 8-bit text; anything else is taken as it is. Nothing when the file cannot be
// read or has fewer than two bytes.
std::optional<std::string> readCacheFile(const std::filesystem::path& source);

// UTF-16 units, least significant byte first, to UTF-8 (an odd last byte is dropped).
std::string utf16LittleEndianToText(std::string_view bytes);

}  // namespace tallimer
