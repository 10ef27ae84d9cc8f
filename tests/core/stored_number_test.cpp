/*
 * Checks the text form in which doubles are stored, and which values may be stored at all. Writing
 * is tested by reading each text back with readNumber and asking for the identical double, first
 * on chosen cases and then on a large repeatable sample. The remaining tests sort values into
 * storable ones and three kinds of problem, first for doubles and then for typed text.
 */
#include "core/stored_number.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <limits>

#include "core/number_text.h"
#include "tests/core/sample_doubles.h"

namespace tallimer {
namespace {

// Twelve decimals are used only when they read back as the same double. 1/3 would become
// 0.333333333333, a different double, so it gets sixteen digits instead. 123456789012345 has
// fifteen integer digits and still takes the fixed form.
TEST(StoredNumber, OrdinaryValuesKeepTwelveDecimalsOthersTheShortestExactText) {
    const std::pair<double, const char*> cases[] = {
        {1.0, "1.000000000000"},
        {0.0068, "0.006800000000"},
        {100.0, "100.000000000000"},
        {2.54, "2.540000000000"},
        {123456789012345.0, "123456789012345.000000000000"},
        // Twelve decimals would lose these.
        {1e-13, "1e-13"},
        {1.057e-26, "1.057e-26"},
        {1.602176634e-19, "1.602176634e-19"},
        {1.0 / 3.0, "0.3333333333333333"},
        {1.0 / 0.68, "1.4705882352941175"},
        // Sixteen integer digits and more are past what the editors show.
        {1e15, "1e+15"},
        {1e308, "1e+308"},
        {DBL_MAX, "1.7976931348623157e+308"},
    };
    for (const auto& [value, text] : cases) {
        EXPECT_EQ(storedNumberText(value), text) << text;
        EXPECT_EQ(readNumber(std::string_view(storedNumberText(value))), value) << text;
    }
    EXPECT_EQ(storedNumberTextWide(1.057e-26), L"1.057e-26");
}

TEST(StoredNumber, EveryFiniteDoubleReadsBackExactly) {
    const std::vector<double> values = testing::sampleDoubles(20240305, 40000);
    for (const double value : values) {
        // ASSERT stops at the first value that fails, instead of reporting thousands.
        ASSERT_EQ(readNumber(std::string_view(storedNumberText(value))), value)
            << storedNumberText(value);
        ASSERT_EQ(readNumber(std::string_view(storedNumberText(-value))), -value);
    }
}

// The sign is judged before the range, so minus infinity is NotPositive while plus infinity is
// OutOfRange. DBL_MIN is the smallest value accepted, and its reciprocal is still finite.
TEST(StoredNumber, OnlyFinitePositiveNormalValuesCanBeStored) {
    const std::pair<double, StoredValueProblem> cases[] = {
        {1.47, StoredValueProblem::None},
        {DBL_MIN, StoredValueProblem::None},
        {DBL_MAX, StoredValueProblem::None},
        {1e-13, StoredValueProblem::None},
        {0.0, StoredValueProblem::NotPositive},
        {-0.0, StoredValueProblem::NotPositive},
        {-5.0, StoredValueProblem::NotPositive},
        {-HUGE_VAL, StoredValueProblem::NotPositive},
        {HUGE_VAL, StoredValueProblem::OutOfRange},
        {1e-320, StoredValueProblem::OutOfRange},  // subnormal: 1 / it is infinite
        {std::numeric_limits<double>::denorm_min(), StoredValueProblem::OutOfRange},
        {std::nan(""), StoredValueProblem::NotANumber},
    };
    for (const auto& [value, problem] : cases) {
        EXPECT_EQ(checkStorableValue(value), problem) << value;
        EXPECT_EQ(isStorableValue(value), problem == StoredValueProblem::None) << value;
    }
}

// Text after the number is ignored, but text without a leading number is NotANumber, not zero.
// "1e-400" rounds to 0 and yet must be OutOfRange, unlike a typed "0", so the rounded value alone
// cannot decide the answer. "-1e999" overflows, but its sign counts first.
TEST(StoredNumber, TypedValuesAreReadAsTheEditorsReadThemAndRefusedWhenUnstorable) {
    struct Case {
        const wchar_t* typed;
        StoredValueProblem problem;
        double value;  // when storable
    };
    const Case cases[] = {
        {L"1.47", StoredValueProblem::None, 1.47},
        {L" 2.5 per dollar", StoredValueProblem::None, 2.5},
        {L"1e-13", StoredValueProblem::None, 1e-13},
        {L"1e308", StoredValueProblem::None, 1e308},
        {L"abc", StoredValueProblem::NotANumber, 0},
        {L"", StoredValueProblem::NotANumber, 0},
        {L"nan", StoredValueProblem::NotANumber, 0},
        {L"inf", StoredValueProblem::NotANumber, 0},
        {L"# too small", StoredValueProblem::NotANumber, 0},
        {L"0", StoredValueProblem::NotPositive, 0},
        {L"0.0", StoredValueProblem::NotPositive, 0},
        {L"-0", StoredValueProblem::NotPositive, 0},
        {L"-1", StoredValueProblem::NotPositive, 0},
        {L"-5", StoredValueProblem::NotPositive, 0},
        {L"0x10", StoredValueProblem::NotPositive, 0},  // reads as 0, the "x" ends the number
        {L"-1e999", StoredValueProblem::NotPositive, 0},
        {L"1e400", StoredValueProblem::OutOfRange, 0},
        {L"1e999", StoredValueProblem::OutOfRange, 0},
        {L"1e-320", StoredValueProblem::OutOfRange, 0},
        {L"1e-400", StoredValueProblem::OutOfRange, 0},
    };
    for (const Case& c : cases) {
        const TypedValue typed = readTypedValue(c.typed);
        EXPECT_EQ(typed.problem, c.problem) << narrowAscii(c.typed);
        // The value is compared only for storable input; the zeros in the other rows are fillers.
        if (c.problem == StoredValueProblem::None) {
            EXPECT_EQ(typed.value, c.value) << narrowAscii(c.typed);
        }
    }
}

}  // namespace
}  // namespace tallimer
