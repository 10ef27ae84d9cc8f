#pragma once

#include <string>
#include <string_view>

namespace tallimer {

// What the editors show instead of a number that does not fit their value box.
inline constexpr std::wstring_view kTooLargeText = L"# too large";
inline constexpr std::wstring_view kTooSmallText = L"# too small";

// A rate ratio or a conversion factor printed for an editor's value box: the value moved by
// 0.4 units of the first dropped decimal away from zero (so a half-way case rounds up), in
// fixed notation with `precision` decimals.
struct NudgedFixed {
    std::wstring text;
    double nudge = 0.0;     // 0.4 x 10^-(precision + 1)
    double nudged = 0.0;    // value + nudge, or value - nudge below zero
    bool tooLarge = false;  // 16 or more characters before the decimals
};
NudgedFixed nudgedFixed(double value, int precision);

// True when `value` is not zero but shows as zero with `precision` decimals (|value| < 10^-p).
bool tooSmallToShow(double value, int precision);

}  // namespace tallimer
