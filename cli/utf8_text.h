#pragma once

#include <string>
#include <string_view>

namespace tallimer {

// Wide text (notes, comments) as UTF-8 bytes for the terminal. Values that are not Unicode
// scalar values become U+FFFD.
std::string toUtf8(std::wstring_view text);

}  // namespace tallimer
