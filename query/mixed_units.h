#pragma once

#include <span>
#include <string>
#include <vector>

#include "core/category_id.h"
#include "core/conversion_data.h"

namespace tallimer {

// Mixed units (5 ft 3 in, 11 st 4 lb) apply where every unit is a multiple of one base unit and
// people mix them: Length, Weight, Fluids and Volume.
bool isMixableCategory(CategoryId category);

// Orders units largest first (feet before inches).
void sortLargestFirst(CategoryId category, std::vector<int>& units);

// Whether units, largest first, go together as a mixed result when written side by side
// after "to" (to ft in): each is a whole number of the next (ft in, lb oz, st lb, m cm, but
// not km ft). Otherwise they are separate targets.
bool goTogether(CategoryId category, std::span<const int> units);

// The value in units of the first source unit plus the other parts (5 ft + 3 in = 5.25 ft).
double mixedSourceValue(CategoryId category, std::span<const int> units,
                        std::span<const double> values);

// The value, given in the source unit, split over units (largest first): whole numbers of all
// but the last, which carries the rest at `decimals` places and never reaches a whole one of
// the unit before it ("5 ft 10.87 in", never "5 ft 12.00 in"). Units whose count is 0 are left
// out, except the last. Empty when the value is too large to split (or not finite).
std::string formatMixedUnits(CategoryId category, int sourceIndex, double value,
                             std::span<const int> units, int decimals, bool useCommas,
                             const ConversionData& data);

// How mixed results name a unit: its symbol (ft), else its catalogue name.
std::string mixedUnitName(CategoryId category, int index);

}  // namespace tallimer
