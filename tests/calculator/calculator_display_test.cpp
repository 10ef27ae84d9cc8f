/*
 * Checks how a calculator value becomes display text, at two levels. The first table calls
 * chooseDisplayDecimals on plain doubles; the other tests go through calculatorDisplayText, which
 * reads a CalculatorEngine. A value reaches that engine either by setValue, in textFor, or by
 * simulated key presses, in displayAfter. The route matters, because typed decimals are shown as
 * typed while a set value gets a computed count.
 */
#include "calculator/calculator_display.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "calculator_keys.h"
#include "core/number_text.h"

namespace tallimer {
namespace {

constexpr double kInfinity = std::numeric_limits<double>::infinity();

// The counts for 1/3 follow from a width of 13 characters: "0." leaves room for 11 decimals, and
// the sign of -1/3 costs one more, leaving 10. 1e-13 gets 0 because its first nonzero digit lies
// beyond the decimals that fit.
TEST(ChooseDisplayDecimals, DropsTrailingZerosAndTrimsToTheDisplay) {
    struct Case {
        double value;
        std::int32_t decimals;
    };
    for (const Case& c :
         {Case{1.0 / 3.0, 11}, Case{2.5, 1}, Case{100.0, 0}, Case{123456789012.5, 2}, Case{0.0, 0},
          Case{-1.0 / 3.0, 10}, Case{0.1, 1}, Case{1e-7, 7}, Case{1e-13, 0}, Case{1234.5678, 4},
          Case{12345678901234.0, 2}, Case{kInfinity, 12}}) {
        EXPECT_EQ(chooseDisplayDecimals(c.value), c.decimals) << c.value;
    }
}

// The shown value set through a transfer, the display text read back.
std::string textFor(double value, bool useCommas) {
    CalculatorEngine engine;
    engine.setValue(value);
    return narrowAscii(calculatorDisplayText(engine, useCommas));
}

TEST(CalculatorDisplayText, FixedThenExponentThenGrouping) {
    struct Case {
        double value;
        bool useCommas;
        const char* text;
    };
    // Width is judged before grouping: 1234567890123 fills the 13 characters and still gains four
    // commas, while one more digit, or the half in 123456789012.5, switches to the exponent form.
    for (const Case& c : {
             Case{1.0 / 3.0, false, "0.33333333333"},
             Case{123456789012.5, false, "1.234568e+011"},
             Case{123456789012.5, true, "1.234568e+011"},
             Case{1234567.0, true, "1,234,567"},
             Case{1234567.0, false, "1234567"},
             Case{-123456.5, true, "-123,456.5"},
             Case{-123.4, true, "-123.4"},
             Case{1234567890123.0, false, "1234567890123"},
             Case{1234567890123.0, true, "1,234,567,890,123"},
             Case{12345678901234.0, false, "1.234568e+013"},
             Case{1e300, false, "1.000000e+300"},
             Case{-1.5e-20, false, "-0"},
             Case{1e-7, false, "0.0000001"},
             Case{0.5, true, "0.5"},
             Case{kInfinity, true, "inf"},
             Case{-kInfinity, true, "-inf"},
             Case{std::numeric_limits<double>::quiet_NaN(), true, "ERROR"},
             Case{-std::numeric_limits<double>::quiet_NaN(), false, "ERROR"},
         }) {
        EXPECT_EQ(textFor(c.value, c.useCommas), c.text) << c.value << " commas " << c.useCommas;
    }
}

TEST(CalculatorDisplayText, TypedDecimalsWinOverTheChosenOnes) {
    EXPECT_EQ(test::displayAfter("1 2 3 4 . 5 0", true), "1,234.50");
    EXPECT_EQ(test::displayAfter("1 2 3 4 .", true), "1,234");
    EXPECT_EQ(test::displayAfter("1 2 3 4 5 6 7 8 9 0 . 0", true), "1,234,567,890.0");
    EXPECT_EQ(test::displayAfter("1 2 3 . 4 5 6 7 8 0 0"), "123.4567800");
    // A typed entry too long for the display falls back to "%e".
    EXPECT_EQ(test::displayAfter(". 1 2 3 4 5 6 7 8 9 0 1"), "0.12345678901");
    // The minus sign would be the 14th character, so digits that just fitted above now need the
    // exponent form.
    EXPECT_EQ(test::displayAfter(". 1 2 3 4 5 6 7 8 9 0 1 +/-"), "-1.234568e-001");
}

}  // namespace
}  // namespace tallimer
