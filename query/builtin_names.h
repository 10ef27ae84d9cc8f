#pragma once

#include <string_view>
#include <vector>

#include "core/category_id.h"

namespace tallimer {

// A catalogue unit a typed name matches by the classic rules (name_match.h) in its category.
struct BuiltInMatch {
    CategoryId category = kNoCategory;
    int index = -1;
    bool exact = false;
};

// The built-in unit names matched the way matchUnitName matches them, in every category at
// once, from an index made on first use: per category, the exact name (any case) if there
// is one, else every name the typed text starts. Appends in category and catalogue order.
// folded is the typed text with its ASCII letters in lower case (foldCase).
void matchBuiltInNames(std::string_view folded, std::vector<BuiltInMatch>& out);

}  // namespace tallimer
