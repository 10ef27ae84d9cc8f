#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "app/converter/converter_state.h"

namespace tallimer::app {

// A typed query ("10 km to mi", as tlm and the desktop's search read it) as the converter's
// conversion: its category, source unit, first target and value; or why it gives none.
struct QueryConversion {
    std::optional<ConversionChoice> choice;
    std::wstring refusal;  // no choice: a line for the note box
};

// No conversion is typed in more: a longer query is refused unread, so the note never
// quotes pages of text handed over from outside.
inline constexpr std::size_t kMaxOpenedQueryBytes = 512;

// Reads the query over the converter's own units and data (the categories it offers, the
// loaded custom conversions and rates), with its grouping-commas setting for the value. Of
// several targets the first is taken, of mixed units the first (the value in it: "5 ft 3 in"
// opens at 5.25 Feet); without a target the category's last chosen target stays.
QueryConversion conversionForQuery(const ConverterState& state, std::string_view query);

}  // namespace tallimer::app
