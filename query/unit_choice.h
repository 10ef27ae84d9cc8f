#pragma once

#include <vector>

#include "query/query_refusal.h"
#include "query/query_shape.h"
#include "query/unit_readings.h"

namespace tallimer {

// The category a query reads in and the unit of each of its phrases there.
struct ChosenUnits {
    CategoryId category = kNoCategory;
    std::vector<int> source;                // one unit per source part
    std::vector<std::vector<int>> targets;  // per target group, one unit per phrase; Custom: the
                                            // entry of each conversion
};

struct UnitsChosen {
    bool ok = false;
    ChosenUnits units;
    QueryRefusal refusal;  // when !ok
};

// Picks the one category where every phrase names a unit, the best-read one where several
// do: each phrase scores by how it matched (exact name 0, alias 1, secondary reading 2, start
// of a name 3) and the lowest total wins; a tie is no answer. Within the category a name
// shared by a US and a British unit is the US one, unless british is set or another unit of
// the query is British. For Custom the source and each target must be the two units of one
// conversion. suggestNames: an unknown name's refusal lists the nearest names (a search of
// every name, so the desktop's search, which shows no refusals, goes without).
UnitsChosen chooseUnits(const QueryShape& shape, const UnitReader& reader, bool british,
                        bool suggestNames = true);

}  // namespace tallimer
