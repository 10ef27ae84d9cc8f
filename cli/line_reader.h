#pragma once

#include <cstdio>
#include <functional>
#include <string_view>

namespace tallimer {

// Calls onLine with every line of in, without its "\n" or "\r\n"; a last line without a line
// break counts too. A line longer than maxLength is cut there (an endless line must not eat
// the memory). Stops when onLine returns false. Returns false when reading failed.
bool forEachLine(std::FILE* in, std::size_t maxLength,
                 const std::function<bool(std::string_view)>& onLine);

}  // namespace tallimer
