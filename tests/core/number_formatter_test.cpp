/*
 * Pins how a result becomes display text: rounding, decimals, grouping commas and the switch to
 * exponent form when the plain form is too long or would lose a small value. formatResultText
 * gives narrow text and formatResult wide text, while insertGrouping and removeGrouping work on
 * text that already exists. The category matters because Temperature and Fuel skip the rounding
 * allowance.
 */
#include "core/number_formatter.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>

#include "tests/core/scoped_locale.h"

namespace tallimer {
namespace {

struct FormatCase {
    double value;
    CategoryId category;
    int precision;
    bool useCommas;
    const char* text;
};

TEST(NumberFormatter, FormatsResultsWithinThirteenCharacters) {
    // 2.675 is stored slightly below itself, so plain printing gives 2.67; adding 0.0004 first
    // gives 2.68. Decimals are dropped to fit: "123,456,789.12300" becomes "123,456,789.1". The 13
    // digits of 1234567890123 just fit, but with commas they need 17 characters and go to exponent
    // form. So does 0.000001 at five decimals, which would otherwise show as zero.
    const FormatCase cases[] = {
        // The rounding allowance makes half-way values round away from zero ...
        {2.675, category::kLength, 2, false, "2.68"},
        {-2.675, category::kLength, 2, false, "-2.68"},
        // ... but Temperature and Fuel print their values as they are.
        {2.675, category::kTemperature, 2, false, "2.67"},
        {2.675, category::kFuel, 2, false, "2.67"},
        {1234.5678, category::kArea, 5, false, "1234.56780"},
        {1234.5678, category::kArea, 5, true, "1,234.56780"},
        {123456789.123, category::kArea, 5, true, "123,456,789.1"},
        {123456789.123, category::kArea, 5, false, "123456789.123"},
        {-1234567.5, category::kArea, 2, true, "-1,234,567.50"},
        {-123456789.5, category::kArea, 2, true, "-123,456,790"},
        {0.0, category::kArea, 5, false, "0.00000"},
        {0.0, category::kArea, 2, true, "0.00"},
        {0.000001, category::kArea, 5, false, "1.000000e-006"},
        {-0.000001, category::kArea, 5, false, "-1.000000e-006"},
        {0.00001, category::kArea, 5, false, "0.00001"},
        {0.001, category::kArea, 2, false, "1.000000e-003"},
        {0.01, category::kArea, 2, false, "0.01"},
        {1234567890123.0, category::kArea, 5, false, "1234567890123"},
        {1234567890123.0, category::kArea, 5, true, "1.234568e+012"},
        {12345678901234.0, category::kArea, 2, false, "1.234568e+013"},
        {1e20, category::kArea, 5, false, "1.000000e+020"},
        {305.07, category::kArea, 2, true, "305.07"},
        {212.0, category::kTemperature, 5, false, "212.00000"},
        {1.609344, category::kLength, 5, false, "1.60934"},
        {99999.999999, category::kLength, 5, true, "100,000.00000"},
    };
    for (const FormatCase& c : cases) {
        EXPECT_EQ(NumberFormatter::formatResultText(c.value, c.category, c.precision, c.useCommas),
                  c.text)
            << c.value << " p" << c.precision << (c.useCommas ? " commas" : "");
    }
    EXPECT_EQ(NumberFormatter::formatResult(1234.5678, category::kArea, 5, true), L"1,234.56780");
}

TEST(NumberFormatter, RoundingAllowanceIsFourTenthsOfTheNextPlace) {
    // Two decimals make the next place 0.001, and four tenths of it are 0.0004.
    EXPECT_EQ(NumberFormatter::roundingAllowance(2), 0.0004);
    EXPECT_EQ(NumberFormatter::roundingAllowance(5), 0.0000004);
}

TEST(NumberFormatter, InfinityShowsAsPrintfDoesAndNotANumberAsError) {
    EXPECT_EQ(NumberFormatter::formatResultText(HUGE_VAL, 0, 5, true), "inf");
    EXPECT_EQ(NumberFormatter::formatResultText(-HUGE_VAL, 0, 5, true), "-inf");
    EXPECT_EQ(NumberFormatter::formatResultText(std::nan(""), 0, 5, false), "ERROR");
    // The sign of a negative not-a-number is dropped, while infinity keeps its own.
    EXPECT_EQ(NumberFormatter::formatResult(-std::nan(""), 16, 2, true), L"ERROR");
}

TEST(NumberFormatter, IgnoresTheProcessLocale) {
    // German uses a comma as its decimal point, and the printf family follows the process locale,
    // so relying on it would print a comma before the decimals.
    testing::ScopedLocale german(LC_ALL, "de_DE.UTF-8");
    if (!german.switched()) {
        GTEST_SKIP() << "the de_DE.UTF-8 locale is not installed";
    }
    EXPECT_EQ(NumberFormatter::formatResultText(1234.5, 0, 2, true), "1,234.50");
}

TEST(NumberFormatter, InsertsGroupingCommasBeforeThePoint) {
    // The sign does not count as a digit: "-123.4" must not become "-,123.4". Digits after the
    // point stay ungrouped, as in "12,345.678901".
    const std::pair<const char*, const char*> cases[] = {
        {"1234567", "1,234,567"},   {".5", ".5"},   {"-123456.5", "-123,456.5"},
        {"-123.4", "-123.4"},       {"123", "123"}, {"1234", "1,234"},
        {"-1234", "-1,234"},        {"", ""},       {"12345.678901", "12,345.678901"},
        {"1234567.", "1,234,567."},
    };
    for (const auto& [in, out] : cases) {
        std::string text = in;
        NumberFormatter::insertGrouping(text);
        EXPECT_EQ(text, out) << in;
    }
    std::wstring wide = L"-9876543.21";
    NumberFormatter::insertGrouping(wide);
    EXPECT_EQ(wide, L"-9,876,543.21");
}

TEST(NumberFormatter, RemovesEveryComma) {
    // Commas go wherever they stand, doubled or trailing, with no check that they separate groups
    // of three.
    EXPECT_EQ(NumberFormatter::removeGrouping(std::string_view("1,234,,5,")), "12345");
    EXPECT_EQ(NumberFormatter::removeGrouping(std::wstring_view(L",a,b")), L"ab");
}

}  // namespace
}  // namespace tallimer
