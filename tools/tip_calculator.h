#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tallimer::tools {

// What a tip is worked out from: the four inputs of the tip calculator.
struct TipInputs {
    double subTotal = 0.0;
    double tipPercent = 15.0;
    std::int64_t people = 1;
    bool roundTotals = true;
};

// The three result lines: the tip in brackets, the total bill and each person's share.
struct TipTexts {
    std::wstring tip;        // "(%.2f)"
    std::wstring total;      // "%.2f"
    std::wstring perPerson;  // "%.2f"
};

inline constexpr double kDefaultTipPercent = 15.0;
inline constexpr std::int64_t kMostPeople = 32767;  // where the people spinner stops
// Amounts from ten million million on no longer hold every cent in a double, and their
// printed form would run off the result line: they show kAmountTooLargeText instead.
inline constexpr double kLargestAmount = 1e13;
inline constexpr std::wstring_view kAmountTooLargeText = L"Too large";

// An amount or percentage typed into a box: the leading decimal number, 0 when there is none.
double readTipAmount(std::wstring_view text);
// The number of people typed into its box: the leading decimal integer, 0 when there is none.
std::int64_t readPeople(std::wstring_view text);
// The tip percentage a new dialog starts with: the remembered text read as a number, or 15
// when that is 0 or less (also when it is empty or not a number).
double initialTipPercent(std::wstring_view rememberedText);

// tip = sub total x percent x 0.01; total = sub total + tip; share = total / people (0 for
// fewer than one person). "Round totals" adds 0.0005 to the total and again to the share, so an
// exact half cent rounds up when printed with two decimals; the tip never gets it. A total or
// share that is not a number shows 0.00, and so does a tip that is not one.
TipTexts computeTip(const TipInputs& inputs);

// How the boxes show the members: "%.15g" for the amounts, plain decimal for people.
std::wstring formatTipBoxNumber(double value);
// How the tip percentage is remembered: "%.02f" (15 becomes 15.00).
std::wstring formatRememberedTipPercent(double tipPercent);

// One press of the tip spinner's arrow (+1 increasing, -1 decreasing): the next multiple of
// 0.5 above or below, not above 100 on the way up nor below 0 on the way down. Nothing when
// the press changes nothing.
std::optional<double> stepTipPercent(double tipPercent, int direction);
// One press of the people spinner's arrow: one more up to 32767, one fewer down to 1.
std::optional<std::int64_t> stepPeople(std::int64_t people, int direction);

}  // namespace tallimer::tools
