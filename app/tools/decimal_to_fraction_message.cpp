/*
 * Turns a value into its fraction text and shows it in a message box that belongs to the given
 * owner dialog.
 */
#include "app/tools/decimal_to_fraction_message.h"

#include "tools/decimal_to_fraction.h"

namespace tallimer::app {

void showDecimalToFraction(platform::Platform& platform, platform::Dialog* owner, double value) {
    platform.messageBox(owner, tools::decimalToFractionText(value),
                        tools::kDecimalToFractionCaption, platform::MessageButtons::Ok,
                        platform::MessageIcon::Information);
}

}  // namespace tallimer::app
