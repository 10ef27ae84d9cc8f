/*
 * Finds the one unit that a name typed without a target stands for. Each category in scope is
 * matched on its own and its hits go into an exact or a partial pile; the partial pile counts only
 * when the exact one is empty. The result is either a pointer into the caller's directory, which
 * must outlive it, or a finished message.
 */
#include "cli/source_unit.h"

#include <vector>

#include "cli/quoted_name.h"
#include "cli/unit_resolver.h"

namespace tallimer {
namespace {

struct Candidate {
    const DirectoryCategory* category;
    NameMatch match;
};

}  // namespace

SourceUnit resolveSourceUnit(const UnitDirectory& directory, const DirectoryCategory* onlyCategory,
                             std::string_view from) {
    std::vector<Candidate> exact;
    std::vector<Candidate> partial;
    for (const DirectoryCategory& category : directory.categories) {
        if (onlyCategory != nullptr && category.id != onlyCategory->id) {
            continue;
        }
        NameMatch match = matchUnitName(category.unitNames, from);
        if (match.kind == NameMatch::Kind::exact) {
            exact.push_back({&category, std::move(match)});
        } else if (!match.indices.empty()) {
            partial.push_back({&category, std::move(match)});
        }
    }

    SourceUnit unit;
    const std::vector<Candidate>& best = exact.empty() ? partial : exact;
    // Both tests are needed: the name may fit units of two categories, or several units within
    // one.
    if (best.size() == 1 && best.front().match.isUnique()) {
        unit.ok = true;
        unit.category = best.front().category;
        unit.index = best.front().match.indices.front();
        return unit;
    }
    const std::string scope = onlyCategory ? " in " + onlyCategory->name : std::string();
    if (best.empty()) {
        unit.error = "tlm: unknown unit " + quoted(from) + scope + "\n";
        return unit;
    }
    unit.error = "tlm: ambiguous unit " + quoted(from) + scope + "; it could be:\n";
    // Only the pile that was decided on is listed, so partial matches are not offered when the
    // ambiguity is between exact ones.
    for (const Candidate& candidate : best) {
        for (const int index : candidate.match.indices) {
            unit.error += "  " + candidate.category->unitNames[static_cast<std::size_t>(index)] +
                          " (" + candidate.category->name + ")\n";
        }
    }
    return unit;
}

}  // namespace tallimer
