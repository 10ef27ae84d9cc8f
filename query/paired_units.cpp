/*
 * Finds the entries of a category whose source name fits FROM and whose target name, at the same
 * index, fits TO. Both sides are scored, and the entries with the highest sum are kept, so several
 * can tie. Entries that fit on the source side alone are remembered too, which lets the failure
 * text tell an unknown source from one that has no such target.
 */
#include "query/paired_units.h"

#include "query/display_text.h"

namespace tallimer {
namespace {

// 2 exact, 1 the start of the name, 0 no match.
int matchScore(std::string_view name, std::string_view typed) {
    if (typed.empty()) {
        return 0;
    }
    if (equalsIgnoringCase(name, typed)) {
        return 2;
    }
    return startsWithIgnoringCase(name, typed) ? 1 : 0;
}

void listEntries(const DirectoryCategory& category, const std::vector<int>& entries,
                 QueryRefusal& refusal) {
    for (int index : entries) {
        const auto i = static_cast<std::size_t>(index);
        refusal.list("  " + escapeControls(category.unitNames[i]) + " -> " +
                     escapeControls(category.targetNames[i]));
        refusal.candidates.push_back(
            {category.unitNames[i], category.name, category.targetNames[i]});
    }
}

}  // namespace

// The kind is exact or prefix even with no entry or several, so it means something only once
// isUnique() holds.
NameMatch PairedMatch::fromMatch() const {
    NameMatch match;
    match.kind = fromExact ? NameMatch::Kind::exact : NameMatch::Kind::prefix;
    match.indices = entries;
    return match;
}

NameMatch PairedMatch::toMatch() const {
    NameMatch match;
    match.kind = toExact ? NameMatch::Kind::exact : NameMatch::Kind::prefix;
    match.indices = entries;
    return match;
}

PairedMatch matchPairedUnits(const DirectoryCategory& category, std::string_view from,
                             std::string_view to) {
    PairedMatch match;
    int bestScore = 0;
    // Names pair by index, so the loop stops at the shorter list; listEntries() indexes both lists
    // and relies on that.
    const std::size_t count = std::min(category.unitNames.size(), category.targetNames.size());
    for (std::size_t i = 0; i < count; ++i) {
        const int fromScore = matchScore(category.unitNames[i], from);
        if (fromScore == 0) {
            continue;
        }
        // Recorded before TO is tried, so that a refusal can list what a known source does convert
        // to.
        match.fromEntries.push_back(static_cast<int>(i));
        const int toScore = matchScore(category.targetNames[i], to);
        if (toScore == 0) {
            continue;
        }
        // Sums run from 2 to 4: an exact source with a prefix target makes 2 + 1 = 3 and drops
        // entries that made 1 + 1.
        const int score = fromScore + toScore;
        if (score > bestScore) {
            bestScore = score;
            match.entries.clear();
            match.fromExact = fromScore == 2;
            match.toExact = toScore == 2;
        }
        if (score == bestScore) {
            match.entries.push_back(static_cast<int>(i));
        }
    }
    return match;
}

void describePairedFailure(const DirectoryCategory& category, const PairedMatch& match,
                           std::string_view from, std::string_view to, QueryRefusal& refusal) {
    // The causes are tested from broad to narrow. The last branch takes whatever entries are left
    // as ambiguous, so call this only when isUnique() is false.
    const std::string scope = " in " + category.name;
    if (category.unitNames.empty()) {
        refusal.kind = RefusalKind::unknownUnit;
        refusal.say("there are no " + category.name + " conversions");
    } else if (match.fromEntries.empty()) {
        refusal.kind = RefusalKind::unknownUnit;
        refusal.say("unknown unit " + quotedName(from) + scope);
    } else if (match.entries.empty()) {
        refusal.kind = RefusalKind::noConversion;
        refusal.say(quotedName(from) + " does not convert to " + quotedName(to) + scope +
                    "; its conversions are:");
        listEntries(category, match.fromEntries, refusal);
    } else {
        refusal.kind = RefusalKind::ambiguousUnit;
        refusal.say(quotedName(from) + " to " + quotedName(to) + " fits more than one conversion" +
                    scope + ":");
        listEntries(category, match.entries, refusal);
    }
}

}  // namespace tallimer
