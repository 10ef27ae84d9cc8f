#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tallimer {

// A result's id holds its query and which of the query's results it is ("1:1 mi to km, ft" is
// the Feet), so every call answers afresh from the id alone: nothing is remembered between
// calls, and a service started anew since the search began still knows every id.
struct ResultId {
    std::string query;
    int target = 0;
};

std::string formatResultId(const ResultId& id);

// Nothing when text is no id of ours (the desktop hands back what we gave, but any caller on
// the bus may send anything).
std::optional<ResultId> parseResultId(std::string_view text);

}  // namespace tallimer
