#pragma once

#include <cstdint>
#include <string_view>

namespace tallimer::tools {

// The leading decimal integer of a text, as C's wcstol reads it in base 10: white space
// skipped, an optional sign, then digits; anything after them is ignored and a text without
// leading digits gives 0. Beyond the 64-bit range the value stops at its largest (smallest)
// value instead of wrapping.
std::int64_t readLeadingInteger(std::wstring_view text);

}  // namespace tallimer::tools
