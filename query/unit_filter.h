#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/category_id.h"

namespace tallimer {

// The filter of an open list: which entries stay shown while the user types. An entry stays
// when every typed word begins one of its name's words, ignoring ASCII case ("pints us" keeps
// "Pints (US)", "fahr" keeps "Degrees Fahrenheit"); words are runs of letters, digits and
// non-ASCII characters. A text without words ("", "((") keeps every entry. Indices in list order;
// names and the typed text are UTF-8.
std::vector<int> namesMatchingFilter(std::span<const std::string> names, std::string_view typed);

// The same for the unit list of a category, which also keeps the units the whole typed text is
// a symbol or another name of: the alias table's for the built-in categories ("°F", "gal"),
// the ISO codes, symbols and common names for Currency ("usd", "€"). unitNames are the list's
// entries in order, the unit index of a built-in category being its position. A symbol without
// words ("'", "\"") keeps only the units it names.
std::vector<int> unitsMatchingFilter(CategoryId category, std::span<const std::string> unitNames,
                                     std::string_view typed);

}  // namespace tallimer
