/*
 * Resolves a typed name against a list in two passes, so an exact name wins even where it also
 * starts longer ones.
 */
#include "query/name_match.h"

#include "query/unit_directory.h"

namespace tallimer {

NameMatch matchUnitName(std::span<const std::string> names, std::string_view typed) {
    NameMatch match;
    if (typed.empty()) {
        return match;  // an empty name would be a prefix of every unit
    }
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (equalsIgnoringCase(names[i], typed)) {
            match.kind = NameMatch::Kind::exact;
            match.indices = {static_cast<int>(i)};
            return match;
        }
    }
    // Reached only without an exact match: against Miles and Millimeters, "mil" collects both and
    // is ambiguous, while "mile" leaves one index.
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (startsWithIgnoringCase(names[i], typed)) {
            match.indices.push_back(static_cast<int>(i));
        }
    }
    if (match.indices.size() == 1) {
        match.kind = NameMatch::Kind::prefix;
    } else if (match.indices.size() > 1) {
        match.kind = NameMatch::Kind::ambiguous;
    }
    return match;
}

}  // namespace tallimer
