/*
 * Converts one value into a row per unit or, for a category with target names, a row per
 * conversion that starts from the same source name. In the second case sourceIndex picks that name
 * unchecked, so it must lie within unitNames.
 */
#include "query/all_units.h"

namespace tallimer {

std::vector<AllUnitsRow> convertToAllUnits(const DirectoryCategory& category, int sourceIndex,
                                           double value, const ConversionData& data) {
    std::vector<AllUnitsRow> rows;
    const std::size_t units = category.unitNames.size();
    if (category.targetNames.empty()) {
        for (std::size_t target = 0; target < units; ++target) {
            const int index = static_cast<int>(target);
            rows.push_back(
                {category.unitNames[target], index,
                 ConversionEngine::convertValue(category.id, sourceIndex, index, value, data)});
        }
        return rows;
    }
    // Each Custom entry is a whole conversion of its own, chosen by its index.
    const std::string& source = category.unitNames[static_cast<std::size_t>(sourceIndex)];
    for (std::size_t entry = 0; entry < units && entry < category.targetNames.size(); ++entry) {
        // With sources "A", "B", "a" and sourceIndex 0, entries 0 and 2 give rows, each passing
        // its own index as both source and target.
        if (equalsIgnoringCase(category.unitNames[entry], source)) {
            const int index = static_cast<int>(entry);
            rows.push_back(
                {category.targetNames[entry], index,
                 ConversionEngine::convertValue(category.id, index, index, value, data)});
        }
    }
    return rows;
}

}  // namespace tallimer
