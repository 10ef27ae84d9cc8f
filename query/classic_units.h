#pragma once

#include <string_view>

#include "query/unit_directory.h"

namespace tallimer {

// The rules tlm has always read VALUE FROM TO and --all VALUE FROM by, tried before any query
// reading so that every command they answer keeps its answer: each name is an exact unit name
// (any case) or the start of exactly one, both in one category (or in onlyCategory).

// FROM and TO resolved to one category and two unit indices.
struct ClassicUnits {
    bool ok = false;
    CategoryId category = kNoCategory;
    int sourceIndex = -1;
    int targetIndex = -1;
};

// Both names must resolve in one category: categories where both are exact win over those
// where one or both only match as a prefix, and more than one such category is no answer.
// For Custom, FROM and TO must be the two units of one conversion.
ClassicUnits resolveClassicUnits(const UnitDirectory& directory,
                                 const DirectoryCategory* onlyCategory, std::string_view from,
                                 std::string_view to);

// FROM on its own: an exact name (any case) wins over the start of a name, and the name must
// settle on one unit of one category.
struct ClassicSource {
    bool ok = false;
    const DirectoryCategory* category = nullptr;
    int index = -1;
};

ClassicSource resolveClassicSource(const UnitDirectory& directory,
                                   const DirectoryCategory* onlyCategory, std::string_view from);

}  // namespace tallimer
