#pragma once

#include "platform/platform.h"

namespace tallimer::app {

// "Decimal to fraction": the calculator's value as a common fraction or mixed number, in a
// message box captioned "Decimal to Fraction" with the information icon.
void showDecimalToFraction(platform::Platform& platform, platform::Dialog* owner, double value);

}  // namespace tallimer::app
