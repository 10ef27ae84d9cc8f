/*
 * Checks the tip sums, the reading of the input boxes, the number formats and the steps of the two
 * spinners. Amounts enter computeTip as numbers in TipInputs and come back as finished texts in
 * TipTexts, so one table covers arithmetic, rounding and values too large to show. The spinner
 * functions return an empty optional when no step is possible.
 */
#include "tools/tip_calculator.h"

#include <gtest/gtest.h>

#include <cmath>

namespace tallimer::tools {
namespace {

TEST(TipCalculator, WorksOutTipTotalAndShare) {
    struct Case {
        // In order: sub total, tip percent, number of people and whether to round.
        TipInputs inputs;
        const wchar_t* tip;
        const wchar_t* total;
        const wchar_t* perPerson;
    };
    // 100 at 15 percent gives a tip of 15.00, a total of 115.00 and, for four people, 28.75 each.
    // With zero or fewer people the share is 0.00. Each text is judged by its own amount: 1e13 is
    // too large as a total, while its tip still reads 0.00.
    const Case cases[] = {
        {{0, 15, 1, true}, L"(0.00)", L"0.00", L"0.00"},
        {{100, 15, 4, true}, L"(15.00)", L"115.00", L"28.75"},
        // The total lies just below the half cent: only rounding lifts it.
        {{2.01, 50, 1, false}, L"(1.00)", L"3.01", L"3.01"},
        {{2.01, 50, 1, true}, L"(1.00)", L"3.02", L"3.02"},
        {{100, 15, 0, true}, L"(15.00)", L"115.00", L"0.00"},
        {{100, 15, -3, true}, L"(15.00)", L"115.00", L"0.00"},
        {{-100, 10, 2, false}, L"(-10.00)", L"-110.00", L"-55.00"},
        {{10, 150, 1, false}, L"(15.00)", L"25.00", L"25.00"},
        // More people than an int holds still share the bill.
        {{1e12, 0, 10000000000, false}, L"(0.00)", L"1000000000000.00", L"100.00"},
        {{1e12, 0, 1000000000000, false}, L"(0.00)", L"1000000000000.00", L"1.00"},
        // Amounts that no longer hold every cent are not printed digit by digit.
        {{1e13, 0, 1, false}, L"(0.00)", L"Too large", L"Too large"},
        {{1e300, 15, 1000, true}, L"(Too large)", L"Too large", L"Too large"},
        {{HUGE_VAL, 15, 1, true}, L"(Too large)", L"Too large", L"Too large"},
        // A sub total beyond a double's range with no tip: inf x 0 is no number.
        {{HUGE_VAL, 0, 1, true}, L"(0.00)", L"0.00", L"0.00"},
    };
    for (const Case& c : cases) {
        const TipTexts texts = computeTip(c.inputs);
        EXPECT_EQ(texts.tip, c.tip) << c.inputs.subTotal << " " << c.inputs.tipPercent;
        EXPECT_EQ(texts.total, c.total) << c.inputs.subTotal << " " << c.inputs.tipPercent;
        EXPECT_EQ(texts.perPerson, c.perPerson) << c.inputs.subTotal << " " << c.inputs.people;
    }
}

TEST(TipCalculator, ReadsTheBoxesLikeTheDeviceDid) {
    // The number at the start counts and the text after it is ignored; without a number the result
    // is 0.
    EXPECT_EQ(readTipAmount(L""), 0.0);
    EXPECT_EQ(readTipAmount(L"12.5 dollars"), 12.5);
    EXPECT_EQ(readTipAmount(L"abc"), 0.0);
    EXPECT_EQ(readTipAmount(L"-3"), -3.0);
    // An overflowing amount becomes infinity, which computeTip shows as too large.
    EXPECT_EQ(readTipAmount(L"1e999"), HUGE_VAL);
    EXPECT_EQ(readPeople(L""), 0);
    EXPECT_EQ(readPeople(L" 4 people"), 4);
    // People are whole, so 2.9 is cut to 2 and not rounded up.
    EXPECT_EQ(readPeople(L"2.9"), 2);
    EXPECT_EQ(readPeople(L"x"), 0);
    EXPECT_EQ(readPeople(L"-7"), -7);
    // Too many digits stop at the largest 64-bit value; wrapping could yield a negative count, and
    // the share would then show as 0.00.
    EXPECT_EQ(readPeople(L"99999999999999999999999"), INT64_MAX);

    EXPECT_EQ(initialTipPercent(L"17.50"), 17.5);
    // A percent that is missing, unreadable, zero or negative gives way to the default.
    for (const wchar_t* fallsBack : {L"", L"0", L"-4", L"tip", L"0.00"}) {
        EXPECT_EQ(initialTipPercent(fallsBack), kDefaultTipPercent) << fallsBack;
    }
}

TEST(TipCalculator, FormatsBoxesAndTheRememberedPercent) {
    EXPECT_EQ(formatTipBoxNumber(15), L"15");
    EXPECT_EQ(formatTipBoxNumber(17.5), L"17.5");
    EXPECT_EQ(formatTipBoxNumber(0), L"0");
    // In binary the sum is slightly more than 0.3, and the box must not show the trailing digits.
    EXPECT_EQ(formatTipBoxNumber(0.1 + 0.2), L"0.3");
    // The remembered percent has two decimals, a form that initialTipPercent reads back: "17.50"
    // gives 17.5.
    EXPECT_EQ(formatRememberedTipPercent(15), L"15.00");
    EXPECT_EQ(formatRememberedTipPercent(17.5), L"17.50");
    EXPECT_EQ(formatRememberedTipPercent(149.5), L"149.50");
}

TEST(TipCalculator, TipSpinnerStepsToTheNextHalfPercent) {
    struct Case {
        double from;
        int direction;
        std::optional<double> to;
    };
    // A step goes to the next multiple of 0.5 in its direction: 15.25 goes up to 15.5 or down to
    // 15, while 15 itself moves a full half. Steps up end at 100 and steps down at 0. A percent
    // already above 100 can still go down, so 150 gives 149.5.
    const Case cases[] = {
        {15, +1, 15.5},
        {15.5, +1, 16},
        {15.25, +1, 15.5},
        {15.75, +1, 16},
        {15.25, -1, 15},
        {15, -1, 14.5},
        {15.75, -1, 15.5},
        {0.5, -1, 0},
        {99.5, +1, 100},
        {99.9, +1, 100},
        {100, +1, std::nullopt},
        {150, +1, std::nullopt},
        {150, -1, 149.5},
        {0, -1, std::nullopt},
        {-3, -1, std::nullopt},
        {0, +1, 0.5},
        {HUGE_VAL, -1, std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(stepTipPercent(c.from, c.direction), c.to) << c.from << " " << c.direction;
    }
}

TEST(TipCalculator, PeopleSpinnerStopsAtOneAndAt32767) {
    EXPECT_EQ(stepPeople(1, +1), 2);
    EXPECT_EQ(stepPeople(2, -1), 1);
    EXPECT_EQ(stepPeople(1, -1), std::nullopt);
    EXPECT_EQ(stepPeople(32766, +1), 32767);
    EXPECT_EQ(stepPeople(32767, +1), std::nullopt);
    EXPECT_EQ(stepPeople(0, -1), std::nullopt);
    EXPECT_EQ(stepPeople(0, +1), 1);
    // A count above the limit is not pulled back to 32767; it goes down by one like the others.
    EXPECT_EQ(stepPeople(40000, -1), 39999);
}

}  // namespace
}  // namespace tallimer::tools
