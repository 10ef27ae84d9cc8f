/*
 * Turns a factor into the editor's text: too large is tested first, then too small, and otherwise
 * the fixed-decimal text is returned.
 */
#include "custom/custom_factor.h"

#include "core/editor_value_text.h"

namespace tallimer {

std::wstring formatFactor(double factor, int precision) {
    const NudgedFixed printed = nudgedFixed(factor, precision);
    if (printed.tooLarge) {
        return std::wstring(kTooLargeText);
    }
    if (tooSmallToShow(factor, precision)) {
        return std::wstring(kTooSmallText);
    }
    return printed.text;
}

}  // namespace tallimer
