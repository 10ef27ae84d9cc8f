#pragma once

#include <string_view>

#include "platform/dialog.h"

namespace tallimer::app {

// The first item of a list whose whole text equals `text` without regard to case (the list
// controls' exact-text search), or -1.
int findExactItem(const platform::Dialog& dialog, int id, std::wstring_view text);

// The selected item, or the first when none is selected; -1 for an empty list.
int selectedOrFirst(const platform::Dialog& dialog, int id);

}  // namespace tallimer::app
