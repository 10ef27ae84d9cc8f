#pragma once

#include <string>
#include <vector>

#include "cli/unit_directory.h"
#include "core/conversion_data.h"
#include "core/conversion_engine.h"

namespace tallimer {

// One line of tlm --all: a unit and the value converted into it.
struct AllUnitsRow {
    std::string unit;
    ConversionOutput result;
};

// The value in every unit of the source unit's category, in converter order. Custom has no
// shared units: there each conversion whose source unit is the given one makes a row, named
// by its destination unit.
std::vector<AllUnitsRow> convertToAllUnits(const DirectoryCategory& category, int sourceIndex,
                                           double value, const ConversionData& data);

}  // namespace tallimer
