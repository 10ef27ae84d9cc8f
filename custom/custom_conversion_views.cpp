/*
 * Rebuilds the list of factor and comment views from the table's entries, one view per entry in
 * table order.
 */
#include "custom/custom_conversion_views.h"

namespace tallimer {

void CustomConversionSource::refresh(const CustomTable& table) {
    views_.clear();
    views_.reserve(table.entries().size());
    for (const CustomEntry& entry : table.entries()) {
        views_.push_back(CustomConversionView{entry.factor, entry.comment});
    }
}

}  // namespace tallimer
