/*
 * Turns the engine's value into display text: the decimals are settled first, then fixed notation,
 * the exponent fallback and the commas.
 */
#include "calculator/calculator_display.h"

#include <cmath>

#include "core/number_formatter.h"
#include "core/number_text.h"

namespace tallimer {
namespace {

constexpr std::int32_t kMostDecimals = 12;
constexpr std::int32_t kFewestTrimmedDecimals = 2;

}  // namespace

std::int32_t chooseDisplayDecimals(double value) {
    std::int32_t decimals = kMostDecimals;
    std::string text = formatFixed(value, decimals);
    // Stopping at 0 decimals keeps the zeros that belong to 100 itself.
    while (decimals > 0 && !text.empty() && text.back() == '0') {
        --decimals;
        text = formatFixed(value, decimals);
    }
    // 12345678901.125 has 15 characters, 2 too many: 3 decimals become 1, raised to 2, and the
    // text, still 14 long, ends up in exponent form.
    if (text.size() > kCalculatorDisplayLength) {
        const auto excess = static_cast<std::int32_t>(text.size() - kCalculatorDisplayLength);
        decimals -= excess;
        if (decimals < kFewestTrimmedDecimals) {
            decimals = kFewestTrimmedDecimals;
        }
    }
    return decimals;
}

std::wstring calculatorDisplayText(const CalculatorEngine& engine, bool useCommas) {
    const double value = engine.displayedValue();
    if (std::isnan(value)) {
        return L"ERROR";
    }
    std::int32_t decimals = engine.displayDecimals();
    if (decimals < 0) {
        decimals = chooseDisplayDecimals(value);
    }
    std::wstring text = formatFixedWide(value, decimals);
    if (text.size() > kCalculatorDisplayLength) {
        text = formatExponentWide(value);
    }
    // Commas come after the length test, so 1234567890.12 fits with 13 characters and then grows
    // past that.
    if (useCommas) {
        NumberFormatter::insertGrouping(text);
    }
    return text;
}

}  // namespace tallimer
