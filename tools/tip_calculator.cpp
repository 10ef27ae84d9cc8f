/*
 * Does the arithmetic and text formatting of a tip calculator without keeping any state between
 * calls. Box texts are read into numbers, computeTip turns those into three finished result lines,
 * and the step functions work out the next value for a spinner press, or nothing when there is no
 * change.
 */
#include "tools/tip_calculator.h"

#include <cmath>

#include "core/number_text.h"
#include "tools/leading_integer.h"

namespace tallimer::tools {
namespace {

constexpr double kRoundingNudge = 0.0005;

// "%.2f" of an amount; a value that is not a number counts as 0.
std::wstring formatAmount(double value) {
    if (std::isnan(value)) {
        value = 0.0;
    }
    // Written as a negated comparison so that infinity lands here as well. NaN would too, which is
    // why it is replaced first.
    if (!(std::fabs(value) < kLargestAmount)) {
        return std::wstring(kAmountTooLargeText);
    }
    return formatFixedWide(value, 2);
}

}  // namespace

double readTipAmount(std::wstring_view text) {
    return readNumber(text);
}

std::int64_t readPeople(std::wstring_view text) {
    return readLeadingInteger(text);
}

double initialTipPercent(std::wstring_view rememberedText) {
    const double percent = readNumber(rememberedText);
    return percent > 0.0 ? percent : kDefaultTipPercent;
}

TipTexts computeTip(const TipInputs& inputs) {
    const double tip = inputs.subTotal * inputs.tipPercent * 0.01;
    double total = inputs.subTotal + tip;
    if (inputs.roundTotals) {
        total += kRoundingNudge;
    }
    double perPerson = 0.0;
    if (inputs.people >= 1) {
        // The total already carries its nudge, so the share gets a part of that plus its own:
        // 20.01 for two is 10.005, becomes 10.00575 and prints as 10.01.
        perPerson = total / static_cast<double>(inputs.people);
        if (inputs.roundTotals) {
            perPerson += kRoundingNudge;
        }
    }
    return {L"(" + formatAmount(tip) + L")", formatAmount(total), formatAmount(perPerson)};
}

std::wstring formatTipBoxNumber(double value) {
    return formatGeneralWide(value, 15);
}

std::wstring formatRememberedTipPercent(double tipPercent) {
    return formatFixedWide(tipPercent, 2);
}

std::optional<double> stepTipPercent(double tipPercent, int direction) {
    const double t = tipPercent;
    const double whole = std::trunc(t);
    double next = t;
    if (direction > 0) {
        if (t >= 100.0) {
            return std::nullopt;
        }
        const double up = whole + 1.0;
        // 15.2 goes up to 15.5, and 15.5 to 16.
        next = up - t > 0.5 ? up - 0.5 : up;
    } else if (direction < 0) {
        if (t <= 0.0) {
            return std::nullopt;
        }
        // Going down, 15.7 gives 15.5, 15 gives 14.5, and both 15.2 and 15.5 give 15.
        if (t - whole > 0.5) {
            next = whole + 0.5;
        } else if (t == whole) {
            next = whole - 0.5;
        } else {
            next = whole;
        }
    }
    // Catches direction 0, NaN, and values so large that subtracting 0.5 leaves them unchanged.
    if (next == t || std::isnan(next)) {
        return std::nullopt;
    }
    return next;
}

std::optional<std::int64_t> stepPeople(std::int64_t people, int direction) {
    // A count above kMostPeople cannot go up but still steps down by one.
    if (direction > 0 && people < kMostPeople) {
        return people + 1;
    }
    if (direction < 0 && people > 1) {
        return people - 1;
    }
    return std::nullopt;
}

}  // namespace tallimer::tools
