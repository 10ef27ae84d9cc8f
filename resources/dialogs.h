#pragma once

#include "resources/resource_types.h"

namespace tallimer::resources {

// The dialog template with that resource number, or nullptr when this build has none.
const DialogTemplate* findDialog(int id);

// Dialog 154: the converter screen with its calculator keypad.
const DialogTemplate& converterDialog();
// Dialog 165: the About box.
const DialogTemplate& aboutDialog();
// The tools: 604 clothing sizes, 605 days between dates, 619 Roman numerals, 620 area and
// country codes, 621 tip calculator.
const DialogTemplate& clothingDialog();
const DialogTemplate& datesDialog();
const DialogTemplate& romanDialog();
const DialogTemplate& areaCodesDialog();
const DialogTemplate& tipDialog();
// Dialog 627: "Downloading currency file update..." with Cancel (2).
const DialogTemplate& downloadDialog();
// Dialog 163: the custom conversion editor.
const DialogTemplate& customEditorDialog();
// Dialog 164: the currency editor.
const DialogTemplate& currencyEditorDialog();
// Dialog 626: the VAT editor.
const DialogTemplate& vatEditorDialog();
// Dialog 166: General Settings.
const DialogTemplate& generalSettingsDialog();
// Dialog 167: Currency Update Settings.
const DialogTemplate& updateSettingsDialog();
// Dialog 168: Tab Order.
const DialogTemplate& tabOrderDialog();

}  // namespace tallimer::resources
