#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "calculator/calculator_engine.h"

namespace tallimer {

// The calculator display holds 13 characters; longer fixed texts fall back to "%e".
inline constexpr std::size_t kCalculatorDisplayLength = 13;

// The decimals to show for a value when no point is being typed: as many as carry digits (12
// at most, trailing zeros dropped), then fewer so the text fits the display, but never fewer
// than 2 once trimming is needed. 1/3 gives 11, 2.5 gives 1, 100 gives 0.
std::int32_t chooseDisplayDecimals(double value);

// The display text for the engine's state: "ERROR" for NaN; otherwise fixed notation with the
// typed or chosen decimals, "%e" when that is longer than 13 characters, and grouping commas
// in the integer part when useCommas is set. Infinities read "inf" and "-inf".
std::wstring calculatorDisplayText(const CalculatorEngine& engine, bool useCommas);

}  // namespace tallimer
