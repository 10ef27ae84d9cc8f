#pragma once

#include <filesystem>
#include <string>

namespace tallimer::app {

// The file: URL of a path, made absolute first: "file:///home/me/My%20Data/help/help.htm".
// Every byte of the path other than letters, digits, "-._~" and "/" is percent-encoded, so
// the URL is valid for any file name.
std::wstring fileUrl(const std::filesystem::path& path);

}  // namespace tallimer::app
