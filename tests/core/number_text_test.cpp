/*
 * Checks how text becomes a number and how numbers become text. The reading tests take a numeric
 * prefix and look at its value, its length and its out-of-range flag. The printing checks sit in
 * one helper that two tests run, one under the C locale and one under a locale with a decimal
 * comma, so both must give the same texts.
 */
#include "core/number_text.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>

#include "tests/core/scoped_locale.h"

namespace tallimer {
namespace {

using testing::ScopedLocale;

struct ReadCase {
    const char* text;
    double value;
    std::size_t length;
};

// The length counts leading blanks: "  -3.5e2x" has two blanks and six number characters, so 8. An
// exponent without digits is left out, so "1e+" reads as 1 with length 1.
TEST(NumberText, ReadsTheLeadingDecimalNumberOnly) {
    const ReadCase cases[] = {
        {"12abc", 12.0, 2}, {"abc", 0.0, 0}, {"", 0.0, 0},       {"  -3.5e2x", -350.0, 8},
        {"+.5", 0.5, 3},    {"1.", 1.0, 2},  {".", 0.0, 0},      {"-", 0.0, 0},
        {"1e", 1.0, 1},     {"1e+", 1.0, 1}, {"2E-3", 0.002, 4}, {"1,234.5", 1.0, 1},
        {"0x10", 0.0, 1},   {"inf", 0.0, 0}, {"nan", 0.0, 0},    {"\t\n 7", 7.0, 4},
        {"1 2", 1.0, 1},
    };
    for (const ReadCase& c : cases) {
        const NumberPrefix read = readNumberPrefix(std::string_view(c.text));
        EXPECT_EQ(read.value, c.value) << c.text;
        EXPECT_EQ(read.length, c.length) << c.text;
        EXPECT_EQ(readNumber(widenAscii(c.text)), c.value) << c.text;
    }
}

TEST(NumberText, OutOfRangeReadsLikeStrtod) {
    const NumberPrefix big = readNumberPrefix(std::string_view("-1e999"));
    EXPECT_TRUE(big.outOfRange);
    EXPECT_EQ(big.value, -HUGE_VAL);
    const NumberPrefix tiny = readNumberPrefix(std::string_view("1e-999"));
    EXPECT_TRUE(tiny.outOfRange);
    EXPECT_EQ(tiny.value, 0.0);
    // Many digits decide the size, not the exponent's sign alone.
    const std::string longFraction = "0." + std::string(330, '0') + "1";
    // This is 1e-331, below the smallest subnormal double, so it reads as zero without having an
    // exponent.
    EXPECT_EQ(readNumber(std::string_view(longFraction)), 0.0);
    const std::string longInteger = "1" + std::string(400, '0') + "e-10";
    // The value is 1e390, too large for a double although its exponent is negative.
    EXPECT_EQ(readNumber(std::string_view(longInteger)), HUGE_VAL);
}

void expectPrintfTexts() {
    // The double nearest to 2.675 lies slightly below it, hence "2.67".
    EXPECT_EQ(formatFixed(2.675, 2), "2.67");
    EXPECT_EQ(formatFixed(-0.0, 1), "-0.0");
    EXPECT_EQ(formatFixed(1e20, 0), "100000000000000000000");
    EXPECT_EQ(formatFixed(0.5, 0), "0");
    EXPECT_EQ(formatFixed(1.5, 0), "2");
    EXPECT_EQ(formatExponent(0.000001), "1.000000e-006");
    EXPECT_EQ(formatExponent(1234567890123456.0), "1.234568e+015");
    EXPECT_EQ(formatExponent(1e300), "1.000000e+300");
    EXPECT_EQ(formatExponent(0.0), "0.000000e+000");
    EXPECT_EQ(formatFixed(HUGE_VAL, 2), "inf");
    EXPECT_EQ(formatExponent(-HUGE_VAL), "-inf");
    EXPECT_EQ(formatFixed(std::nan(""), 2), "nan");
    EXPECT_EQ(formatGeneral(15.0, 15), "15");
    EXPECT_EQ(formatGeneral(0.1, 15), "0.1");
    EXPECT_EQ(formatGeneral(2.675, 15), "2.675");
    EXPECT_EQ(formatGeneral(1e20, 15), "1e+20");
    EXPECT_EQ(formatGeneral(123456789012345678.0, 15), "1.23456789012346e+17");
    EXPECT_EQ(formatGeneral(0.0001, 15), "0.0001");
    EXPECT_EQ(formatGeneral(0.00001, 15), "1e-05");
}

TEST(NumberText, PrintsLikeCPrintf) {
    ScopedLocale c(LC_ALL, "C");
    expectPrintfTexts();
}

TEST(NumberText, PrintsLikeCPrintfInALocaleWithADecimalComma) {
    // The locale's decimal comma must not leak into the texts.
    ScopedLocale german(LC_ALL, "de_DE.UTF-8");
    // Without this check the texts would be tested in the old locale and prove nothing about the
    // comma.
    if (!german.switched()) {
        GTEST_SKIP() << "the de_DE.UTF-8 locale is not installed";
    }
    expectPrintfTexts();
}

}  // namespace
}  // namespace tallimer
