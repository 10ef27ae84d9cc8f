/*
 * Checks the text that a decimal value becomes as a fraction, and then the search helpers one by
 * one. The first test goes from a double straight to the finished text, with signs, whole parts
 * and values that have no fraction to show. The second pins what the helpers return, including the
 * 0 that findNumerator and commonFactor give when they find nothing.
 */
#include "tools/decimal_to_fraction.h"

#include <gtest/gtest.h>

#include <cmath>

namespace tallimer::tools {
namespace {

TEST(DecimalToFraction, ShowsCommonFractionsAndMixedNumbers) {
    struct Case {
        double value;
        const wchar_t* text;
    };
    // The minus sign stands once, before the whole part or, without one, before the numerator. A
    // value that comes down to 0/1 loses its sign.
    const Case cases[] = {
        {0.5, L"Fraction is 1/2"},
        {0.75, L"Fraction is 3/4"},
        {1.0 / 3.0, L"Fraction is 1/3"},
        {1.0 / 7.0, L"Fraction is 1/7"},
        {12.345, L"Fraction is 12 69/200"},
        // No numerator below 1000 comes near: the decimals are reduced by 2 and 5.
        {0.1, L"Fraction is 1/10"},
        {0.2, L"Fraction is 1/5"},
        {0.3, L"Fraction is 3/10"},
        {0.125, L"Fraction is 1/8"},
        {0.14, L"Fraction is 7/50"},
        {0.001, L"Fraction is 1/1000"},
        {2.25, L"Fraction is 2 1/4"},
        {0.3333, L"Fraction is 3333/10000"},
        {-0.5, L"Fraction is -1/2"},
        {-1.5, L"Fraction is -1 1/2"},
        {0.00000001, L"Fraction is 0/1"},
        {-0.00000001, L"Fraction is 0/1"},
        {3, L"No decimal to convert."},
        {-3, L"No decimal to convert."},
        {0, L"No decimal to convert."},
        // Whole parts beyond 32 bits keep their digits.
        {123456789012.5, L"Fraction is 123456789012 1/2"},
        {-5000000000.25, L"Fraction is -5000000000 1/4"},
        {9007199254740992.0, L"No decimal to convert."},
        {HUGE_VAL, L"No decimal to convert."},
        {-HUGE_VAL, L"No decimal to convert."},
        {std::nan(""), L"No decimal to convert."},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(decimalToFractionText(c.value), c.text) << c.value;
    }
}

TEST(DecimalToFraction, SearchHelpersFollowTheirRules) {
    EXPECT_EQ(countDecimals(3.0), 0);
    EXPECT_EQ(countDecimals(0.5), 1);
    EXPECT_EQ(countDecimals(0.25), 2);
    // The count ends at 7 here, although 0.500000005 has nine decimals.
    EXPECT_EQ(countDecimals(0.5 + 5e-9), 7);

    // The first argument is the reciprocal of the value plus a small offset. The result is the
    // numerator that brings the product close to a whole number: 1 / 0.75 is 1.333, and times 3
    // that is 4, so 0.75 is 3/4.
    EXPECT_EQ(findNumerator(4.00000005, 1000), 1);
    EXPECT_EQ(findNumerator(1.0 / 0.75 + 5e-8, 1000), 3);
    EXPECT_EQ(findNumerator(4.00000005, 1), 0);  // a bound of 1 tries nothing
    EXPECT_EQ(findNumerator(1.0 / 0.3333 + 5e-8, 1000), 0);

    // The result is one small factor and not the greatest: 10 and 20 share 10, yet it is 2.
    EXPECT_EQ(commonFactor(10, 20), 2);
    EXPECT_EQ(commonFactor(15, 25), 5);
    EXPECT_EQ(commonFactor(3, 7), 0);
    EXPECT_EQ(commonFactor(0, 1), 0);
    EXPECT_EQ(commonFactor(0, 10), 2);
}

}  // namespace
}  // namespace tallimer::tools
