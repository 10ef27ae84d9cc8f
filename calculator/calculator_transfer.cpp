#include "calculator/calculator_transfer.h"

#include <cmath>

#include "core/number_text.h"

namespace tallimer {
namespace {

// Beyond 15 places a double carries no more digits; below 0 there is nothing to round to.
constexpr std::int32_t kMostTransferDecimals = 15;

std::int32_t clampPrecision(std::int32_t precision) {
    if (precision < 0) {
        return 0;
    }
    return precision > kMostTransferDecimals ? kMostTransferDecimals : precision;
}

}  // namespace

void loadNumberIntoCalculator(CalculatorEngine& engine, std::wstring_view text,
                              std::int32_t precision) {
    const std::int32_t places = clampPrecision(precision);
    const double read = readNumber(text);
    const double nudged = read + (1.0 / std::pow(10.0, places + 1)) * 0.4;
    if (!std::isfinite(nudged)) {
        // Too large for a double: rounding has nothing to do, and printing and reading the
        // infinity back would turn it into 0.
        engine.setValue(nudged);
        return;
    }
    const double value = readNumber(formatFixed(nudged, places));
    engine.setValue(value);
    if (std::fmod(value, 1.0) != 0) {
        engine.fixDecimals(places);
    }
}

}  // namespace tallimer
