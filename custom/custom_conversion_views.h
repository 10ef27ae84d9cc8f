#pragma once

#include <span>
#include <vector>

#include "core/conversion_data.h"
#include "custom/custom_table.h"

namespace tallimer {

// The entries of a custom table in the shape the conversion engine reads, one per entry in
// picker order. Refers to the table's comments: rebuild it after the table changes, and keep
// the table alive while the views are used.
class CustomConversionSource {
  public:
    CustomConversionSource() = default;
    explicit CustomConversionSource(const CustomTable& table) { refresh(table); }

    void refresh(const CustomTable& table);
    std::span<const CustomConversionView> views() const { return views_; }

  private:
    std::vector<CustomConversionView> views_;
};

}  // namespace tallimer
