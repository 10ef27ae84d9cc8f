#pragma once

#include "platform/control.h"

namespace tallimer::platform {

// The date and time of the system clock in the user's time zone, to the second.
DateTime systemLocalNow();

}  // namespace tallimer::platform
