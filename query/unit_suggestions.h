#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "query/query_refusal.h"
#include "query/unit_directory.h"

namespace tallimer {

// The units whose names (catalogue names, aliases, currency and custom names) come nearest a
// typed name that names none: a letter missing, added, changed or two swapped, a plural
// missing. Only close names count (one edit, two from eight letters on); the
// nearest win, at most three. Units of the preferred categories (where the rest of the query
// reads) go first when there are any. onlyCategory limits the search (kNoCategory: all).
std::vector<UnitCandidate> suggestUnits(std::string_view typed, const UnitDirectory& directory,
                                        CategoryId onlyCategory,
                                        std::span<const CategoryId> preferred);

// The refusal's headline for an unknown name: unknown unit "kilometrs"; did you mean
// "Kilometers" (Length)?
std::string unknownUnitMessage(std::string_view typed, std::string_view scope,
                               std::span<const UnitCandidate> suggestions);

}  // namespace tallimer
