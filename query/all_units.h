#pragma once

#include <string>
#include <vector>

#include "core/conversion_data.h"
#include "core/conversion_engine.h"
#include "query/unit_directory.h"

namespace tallimer {

// One line of tlm --all: a unit and the value converted into it.
struct AllUnitsRow {
    std::string unit;
    int index = -1;  // the unit's index; Custom: the conversion's entry
    ConversionOutput result;
};

// The value in every unit of the source unit's category, in converter order. Custom has no
// shared units: there each conversion whose source unit is the given one makes a row, named
// by its destination unit.
std::vector<AllUnitsRow> convertToAllUnits(const DirectoryCategory& category, int sourceIndex,
                                           double value, const ConversionData& data);

}  // namespace tallimer
