#pragma once

#include <string>
#include <string_view>

namespace tallimer {

// How the currency and custom files write a rate or a factor: with 12 fixed decimals where that
// text reads back as the very same double and the value has at most 15 integer digits (what the
// editors can show), so files of ordinary values keep the form they always had; otherwise the
// shortest text that reads back as the same double ("1.057e-26", "1e+300").
std::string storedNumberText(double value);
std::wstring storedNumberTextWide(double value);

// Why a rate or a factor cannot go into a data file and come back as the same usable value.
enum class StoredValueProblem {
    None,
    NotANumber,   // no number at all (also "nan" and "inf" typed)
    NotPositive,  // 0, -0 or below
    OutOfRange,   // infinite, or so small that it (or its reverse) would not stay finite
};

// The rule every rate and factor we write obeys: a finite number above 0, not subnormal (its
// reverse would be infinite, and a conversion through it loses every digit), whose stored text
// reads back as the same value.
StoredValueProblem checkStorableValue(double value);
inline bool isStorableValue(double value) {
    return checkStorableValue(value) == StoredValueProblem::None;
}

// A value typed into an editor, read as the editors read it (the leading decimal number), with
// the reason it cannot be stored, if any.
struct TypedValue {
    double value = 0.0;
    StoredValueProblem problem = StoredValueProblem::NotANumber;
};
TypedValue readTypedValue(std::wstring_view text);

}  // namespace tallimer
