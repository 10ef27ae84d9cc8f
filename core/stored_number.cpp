/*
 * Writes rates and factors as text that reads back as the same double, and decides which values
 * may be stored. checkStorableValue writes a value with storedNumberText and reads it again, so
 * the check covers the very text a file would get. readTypedValue parses typed text first and then
 * passes the number to that check.
 */
#include "core/stored_number.h"

#include <array>
#include <charconv>
#include <cmath>

#include "core/number_text.h"

namespace tallimer {
namespace {

// The editors show at most 15 integer digits; beyond that the fixed form only grows.
constexpr double kFixedFormLimit = 1e15;
constexpr int kFixedDecimals = 12;

std::string shortestText(double value) {
    std::array<char, 64> buffer{};
    const auto [end, error] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    if (error != std::errc()) {
        return {};
    }
    return std::string(buffer.data(), end);
}

}  // namespace

std::string storedNumberText(double value) {
    if (std::isfinite(value) && std::fabs(value) < kFixedFormLimit) {
        std::string fixed = formatFixed(value, kFixedDecimals);
        // 1e-13 becomes all zeros at 12 decimals and reads back as 0, so it takes the shortest
        // form instead.
        if (readNumber(std::string_view(fixed)) == value) {
            return fixed;
        }
    }
    return shortestText(value);
}

std::wstring storedNumberTextWide(double value) {
    return widenAscii(storedNumberText(value));
}

StoredValueProblem checkStorableValue(double value) {
    if (std::isnan(value)) {
        return StoredValueProblem::NotANumber;
    }
    // Negative infinity stops here as NotPositive; positive infinity goes on to the isnormal test.
    if (!(value > 0.0)) {
        return StoredValueProblem::NotPositive;
    }
    if (!std::isnormal(value)) {
        return StoredValueProblem::OutOfRange;  // infinite or subnormal
    }
    const NumberPrefix reread = readNumberPrefix(std::string_view(storedNumberText(value)));
    if (reread.outOfRange || reread.value != value) {
        return StoredValueProblem::OutOfRange;
    }
    return StoredValueProblem::None;
}

TypedValue readTypedValue(std::wstring_view text) {
    const NumberPrefix number = readNumberPrefix(text);
    if (number.length == 0) {
        return {0.0, StoredValueProblem::NotANumber};
    }
    // A sign decides before the size: "-1e999" is negative first.
    if (std::signbit(number.value) || (number.value == 0.0 && !number.outOfRange)) {
        return {number.value, StoredValueProblem::NotPositive};
    }
    // A zero flagged outOfRange passes the test above and is reported here as a range problem.
    if (number.outOfRange) {
        return {number.value, StoredValueProblem::OutOfRange};
    }
    return {number.value, checkStorableValue(number.value)};
}

}  // namespace tallimer
