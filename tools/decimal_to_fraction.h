#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace tallimer::tools {

inline constexpr std::wstring_view kDecimalToFractionCaption = L"Decimal to Fraction";
inline constexpr std::wstring_view kNoDecimalText = L"No decimal to convert.";

// The constants of the fraction search.
inline constexpr double kDecimalCut = 1e7;             // the value is cut to 7 decimals
inline constexpr double kValueNudge = 5e-9;            // added after the cut
inline constexpr double kReciprocalNudge = 5e-8;       // added to the fraction's reciprocal
inline constexpr double kWholeTolerance = 5e-6;        // how near a whole number counts as one
inline constexpr double kNumeratorSearchBound = 1000;  // numerators 1 to 999 are tried
inline constexpr int kDecimalsCap = 7;

// 0 when p is whole; else the fewest decimals, 1 to 6, that make p x 10^i whole; else 7.
int countDecimals(double p);
// The first n from 1 while n < bound whose multiple n x r lies within the tolerance of a whole
// number (above it: n x r is positive); 0 when none does.
std::int64_t findNumerator(double r, double bound);
// 2 when both numbers are even, else 5 when both are multiples of 5, else 0.
std::int64_t commonFactor(std::int64_t a, std::int64_t b);

// The message for the calculator's value v: "Fraction is 1/2", "Fraction is 12 69/200", or
// "No decimal to convert." for whole numbers and for values that are no number. Whole parts
// from 2^31 on are taken off before the search (64-bit), so they keep their digits and their
// fraction.
std::wstring decimalToFractionText(double v);

}  // namespace tallimer::tools
