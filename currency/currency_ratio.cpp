#include "currency/currency_ratio.h"

#include "core/editor_value_text.h"
#include "core/stored_number.h"

namespace tallimer {

std::wstring formatRatio(double topRate, double bottomRate, int precision) {
    const double ratio = topRate / bottomRate;
    const NudgedFixed printed = nudgedFixed(ratio, precision);
    if (printed.tooLarge) {
        return std::wstring(kTooLargeText);
    }
    // The nudge taken off again: for the positive ratios of a normal table this is the ratio.
    if (tooSmallToShow(printed.nudged - printed.nudge, precision)) {
        return std::wstring(kTooSmallText);
    }
    return printed.text;
}

std::optional<double> appliedRate(RateDirection direction, double topRate, double bottomRate,
                                  double value) {
    const double rate =
        direction == RateDirection::SourceToBase ? bottomRate * value : topRate / value;
    if (!isStorableValue(rate)) {
        return std::nullopt;
    }
    return rate;
}

}  // namespace tallimer
