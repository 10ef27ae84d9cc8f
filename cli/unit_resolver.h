#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "cli/unit_directory.h"

namespace tallimer {

// How a typed name matches a list of unit names: an exact name (any case) wins; otherwise
// the names it is a prefix of, which must be exactly one.
struct NameMatch {
    enum class Kind { none, exact, prefix, ambiguous };
    Kind kind = Kind::none;
    std::vector<int> indices;  // the one match, or every candidate when ambiguous

    bool isUnique() const { return kind == Kind::exact || kind == Kind::prefix; }
};

NameMatch matchUnitName(std::span<const std::string> names, std::string_view typed);

// FROM and TO resolved to one category and two unit indices, or a message for standard error
// (lines ending in "\n", naming the candidates with their categories).
struct UnitResolution {
    bool ok = false;
    CategoryId category = kNoCategory;
    int sourceIndex = -1;
    int targetIndex = -1;
    std::string error;
};

// With onlyCategory, both names are looked up in that category alone. Without it, both must
// resolve in one category: categories where both names are exact win over those where one or
// both only match as a prefix, and more than one such category is an ambiguity.
UnitResolution resolveUnits(const UnitDirectory& directory, const DirectoryCategory* onlyCategory,
                            std::string_view from, std::string_view to);

}  // namespace tallimer
