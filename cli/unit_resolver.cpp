/*
 * Turns two typed names into one category and a pair of unit indices, or into an error text that
 * lists what the names could have meant. resolveUnits matches both names in each category it may
 * look at, keeps the categories where both settle on one unit, and prefers those with more exact
 * matches. Ordinary categories go through matchUnitName, categories with target names through
 * matchPairedUnits. If no category qualifies, describeFailure reads the same match records again
 * to find which name to blame.
 */
#include "cli/unit_resolver.h"

#include "cli/paired_units.h"
#include "cli/quoted_name.h"

namespace tallimer {

NameMatch matchUnitName(std::span<const std::string> names, std::string_view typed) {
    NameMatch match;
    if (typed.empty()) {
        return match;  // an empty name would be a prefix of every unit
    }
    // The exact pass runs over the whole list before any prefix is tried, so a full name wins even
    // when longer names begin with it. If two names differ only in case, the first one is taken.
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (equalsIgnoringCase(names[i], typed)) {
            match.kind = NameMatch::Kind::exact;
            match.indices = {static_cast<int>(i)};
            return match;
        }
    }
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (startsWithIgnoringCase(names[i], typed)) {
            match.indices.push_back(static_cast<int>(i));
        }
    }
    // With no hit, kind stays none and indices stay empty; describeFailure relies on that to tell
    // an unknown name from an ambiguous one.
    if (match.indices.size() == 1) {
        match.kind = NameMatch::Kind::prefix;
    } else if (match.indices.size() > 1) {
        match.kind = NameMatch::Kind::ambiguous;
    }
    return match;
}

namespace {

// How FROM and TO matched within one category. The pointer refers to an element of the caller's
// directory, which must outlive this record.
struct CategoryMatch {
    const DirectoryCategory* category = nullptr;
    NameMatch from;
    NameMatch to;

    bool isViable() const { return from.isUnique() && to.isUnique(); }
    // Ranks viable categories from 0 (both names are prefixes) to 2 (both exact).
    int exactCount() const {
        return (from.kind == NameMatch::Kind::exact) + (to.kind == NameMatch::Kind::exact);
    }
};

void listCandidates(std::string& out, const DirectoryCategory& category, const NameMatch& match) {
    for (int index : match.indices) {
        out += "  " + category.unitNames[static_cast<std::size_t>(index)] + " (" + category.name +
               ")\n";
    }
}

// Every unit a name could mean, across the categories looked at.
void listAllCandidates(std::string& out, const std::vector<CategoryMatch>& matches, bool ofFrom) {
    for (const CategoryMatch& match : matches) {
        listCandidates(out, *match.category, ofFrom ? match.from : match.to);
    }
}

// A name counts as known if at least one category has a match for it, unique or not.
bool hasCandidates(const std::vector<CategoryMatch>& matches, bool ofFrom) {
    for (const CategoryMatch& match : matches) {
        if (!(ofFrom ? match.from : match.to).indices.empty()) {
            return true;
        }
    }
    return false;
}

// Expects that no entry of matches is viable; the final message below is only right under that
// condition.
std::string describeFailure(const std::vector<CategoryMatch>& matches,
                            const DirectoryCategory* onlyCategory, std::string_view from,
                            std::string_view to) {
    const std::string scope = onlyCategory ? " in " + onlyCategory->name : std::string();
    std::string out;
    const bool fromKnown = hasCandidates(matches, true);
    const bool toKnown = hasCandidates(matches, false);
    // Both names are checked before returning, so two unknown names give two lines in one run.
    if (!fromKnown) {
        out += "tlm: unknown unit " + quoted(from) + scope + "\n";
    }
    if (!toKnown) {
        out += "tlm: unknown unit " + quoted(to) + scope + "\n";
    }
    if (!fromKnown || !toKnown) {
        return out;
    }

    // Both names mean something. Either they meet in some category but one of them is
    // ambiguous there, or they never meet.
    // Blame a name where the other one is settled first; only where both are ambiguous in
    // every category they share, list both.
    for (const bool otherMustBeUnique : {true, false}) {
        // For example, if FROM fits several Length units and TO fits exactly one, the first round
        // lists only the FROM candidates from Length. The second round is reached only if the
        // first wrote nothing.
        for (const bool ofFrom : {true, false}) {
            // Equal names have the same candidates, so in the second round the TO list would
            // repeat the FROM list.
            if (!ofFrom && !out.empty() && equalsIgnoringCase(from, to)) {
                break;  // the same name, already listed
            }
            std::string candidates;
            for (const CategoryMatch& match : matches) {
                const NameMatch& mine = ofFrom ? match.from : match.to;
                const NameMatch& other = ofFrom ? match.to : match.from;
                const bool otherFits =
                    otherMustBeUnique ? other.isUnique() : !other.indices.empty();
                if (mine.kind == NameMatch::Kind::ambiguous && otherFits) {
                    listCandidates(candidates, *match.category, mine);
                }
            }
            if (!candidates.empty()) {
                out += "tlm: ambiguous unit " + quoted(ofFrom ? from : to) + scope +
                       "; it could be:\n" + candidates;
            }
        }
        if (!out.empty()) {
            return out;
        }
    }
    // Here no category has candidates for both names: if one had, either both would be unique and
    // the category viable, or an ambiguous one would have been reported above. "Miles" with
    // "Acres" ends here, each name known but in different categories.
    out += "tlm: " + quoted(from) + " and " + quoted(to) + " are not units of one category\n";
    out += "candidates for " + quoted(from) + ":\n";
    listAllCandidates(out, matches, true);
    out += "candidates for " + quoted(to) + ":\n";
    listAllCandidates(out, matches, false);
    return out;
}

}  // namespace

UnitResolution resolveUnits(const UnitDirectory& directory, const DirectoryCategory* onlyCategory,
                            std::string_view from, std::string_view to) {
    std::vector<CategoryMatch> matches;
    for (const DirectoryCategory& category : directory.categories) {
        if (onlyCategory != nullptr && category.id != onlyCategory->id) {
            continue;
        }
        if (!category.targetNames.empty()) {
            // Custom: FROM and TO must be the two units of one entry.
            const PairedMatch pair = matchPairedUnits(category, from, to);
            // Without a chosen category, a pair that is not unique just drops this category and
            // the search goes on. With one chosen, there is nowhere else to look, so the pair's
            // own error is returned at once.
            if (pair.isUnique()) {
                matches.push_back({&category, pair.fromMatch(), pair.toMatch()});
            } else if (onlyCategory != nullptr) {
                UnitResolution failed;
                failed.error = describePairedFailure(category, pair, from, to);
                return failed;
            }
            continue;
        }
        matches.push_back({&category, matchUnitName(category.unitNames, from),
                           matchUnitName(category.unitNames, to)});
    }

    // Starting at -1 lets a category with no exact match still become the best. A higher count
    // discards what was collected, an equal one joins it: counts of 1, 2 and 2 leave the last two
    // categories. One exact name therefore also beats none.
    int bestExact = -1;
    // These point into matches, which must not grow or be reordered from here on.
    std::vector<const CategoryMatch*> best;
    for (const CategoryMatch& match : matches) {
        if (!match.isViable()) {
            continue;
        }
        if (match.exactCount() > bestExact) {
            bestExact = match.exactCount();
            best.clear();
        }
        if (match.exactCount() == bestExact) {
            best.push_back(&match);
        }
    }

    UnitResolution resolution;
    if (best.size() == 1) {
        resolution.ok = true;
        resolution.category = best.front()->category->id;
        // A viable match has a unique result on both sides, so the first index is the only one.
        resolution.sourceIndex = best.front()->from.indices.front();
        resolution.targetIndex = best.front()->to.indices.front();
        return resolution;
    }
    // Equally good categories are not decided by their order in the directory; the user sees the
    // pair each one would use and picks with -c.
    if (best.size() > 1) {
        resolution.error = "tlm: " + quoted(from) + " and " + quoted(to) +
                           " fit more than one category; choose one with -c:\n";
        for (const CategoryMatch* match : best) {
            const DirectoryCategory& category = *match->category;
            resolution.error +=
                "  " + category.unitNames[static_cast<std::size_t>(match->from.indices.front())] +
                " -> " + category.unitNames[static_cast<std::size_t>(match->to.indices.front())] +
                " (" + category.name + ")\n";
        }
        return resolution;
    }
    resolution.error = describeFailure(matches, onlyCategory, from, to);
    return resolution;
}

}  // namespace tallimer
