#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/category_id.h"
#include "query/unit_aliases.h"

namespace tallimer {

// One unit a name of the alias table stands for.
struct AliasReading {
    CategoryId category = kNoCategory;
    int index = -1;
    UnitVariant variant = UnitVariant::neutral;
    bool secondary = false;  // a second reading ("l" in Volume), below the plain one
};

// Appends the units the alias table gives for a typed name (blanks already collapsed to one);
// folded is foldCase(typed). A symbol whose case matters matches only as written, and when one
// does, names that match only by ignoring case are not taken as well: "kN" is kilonewtons,
// never knots.
void findAliases(std::string_view typed, std::string_view folded, std::vector<AliasReading>& out);

// The symbol mixed results name a unit by ("ft"), or empty when it has none.
std::string_view unitSymbol(CategoryId category, int index);

// Whether a built-in unit is the US or the British one of a pair (neutral for any other).
UnitVariant unitVariant(CategoryId category, int index);

// The unit the listed ambiguities give a name in a category, -1 for none (the answer lists
// the candidates), or -2 when the name is not listed.
int listedDefault(std::string_view alias, CategoryId category);

// ASCII letters to lower case; other bytes stay.
std::string foldCase(std::string_view text);

struct AliasName {
    std::string_view name;
    AliasReading reading;
};
// Every name of the alias table, in no particular order.
std::vector<AliasName> allAliasNames();

}  // namespace tallimer
