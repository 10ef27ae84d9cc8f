#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tallimer {

// How a typed name matches a list of unit names: an exact name (any case) wins; otherwise
// the names it is a prefix of, which must be exactly one.
struct NameMatch {
    enum class Kind { none, exact, prefix, ambiguous };
    Kind kind = Kind::none;
    std::vector<int> indices;  // the one match, or every candidate when ambiguous

    bool isUnique() const { return kind == Kind::exact || kind == Kind::prefix; }
};

NameMatch matchUnitName(std::span<const std::string> names, std::string_view typed);

}  // namespace tallimer
