/*
 * Resolves typed unit names by trying them against each category in scope, then accepting a result
 * only if a single winner remains. Candidates are gathered first and ranked after, so the order of
 * categories does not decide between them. A tie or no match leaves the result at its defaults
 * with ok false.
 */
#include "query/classic_units.h"

#include <vector>

#include "query/name_match.h"
#include "query/paired_units.h"

namespace tallimer {
namespace {

struct CategoryMatch {
    const DirectoryCategory* category = nullptr;
    NameMatch from;
    NameMatch to;

    bool isViable() const { return from.isUnique() && to.isUnique(); }
    int exactCount() const {
        return (from.kind == NameMatch::Kind::exact) + (to.kind == NameMatch::Kind::exact);
    }
};

bool inScope(const DirectoryCategory& category, const DirectoryCategory* onlyCategory) {
    return onlyCategory == nullptr || category.id == onlyCategory->id;
}

}  // namespace

ClassicUnits resolveClassicUnits(const UnitDirectory& directory,
                                 const DirectoryCategory* onlyCategory, std::string_view from,
                                 std::string_view to) {
    std::vector<CategoryMatch> matches;
    for (const DirectoryCategory& category : directory.categories) {
        if (!inScope(category, onlyCategory)) {
            continue;
        }
        // With target names present the two names are matched as a pair, because matching each on
        // its own could join the source of one entry to the target of another.
        if (!category.targetNames.empty()) {
            // Custom: FROM and TO must be the two units of one entry.
            const PairedMatch pair = matchPairedUnits(category, from, to);
            if (pair.isUnique()) {
                matches.push_back({&category, pair.fromMatch(), pair.toMatch()});
            }
            continue;
        }
        matches.push_back({&category, matchUnitName(category.unitNames, from),
                           matchUnitName(category.unitNames, to)});
    }

    // Starts below the lowest possible count, 0, so that a first match made of two prefixes still
    // raises it.
    int bestExact = -1;
    std::vector<const CategoryMatch*> best;
    for (const CategoryMatch& match : matches) {
        if (!match.isViable()) {
            continue;
        }
        if (match.exactCount() > bestExact) {
            bestExact = match.exactCount();
            best.clear();
        }
        // Not an else: the match that has just raised bestExact must be stored too. With counts 1,
        // 2, 2 the first 2 clears the list, which then ends with two matches and gives no answer.
        if (match.exactCount() == bestExact) {
            best.push_back(&match);
        }
    }
    ClassicUnits units;
    if (best.size() == 1) {
        units.ok = true;
        units.category = best.front()->category->id;
        units.sourceIndex = best.front()->from.indices.front();
        units.targetIndex = best.front()->to.indices.front();
    }
    return units;
}

ClassicSource resolveClassicSource(const UnitDirectory& directory,
                                   const DirectoryCategory* onlyCategory, std::string_view from) {
    struct Candidate {
        const DirectoryCategory* category;
        NameMatch match;
    };
    std::vector<Candidate> exact;
    std::vector<Candidate> partial;
    for (const DirectoryCategory& category : directory.categories) {
        if (!inScope(category, onlyCategory)) {
            continue;
        }
        NameMatch match = matchUnitName(category.unitNames, from);
        if (match.kind == NameMatch::Kind::exact) {
            exact.push_back({&category, std::move(match)});
        } else if (!match.indices.empty()) {
            partial.push_back({&category, std::move(match)});
        }
    }
    ClassicSource source;
    // One exact hit in any category in scope hides all prefix hits. A prefix that fits several
    // units of a category still takes a place in partial, so it blocks a unique prefix in another
    // category.
    const std::vector<Candidate>& best = exact.empty() ? partial : exact;
    if (best.size() == 1 && best.front().match.isUnique()) {
        source.ok = true;
        source.category = best.front().category;
        source.index = best.front().match.indices.front();
    }
    return source;
}

}  // namespace tallimer
