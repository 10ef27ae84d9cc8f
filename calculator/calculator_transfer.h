#pragma once

#include <cstdint>
#include <string_view>

#include "calculator/calculator_engine.h"

namespace tallimer {

// Puts the number a text begins with into the calculator, rounded to precision decimals the
// way the converter rounds its output (a value whose dropped part is at least 0.46 of the last
// kept place rounds up). A value with a fraction keeps exactly precision decimals on the
// display, so a further digit extends it; a whole number shows without a point. Text that
// does not begin with a number puts 0 in; commas are not skipped (remove them first).
// precision is clamped to 0..15.
void loadNumberIntoCalculator(CalculatorEngine& engine, std::wstring_view text,
                              std::int32_t precision);

}  // namespace tallimer
