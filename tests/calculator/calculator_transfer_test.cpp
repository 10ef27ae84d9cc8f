/*
 * Checks how text is read into a calculator as a number: how much of it is parsed, how it is
 * rounded to a precision, and which operand it fills. After loadNumberIntoCalculator the tests
 * look at the display text and then often press more keys, because a loaded number must behave
 * like an entry that can be extended or calculated with.
 */
#include "calculator/calculator_transfer.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "calculator/calculator_display.h"
#include "calculator_keys.h"
#include "core/number_text.h"

namespace tallimer {
namespace {

using test::pressKeys;

std::string shown(const CalculatorEngine& engine, bool useCommas = false) {
    return narrowAscii(calculatorDisplayText(engine, useCommas));
}

TEST(LoadNumberIntoCalculator, RoundsToThePrecisionAndKeepsItsDecimals) {
    struct Case {
        const wchar_t* text;
        int precision;
        const char* display;
    };
    // At precision 2, 1.23461 is 123.461 hundredths and goes up to 1.24, while 1.23456 is 123.456
    // and stays at 1.23, so the turning point lies below the usual half. A fraction keeps all its
    // decimals, as in 2.50000, but a whole number keeps none.
    for (const Case& c : {
             Case{L"1,234.5", 5, "1"},  // a comma ends the number
             Case{L"2.50000", 5, "2.50000"}, Case{L"3.00000", 5, "3"},
             Case{L"1.23461", 2, "1.24"},  // the dropped 0.461 of a place rounds up
             Case{L"1.23456", 2, "1.23"}, Case{L"0.00049", 3, "0.001"},
             Case{L"  -7.25xyz", 2, "-7.25"}, Case{L"1.5e3", 2, "1500"}, Case{L"abc", 5, "0"},
             Case{L"", 5, "0"}, Case{L"-", 5, "0"}, Case{L"1e999", 5, "inf"},
             Case{L"-1e999", 5, "-inf"}, Case{L"2.6", -5, "3"},  // precision below 0 counts as 0
         }) {
        CalculatorEngine engine;
        loadNumberIntoCalculator(engine, c.text, c.precision);
        EXPECT_EQ(shown(engine), c.display) << narrowAscii(c.text) << " at " << c.precision;
    }
}

TEST(LoadNumberIntoCalculator, FurtherDigitsExtendTheLoadedNumber) {
    CalculatorEngine engine;
    loadNumberIntoCalculator(engine, L"2.50000", 5);
    EXPECT_EQ(shown(engine, true), "2.50000");
    pressKeys(engine, "7");
    EXPECT_EQ(shown(engine, true), "2.500007");

    // Loading again replaces the 2.500007 instead of extending it. As 3.00000 loads without
    // decimals, the 4 joins the whole part and makes 34.
    loadNumberIntoCalculator(engine, L"3.00000", 5);
    pressKeys(engine, "4");
    EXPECT_EQ(shown(engine), "34");

    loadNumberIntoCalculator(engine, L"1234.50000", 5);
    EXPECT_EQ(shown(engine, true), "1,234.50000");
}

TEST(LoadNumberIntoCalculator, FillsTheSecondOperandOrReplacesAResult) {
    CalculatorEngine engine;
    pressKeys(engine, "5 +");
    loadNumberIntoCalculator(engine, L"2.50000", 5);
    EXPECT_EQ(shown(engine), "2.50000");
    pressKeys(engine, "=");
    // The sum picks its own decimals; the five of the loaded operand do not carry over.
    EXPECT_EQ(shown(engine), "7.5");

    // The loaded 4 becomes a new first operand in place of the 7.5, so adding 1 gives 5.
    loadNumberIntoCalculator(engine, L"4", 2);
    EXPECT_FALSE(engine.resultShown());
    pressKeys(engine, "+ 1 =");
    EXPECT_EQ(shown(engine), "5");
}

TEST(LoadNumberIntoCalculator, AnyTextIsSafe) {
    CalculatorEngine engine;
    loadNumberIntoCalculator(engine, std::wstring(300, L'9'), 5);
    EXPECT_EQ(shown(engine), "1.000000e+300");
    // Far beyond the range of a double, so the value becomes infinity, unlike the 300 digits
    // above.
    loadNumberIntoCalculator(engine, std::wstring(100000, L'9'), 5);
    EXPECT_EQ(shown(engine), "inf");
    loadNumberIntoCalculator(engine, std::wstring(100000, L'\xFFFF'), 5);
    EXPECT_EQ(shown(engine), "0");
    // The precision is capped at 15, as the decimal count below shows, so even the largest integer
    // leaves the value 12.5 exact.
    loadNumberIntoCalculator(engine, L"12.5", std::numeric_limits<std::int32_t>::max());
    EXPECT_EQ(engine.displayedValue(), 12.5);
    EXPECT_EQ(engine.displayDecimals(), 15);
}

}  // namespace
}  // namespace tallimer
