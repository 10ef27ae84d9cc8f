/*
 * Unpacks the packed alias table into rows on the first call and gives callers spans over data
 * that lives as long as the program.
 */
#include "query/unit_aliases.h"

#include <vector>

#include "query/unit_alias_table.h"

namespace tallimer {

std::span<const UnitAliasRow> unitAliasRows() {
    using namespace alias_table;
    // Built once, even with concurrent first calls, and unchanged afterwards, so returned spans
    // stay valid.
    static const std::vector<UnitAliasRow> rows = [] {
        std::vector<UnitAliasRow> unpacked;
        unpacked.reserve(kPackedAliasRows.size());
        for (const PackedAliasRow& row : kPackedAliasRows) {
            unpacked.push_back({row.category, row.index, row.variant,
                                packedText(row.symbolAt, row.symbolLength),
                                packedText(row.aliasesAt, row.aliasesLength)});
        }
        return unpacked;
    }();
    return rows;
}

std::span<const ListedAmbiguity> listedAmbiguities() {
    return alias_table::kListedAmbiguities;
}

}  // namespace tallimer
