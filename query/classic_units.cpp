#include "query/classic_units.h"

#include <vector>

#include "query/alias_index.h"
#include "query/builtin_names.h"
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

// matchUnitName in every category at once: the built-in names from their index, the user's
// (Custom, Currency) one by one.
class NameMatches {
  public:
    explicit NameMatches(std::string_view typed) : typed_(typed) {
        matchBuiltInNames(foldCase(typed), builtIn_);
    }

    NameMatch in(const DirectoryCategory& category) const {
        if (!isBuiltInCategory(category.id)) {
            return matchUnitName(category.unitNames, typed_);
        }
        NameMatch match;
        for (const BuiltInMatch& found : builtIn_) {
            if (found.category == category.id) {
                match.indices.push_back(found.index);
                match.kind = found.exact ? NameMatch::Kind::exact : NameMatch::Kind::prefix;
            }
        }
        if (match.indices.size() > 1) {
            match.kind = NameMatch::Kind::ambiguous;
        }
        return match;
    }

  private:
    std::string_view typed_;
    std::vector<BuiltInMatch> builtIn_;
};

}  // namespace

ClassicUnits resolveClassicUnits(const UnitDirectory& directory,
                                 const DirectoryCategory* onlyCategory, std::string_view from,
                                 std::string_view to) {
    std::vector<CategoryMatch> matches;
    const NameMatches fromMatches(from);
    const NameMatches toMatches(to);
    for (const DirectoryCategory& category : directory.categories) {
        if (!inScope(category, onlyCategory)) {
            continue;
        }
        if (!category.targetNames.empty()) {
            // Custom: FROM and TO must be the two units of one entry.
            const PairedMatch pair = matchPairedUnits(category, from, to);
            if (pair.isUnique()) {
                matches.push_back({&category, pair.fromMatch(), pair.toMatch()});
            }
            continue;
        }
        matches.push_back({&category, fromMatches.in(category), toMatches.in(category)});
    }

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
    const NameMatches matches(from);
    for (const DirectoryCategory& category : directory.categories) {
        if (!inScope(category, onlyCategory)) {
            continue;
        }
        NameMatch match = matches.in(category);
        if (match.kind == NameMatch::Kind::exact) {
            exact.push_back({&category, std::move(match)});
        } else if (!match.indices.empty()) {
            partial.push_back({&category, std::move(match)});
        }
    }
    ClassicSource source;
    const std::vector<Candidate>& best = exact.empty() ? partial : exact;
    if (best.size() == 1 && best.front().match.isUnique()) {
        source.ok = true;
        source.category = best.front().category;
        source.index = best.front().match.indices.front();
    }
    return source;
}

}  // namespace tallimer
