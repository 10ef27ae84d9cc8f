/*
 * Drives CalculatorEngine with key sequences and checks what it shows and which state it keeps.
 * Most behavior sits in tables of KeyCase rows, which KeySequence runs one by one through
 * displayAfter, so no state passes between rows. The tests after the tables hold an engine of
 * their own and read its operands, memory, counters and flags directly, for rules the display text
 * alone cannot prove. In those, several pressKeys calls on one engine continue the same
 * calculation.
 */
#include "calculator/calculator_engine.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "calculator_keys.h"

namespace tallimer {
namespace {

using test::displayAfter;
using test::pressKeys;

struct KeyCase {
    const char* keys;
    const char* shown;
};

// GoogleTest finds this overload through the namespace of KeyCase and uses it to name the row in a
// failure message; without it the struct would be printed as raw bytes.
void PrintTo(const KeyCase& keyCase, std::ostream* out) {
    *out << '"' << keyCase.keys << '"';
}

class KeySequence : public ::testing::TestWithParam<KeyCase> {};

TEST_P(KeySequence, ShowsExpectedDisplay) {
    EXPECT_EQ(displayAfter(GetParam().keys), GetParam().shown);
}

// Digits grow the number away from zero, so the sign survives: 1 2 +/- 3 goes from -12 to -123,
// and 5 +/- . 0 5 to -5.05. A point without decimals is accepted but not shown, as in 7 .
constexpr KeyCase kEntryKeys[] = {
    {"", "0"},
    {"7 .", "7"},
    {"7 . 0", "7.0"},
    {"7 . 0 5", "7.05"},
    {". 5", "0.5"},
    {"1 2 +/- 3", "-123"},
    {"5 +/- . 5", "-5.5"},
    {"5 +/- . 0 5", "-5.05"},
    {"1 . 5 .", "1.5"},
    // Twelve keys fill the entry; the point counts as a key.
    {"1 2 3 4 5 6 7 8 9 0 1 2", "123456789012"},
    {"1 2 3 4 5 6 7 8 9 0 1 2 3", "123456789012"},
    {"1 2 3 4 5 6 7 8 9 0 1 2 . 5", "123456789012"},
    {"1 . 2 3 4 5 6 7 8 9 0 1 2", "1.2345678901"},
    // Leading zeros are free, in either operand.
    {"0 0 0 5 1 2 3 4 5 6 7 8 9 0 1 2", "512345678901"},
    {"1 + 0 0 0 5 1 2 3 4 5 6 7 8 9 0 1 2", "512345678901"},
    // A new entry after an operator or a result gets the full twelve again.
    {"1 2 3 4 5 6 7 8 9 0 1 2 + 9 8 7 6 5 4 3 2 1 0 9 8 7", "987654321098"},
    {"1 2 3 4 5 6 7 8 9 0 1 2 + 1 = 4 2", "42"},
    // A point typed after a result starts the fraction of a new number.
    {"1 ÷ 3 = . 5", "0.5"},
};
INSTANTIATE_TEST_SUITE_P(Entry, KeySequence, ::testing::ValuesIn(kEntryKeys));

// Operators work strictly left to right, so 2 + 3 × 4 = is (2 + 3) × 4 = 20. An operator pressed
// before the second operand is typed calculates with 0, which gives 0 for 2 × + and inf for 2 ÷ +.
// Percent takes a share of the first operand: 200 + 10 % turns the 10 into 200 × 10 / 100 = 20,
// and = then gives 220. With nothing but 50 typed, the outcome is 0.
constexpr KeyCase kArithmeticKeys[] = {
    {"2 + 3 =", "5"},
    {"2 + 3 = =", "5"},
    {"2 - 3 =", "-1"},
    {"6 × 7 =", "42"},
    {"1 ÷ 3 =", "0.33333333333"},
    {"1 ÷ 3 = +/-", "-0.3333333333"},
    {"2 + 3 +", "5"},
    {"2 + 3 + 4 =", "9"},
    {"2 + 3 × 4 =", "20"},
    {"2 + 3 = × 4 =", "20"},
    {"2 + 3 = 4", "4"},
    {"2 + 3 = 4 + 1 =", "5"},
    // The display keeps the first operand until the second is typed.
    {"5 +", "5"},
    {"5 + =", "5"},
    {"2 × +", "0"},
    {"2 ÷ +", "inf"},
    // Operators and operands stay after "=": it repeats the last operation.
    {"2 × 3 = C 7 =", "0"},
    {"2 + 3 = = = 1 =", "1"},
    {"2 0 0 + 1 0 %", "20"},
    {"2 0 0 + 1 0 % =", "220"},
    {"2 0 0 × 1 0 % =", "4000"},
    {"5 0 %", "0"},
    {"5 + 4 1/x", "0.2"},
    {"4 1/x", "0.25"},
    {"9 Sqrt", "3"},
    {"2 + 7 = Sqrt", "3"},
    {"9 Sqrt + 1 =", "4"},
    {"2 - 6 = Sqrt", "ERROR"},
    {"5 + +/- 3 =", "8"},
    {"5 + +/-", "5"},
    {"2 + 3 = +/- + 1 =", "-4"},
    {"1 2 3 4 5 6 7 8 9 0 1 2 + . 5 =", "1.234568e+011"},
    {"1 0 0 0 0 0 0 × 1 0 0 0 0 0 0 0 =", "1.000000e+013"},
    {"1 0 0 0 0 0 0 × 1 0 0 0 0 0 0 =", "1000000000000"},
};
INSTANTIATE_TEST_SUITE_P(Arithmetic, KeySequence, ::testing::ValuesIn(kArithmeticKeys));

// After 5 + 3 CE the display shows 0, but after 5 + CE it still shows 5: a cleared second operand
// counts as entered, an untouched one does not. CE leaves the first operand and the operator
// alone, so typing 4 = afterwards gives 9. C zeroes both operands but not the operator, hence 4 +
// 0 = 4.
constexpr KeyCase kClearingKeys[] = {
    {"5 C", "0"},        {"2 + 3 C", "0"},      {"2 + 3 = C", "0"},    {"2 + 3 C 4 =", "4"},
    {"5 CE", "0"},       {"5 + 3 CE", "0"},     {"5 + 3 CE 4 =", "9"}, {"5 + CE", "5"},
    {"2 + 3 = CE", "0"}, {"2 + 3 = CE =", "0"}, {"1 . 5 CE 2", "2"},   {"1 . 5 C 2", "2"},
};
INSTANTIATE_TEST_SUITE_P(Clearing, KeySequence, ::testing::ValuesIn(kClearingKeys));

// Backspace in every state: entering either operand with and without a point, right after an
// operator, with a result or an error shown, and after MR (which types no keys).
constexpr KeyCase kBackspaceKeys[] = {
    {"Back", "0"},
    {"1 2 3 Back", "12"},
    {"1 2 +/- Back", "-1"},
    {"1 Back Back", "0"},
    {"1 . 5 Back", "1"},
    {"1 . 5 Back Back", "0"},
    {"1 2 . Back", "12"},
    {"1 2 . Back 5", "125"},
    {"1 . 2 5 Back", "1.2"},
    {"1 . 2 5 Back 7", "1.27"},
    {"0 . 0 5 Back", "0.0"},
    {"1 . 5 +/- Back", "-1"},
    {"4 . 2 9 Back", "4.2"},
    {"0 . 1 2 3 Back", "0.12"},
    {"1 2 3 4 5 6 7 8 9 0 1 2 Back 9", "123456789019"},
    {"5 + Back", "5"},
    {"5 + 2 3 Back", "2"},
    {"5 + 2 3 Back =", "7"},
    {"5 + 2 . 5 Back =", "7"},
    {"2 + 3 = Back", "5"},
    {"2 0 0 + 1 0 % Back", "20"},
    {"9 Sqrt Back", "3"},
    {"0 ÷ 0 = Back", "ERROR"},
    {"1 2 M+ C MR Back", "12"},
    {"5 CE Back", "0"},
};
// Backspace removes typed keys only, so results and a value recalled by MR stay whole. In 1 2 .
// Back 5 the point alone is removed, and the 5 lands in the whole part: 125.
INSTANTIATE_TEST_SUITE_P(Backspace, KeySequence, ::testing::ValuesIn(kBackspaceKeys));

// MR replaces the value but leaves the entry's decimal count as it was. After 1 . 5 that count is
// 1, so a recalled 4 shows as 4.0 and a following 7 goes to the second decimal, giving 4.07. With
// no decimals typed, a 3 after a recalled 12 makes 123.
constexpr KeyCase kMemoryKeys[] = {
    {"1 2 M+ C MR 3", "123"},     {"5 M+ M+ MR", "10"},        {"9 M- MR", "-9"},
    {"5 M+ MC MR", "0"},          {"5 + M+ C MR", "0"},        {"5 + 3 M+ C MR", "3"},
    {"2 × 3 = M+ 1 + MR =", "7"}, {"2 × 3 = M+ MR", "6"},      {"4 M+ 2 + 3 = MR", "4"},
    {"4 M+ 1 . 5 MR", "4.0"},     {"4 M+ 1 . 5 MR 7", "4.07"},
};
INSTANTIATE_TEST_SUITE_P(Memory, KeySequence, ::testing::ValuesIn(kMemoryKeys));

// NaN shows as ERROR and is replaced by a digit, C, CE or MR; infinities print as numbers.
constexpr KeyCase kErrorKeys[] = {
    {"0 ÷ 0 =", "ERROR"},
    {"4 +/- Sqrt", "ERROR"},
    {"0 ÷ 0 = + 1 =", "ERROR"},
    {"0 ÷ 0 = +/-", "ERROR"},
    {"0 ÷ 0 = 5", "5"},
    {"0 ÷ 0 = C", "0"},
    {"0 ÷ 0 = CE", "0"},
    {"1 2 M+ 0 ÷ 0 = MR", "12"},
    {"0 ÷ 0 = M+ MR", "ERROR"},
    {"0 ÷ 0 = M+ MC MR", "0"},
    {"1 ÷ 0 =", "inf"},
    {"0 1/x", "inf"},
    {"1 ÷ 0 = +/-", "-inf"},
    {"1 ÷ 0 = Sqrt", "inf"},
    {"1 ÷ 0 = 1/x", "0"},
    {"1 ÷ 0 = × 0 =", "ERROR"},
    {"1 ÷ 0 = M+ M- MR", "ERROR"},
    {"1 ÷ 0 = + 5 %", "inf"},
    {"1 ÷ 0 = 7", "7"},
};
// The rows follow floating-point rules: inf × 0 and inf - inf give NaN, and NaN survives further
// arithmetic. Memory can hold NaN too, so M+ on an error makes MR show ERROR until MC resets it.
INSTANTIATE_TEST_SUITE_P(ErrorsAndInfinities, KeySequence, ::testing::ValuesIn(kErrorKeys));

TEST(CalculatorEngine, StartsEmpty) {
    const CalculatorEngine engine;
    EXPECT_EQ(engine.displayedValue(), 0.0);
    EXPECT_EQ(engine.memory(), 0.0);
    EXPECT_EQ(engine.pendingOperator(), CalculatorOperator::None);
    EXPECT_FALSE(engine.operatorPending() || engine.secondOperandEntered() ||
                 engine.resultShown() || engine.pointEntered());
    EXPECT_EQ(engine.decimalDigits(), 0);
    EXPECT_EQ(engine.digitCount(), 0);
    // -1, not 0, reports that no decimals have been entered.
    EXPECT_EQ(engine.displayDecimals(), -1);
}

TEST(CalculatorEngine, CountsKeysTowardTheEntryLimit) {
    struct Case {
        const char* keys;
        int count;
    };
    // The count is of keys, not of digits on the display. 0 . 0 0 gives 3, since the leading zero
    // is free but the point and both decimals count. MR does not change it: 12 recalled after C
    // leaves 0, while 1 2 M+ 3 MR leaves the 3 keys already typed.
    for (const Case& c :
         {Case{"0 0 0 5", 1}, Case{"5 + 0 0 7", 1}, Case{"1 .", 2}, Case{"0 . 0 0", 3},
          Case{"1 . 5 Back", 2}, Case{"1 2 . Back", 2}, Case{"1 2 M+ C MR", 0},
          Case{"1 2 M+ 3 MR", 3}, Case{"1 2 +", 0}, Case{"2 + 3 = 4", 1}}) {
        CalculatorEngine engine;
        pressKeys(engine, c.keys);
        EXPECT_EQ(engine.digitCount(), c.count) << c.keys;
    }
}

// Back lowers the key count by one even though two characters vanish. 1 . 5 is three keys, so two
// remain counted while only the 1 is shown.
TEST(CalculatorEngine, RemovingTheLastDecimalTakesThePointAlong) {
    CalculatorEngine engine;
    pressKeys(engine, "1 . 5 Back");
    EXPECT_FALSE(engine.pointEntered());
    EXPECT_EQ(engine.decimalDigits(), 0);
    EXPECT_EQ(engine.displayDecimals(), -1);
    // Counted as one key, so ten more digits fill the entry.
    EXPECT_EQ(displayAfter("1 . 5 Back 2 3 4 5 6 7 8 9 0 1 2"), "12345678901");
}

TEST(CalculatorEngine, SelectorsAfterAnOperator) {
    CalculatorEngine engine;
    pressKeys(engine, "5 +");
    EXPECT_EQ(engine.displayedValue(), 5.0);
    // The display still shows the first operand here, while calculations and memory keys already
    // use the untyped second one, which is 0.
    EXPECT_EQ(engine.workingValue(), 0.0);
    EXPECT_TRUE(engine.entryTargetIsSecondOperand());
    EXPECT_EQ(engine.entryTarget(), 0.0);
    pressKeys(engine, "3");
    EXPECT_EQ(engine.displayedValue(), 3.0);
    EXPECT_EQ(engine.workingValue(), 3.0);
    pressKeys(engine, "=");
    EXPECT_EQ(engine.displayedValue(), 8.0);
    EXPECT_EQ(engine.workingValue(), 8.0);
    EXPECT_FALSE(engine.entryTargetIsSecondOperand());
    // With a result shown, the entry target is the old first operand, not the 8 on the display.
    EXPECT_EQ(engine.entryTarget(), 5.0);
}

TEST(CalculatorEngine, MemoryKeysActOnTheWorkingValue) {
    CalculatorEngine engine;
    pressKeys(engine, "5 + M+");
    EXPECT_EQ(engine.memory(), 0.0);  // added the second operand, still 0
    pressKeys(engine, "3 M+ M+");
    EXPECT_EQ(engine.memory(), 6.0);
    // M+ does not end the entry, so the 2 extends the 3 to 32 before M- subtracts it.
    pressKeys(engine, "2 M-");
    EXPECT_EQ(engine.memory(), 6.0 - 32.0);
    EXPECT_EQ(engine.displayedValue(), 32.0);  // the operands are untouched
    EXPECT_EQ(engine.accumulator(), 5.0);
}

TEST(CalculatorEngine, ClearKeepsMemoryAndOperator) {
    CalculatorEngine engine;
    pressKeys(engine, "4 M+ 2 × 3 = C");
    EXPECT_EQ(engine.memory(), 4.0);
    // The operator outlives both = and C. That is why 2 × 3 = C 7 = shows 0 in the table above: it
    // multiplies 7 by the cleared second operand.
    EXPECT_EQ(engine.pendingOperator(), CalculatorOperator::Multiply);
    EXPECT_EQ(engine.displayedValue(), 0.0);
}

TEST(CalculatorEngine, FreezeShowsTheDisplayedValueAsResult) {
    struct Case {
        const char* keys;
        double frozen;
    };
    for (const Case& c : {Case{"5", 5.0}, Case{"5 +", 5.0}, Case{"5 + 3", 3.0},
                          Case{"2 + 3 =", 5.0}, Case{"5 + 3 CE", 0.0}}) {
        CalculatorEngine engine;
        pressKeys(engine, c.keys);
        // Read before freezing, which changes the state that decides what is displayed. For 5 +
        // the value kept must be the visible 5, not the second operand's 0.
        const double shown = engine.displayedValue();
        engine.freezeDisplayedValue();
        EXPECT_TRUE(engine.resultShown()) << c.keys;
        EXPECT_FALSE(engine.operatorPending() || engine.secondOperandEntered()) << c.keys;
        EXPECT_EQ(engine.result(), c.frozen) << c.keys;
        EXPECT_EQ(engine.displayedValue(), shown) << c.keys;
    }
    // The frozen value is the next first operand, and a digit starts afresh.
    CalculatorEngine engine;
    pressKeys(engine, "5 + 3");
    engine.freezeDisplayedValue();
    // Gives 3 × 2 = 6: the frozen 3 has replaced the earlier 5 +, which no longer takes part.
    pressKeys(engine, "× 2 =");
    EXPECT_EQ(engine.displayedValue(), 6.0);
    engine.freezeDisplayedValue();
    pressKeys(engine, "7");
    EXPECT_EQ(engine.displayedValue(), 7.0);
    EXPECT_FALSE(engine.resultShown());
}

TEST(CalculatorEngine, SetValueGoesToTheEntryTarget) {
    CalculatorEngine engine;
    pressKeys(engine, "1 2 3");
    engine.setValue(2.5);
    EXPECT_EQ(engine.accumulator(), 2.5);
    // A set value has no typed keys behind it, so the count of the three digits it replaced must
    // be gone.
    EXPECT_EQ(engine.digitCount(), 0);
    pressKeys(engine, "+");
    engine.setValue(4.0);
    EXPECT_TRUE(engine.secondOperandEntered());
    EXPECT_EQ(engine.displayedValue(), 4.0);
    pressKeys(engine, "=");
    EXPECT_EQ(engine.displayedValue(), 6.5);
    // Over a shown result it starts a new first operand.
    engine.setValue(9.0);
    EXPECT_FALSE(engine.resultShown());
    EXPECT_EQ(engine.accumulator(), 9.0);
    // The old 6.5 is dropped as well, so it cannot come back as a later operand.
    EXPECT_EQ(engine.result(), 0.0);
}

TEST(CalculatorEngine, ExtremeDecimalCountsStayDefined) {
    CalculatorEngine engine;
    engine.setValue(1.0);
    // The largest possible count tests the edge of the integer type: counting one more decimal
    // would overflow it. The two digits must leave both the value and the count as they are, and a
    // fixed text with that many decimals cannot fit, so the exponent form appears.
    engine.fixDecimals(std::numeric_limits<std::int32_t>::max());
    pressKeys(engine, "5 5");
    EXPECT_EQ(engine.displayedValue(), 1.0);
    EXPECT_EQ(engine.decimalDigits(), std::numeric_limits<std::int32_t>::max());
    EXPECT_EQ(calculatorDisplayText(engine, false), L"1.000000e+000");
}

}  // namespace
}  // namespace tallimer
