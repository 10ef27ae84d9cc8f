#include "tools/decimal_to_fraction.h"

#include <cmath>

namespace tallimer::tools {
namespace {

// From here on a whole part no longer fits the 32 bits it had on the device.
constexpr double kLargestPlainWhole = 2147483648.0;

bool isWhole(double x) {
    return x == std::trunc(x);
}

// The whole part, cut toward zero. Only called with values below 2^53 in size.
std::int64_t wholePart(double x) {
    return static_cast<std::int64_t>(std::trunc(x));
}

}  // namespace

int countDecimals(double p) {
    if (isWhole(p)) {
        return 0;
    }
    double scale = 1.0;
    for (int i = 1; i < kDecimalsCap; ++i) {
        scale *= 10.0;
        if (isWhole(p * scale)) {
            return i;
        }
    }
    return kDecimalsCap;
}

std::int64_t findNumerator(double r, double bound) {
    for (std::int64_t n = 1; static_cast<double>(n) < bound; ++n) {
        const double multiple = static_cast<double>(n) * r;
        const double offWhole = multiple - std::trunc(multiple);
        if (offWhole > -kWholeTolerance && offWhole < kWholeTolerance) {
            return n;
        }
    }
    return 0;
}

std::int64_t commonFactor(std::int64_t a, std::int64_t b) {
    if (a % 2 == 0 && b % 2 == 0) {
        return 2;
    }
    if (a % 5 == 0 && b % 5 == 0) {
        return 5;
    }
    return 0;
}

std::wstring decimalToFractionText(double v) {
    // Values of 2^53 and more are whole; infinities are too, and a value that is no number has
    // no decimal either.
    if (std::isnan(v) || isWhole(v)) {
        return std::wstring(kNoDecimalText);
    }
    const bool negative = v < 0;
    double a = std::fabs(v);
    // Beyond 32-bit whole parts, cutting the whole value to 7 decimals would smear its
    // fraction (123456789012.5 would come out as 24999/50000): the whole part is set aside
    // first, exactly, and the search runs on the fraction alone.
    std::int64_t setAside = 0;
    if (a >= kLargestPlainWhole) {
        setAside = wholePart(a);
        a -= static_cast<double>(setAside);
    }
    double p = std::floor(a * kDecimalCut) * 1e-7 + kValueNudge;
    const int decimals = countDecimals(p);
    const std::int64_t cutWhole = wholePart(p);
    if (cutWhole != 0) {
        p -= static_cast<double>(cutWhole);
    }
    const std::int64_t whole = setAside + cutWhole;
    if (decimals < 1) {
        return std::wstring(kNoDecimalText);
    }
    const double r = 1.0 / p + kReciprocalNudge;
    const double s = std::pow(10.0, decimals);
    const double t = s * p;
    const double bound = t > kNumeratorSearchBound ? kNumeratorSearchBound : t;
    const std::int64_t n = findNumerator(r, bound);
    std::int64_t numerator = 0;
    std::int64_t denominator = 0;
    if (n > 0) {
        numerator = n;
        denominator = wholePart(static_cast<double>(n) * r);
    } else {
        numerator = wholePart(t);
        denominator = wholePart(s);
        for (std::int64_t factor = commonFactor(numerator, denominator); factor > 0;
             factor = commonFactor(numerator, denominator)) {
            numerator /= factor;
            denominator /= factor;
        }
    }
    const std::wstring fraction = std::to_wstring(numerator) + L"/" + std::to_wstring(denominator);
    if (whole != 0) {
        return L"Fraction is " + std::to_wstring(negative ? -whole : whole) + L" " + fraction;
    }
    return L"Fraction is " + std::to_wstring(negative ? -numerator : numerator) + L"/" +
           std::to_wstring(denominator);
}

}  // namespace tallimer::tools
