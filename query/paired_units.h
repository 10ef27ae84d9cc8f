#pragma once

#include <string_view>
#include <vector>

#include "query/name_match.h"
#include "query/query_refusal.h"
#include "query/unit_directory.h"

namespace tallimer {

// Name matching for a category whose target follows the source (Custom): FROM must name the
// source unit and TO the destination unit of one entry. Names match as elsewhere: exactly (any
// case), or as the start of the name; entries where more names match exactly win.
struct PairedMatch {
    std::vector<int> entries;  // the best entries
    bool fromExact = false;    // how the best entries match
    bool toExact = false;
    std::vector<int> fromEntries;  // every entry whose source unit FROM matches

    bool isUnique() const { return entries.size() == 1; }
    NameMatch fromMatch() const;
    NameMatch toMatch() const;
};

PairedMatch matchPairedUnits(const DirectoryCategory& category, std::string_view from,
                             std::string_view to);

// Says why no single entry fits.
void describePairedFailure(const DirectoryCategory& category, const PairedMatch& match,
                           std::string_view from, std::string_view to, QueryRefusal& refusal);

}  // namespace tallimer
