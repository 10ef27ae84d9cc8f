#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/item_list.h"
#include "resources/resource_types.h"

namespace tallimer::platform {

using resources::ControlKind;
using resources::Rect;

// A calendar date and time of day, as a date picker holds it.
struct DateTime {
    int year = 2000;
    int month = 1;  // 1..12
    int day = 1;    // 1..31
    int hour = 0;
    int minute = 0;
    int second = 0;
    friend bool operator==(const DateTime&, const DateTime&) = default;
};

// The dates a date picker holds, as on the device: 1 January 1601 to 31 December 9999.
inline constexpr int kFirstPickerYear = 1601;
inline constexpr int kLastPickerYear = 9999;
// A real date of the (Gregorian) calendar inside the pickers' years, with a real time of day.
bool isPickerDate(const DateTime& date);

struct FontSpec {
    std::wstring face;
    int height = 0;  // layout pixels; negative means character height as on the device
    int weight = 400;
    friend bool operator==(const FontSpec&, const FontSpec&) = default;
};

// What an open drop-down list keeps shown while the user types into it: the indices of the
// items the typed text matches, in list order.
using ItemFilter = std::function<std::vector<int>(std::wstring_view typed)>;

// Everything the program can know about one control of an open dialog. Backends draw from it;
// the screens change it only through Dialog.
struct Control {
    int id = 0;
    ControlKind kind = ControlKind::Static;
    unsigned styles = 0;
    std::wstring text;
    ItemList items;      // drop-down lists, list boxes and tabs
    int selection = -1;  // -1: none
    bool checked = false;
    bool visible = true;
    bool enabled = true;
    bool pressed = false;  // image buttons: drawn in the pressed state
    Rect rect;
    Rect templateRect;  // where the template placed it: layouts restore its size from here
    FontSpec font;
    DateTime date;
    int spinPosition = 0;
    int spinLower = 0;
    int spinUpper = 100;
    int buddy = 0;   // spinner: the edit box it is attached to
    int bitmap = 0;  // Picture and ImageButton: the bitmap shown
    int group = 0;   // radio buttons of one group share a number
    // What a screen reader calls the control; empty: the backend takes the label beside it or
    // the control's own text.
    std::wstring accessibleName;
    std::wstring toolTip;  // shown while the pointer rests on the control; empty: none
    // What a right click on the control offers; its items are commands to the dialog.
    std::span<const resources::MenuItemTemplate> contextMenu;
    // Drop-down lists: typing into the open list filters it by this; empty: the backend's own
    // type-ahead.
    ItemFilter itemFilter;
};

}  // namespace tallimer::platform
