#pragma once

#include "app/converter/converter_state.h"
#include "platform/dialog.h"

namespace tallimer::app {

// Typing into the converter screen's open drop-downs filters them: the unit lists by any word
// of the unit names and by the units' symbols and other names ("fahr", "pints us", "°F",
// "gal"), the category list by any word of its names ("cu": Currency and Custom). The filters
// read the model's names and category in hand when they run, so they are set once.
void setScreenListFilters(platform::Dialog& dialog, const ConverterState& state);

}  // namespace tallimer::app
