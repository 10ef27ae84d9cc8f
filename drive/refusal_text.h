#pragma once

#include <string>

#include "platform/dialog.h"

namespace tallimer::drive {

// The error text for a refusal of the dialog, for `action` on control `id`; for NoSuchItem it
// names the list's item count and the asked-for `index`; for OutsideCalendar the pickers' range.
std::string refusalText(const platform::Dialog& dialog, platform::UserRefusal refusal,
                        platform::UserAction action, int id, int index = 0);

}  // namespace tallimer::drive
