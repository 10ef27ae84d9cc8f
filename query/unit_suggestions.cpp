/*
 * Finds the unit names closest to a mistyped one and words the refusal that offers them.
 * suggestUnits feeds directory names, aliases and currency codes to one NearestUnits, which
 * measures each against the typed text and keeps those within the allowed number of edits. Its
 * best then picks the winners, which are turned back into names through the directory. The
 * directory must contain a Currency category, even if it has no units.
 */
#include "query/unit_suggestions.h"

#include <algorithm>
#include <string>
#include <tuple>

#include "query/alias_index.h"
#include "query/currency_codes.h"
#include "query/display_text.h"

namespace tallimer {
namespace {

constexpr std::size_t kMaxSuggestions = 3;

// How many edits a name of this length may be off and still be meant.
std::size_t allowedEdits(std::size_t length) {
    // One edit in a name of one or two letters would make it resemble a great many symbols, so
    // such names get no suggestions.
    if (length <= 2) {
        return 0;
    }
    // Lengths count bytes. "kilometrs" has nine and may be two edits off; it needs one, the
    // missing "e".
    return length <= 7 ? 1 : 2;
}

// Edits (insert, delete, change, swap two neighbours) from a to b, or limit + 1 when more.
std::size_t editDistance(std::string_view a, std::string_view b, std::size_t limit) {
    const std::size_t n = a.size();
    const std::size_t m = b.size();
    // Each edit changes the length by at most one, so the difference in length is the least number
    // of edits needed.
    if ((n > m ? n - m : m - n) > limit) {
        return limit + 1;
    }
    // Three rows of the distance table suffice: previous is the row above current, and before the
    // one above that, needed for swaps.
    std::vector<std::size_t> before(m + 1);
    std::vector<std::size_t> previous(m + 1);
    std::vector<std::size_t> current(m + 1);
    for (std::size_t j = 0; j <= m; ++j) {
        // Turning an empty text into the first j letters of b takes j inserts.
        previous[j] = j;
    }
    for (std::size_t i = 1; i <= n; ++i) {
        current[0] = i;
        std::size_t rowBest = current[0];
        for (std::size_t j = 1; j <= m; ++j) {
            const std::size_t change = a[i - 1] == b[j - 1] ? 0 : 1;
            std::size_t best =
                std::min({previous[j] + 1, current[j - 1] + 1, previous[j - 1] + change});
            // Two neighbours in reverse order cost one edit on top of the distance before both.
            // For "metre" and "meter" the last cell takes before[3] + 1 = 1, where two changes
            // would cost 2.
            if (i > 1 && j > 1 && a[i - 1] == b[j - 2] && a[i - 2] == b[j - 1]) {
                best = std::min(best, before[j - 2] + 1);
            }
            current[j] = best;
            rowBest = std::min(rowBest, best);
        }
        // Once a whole row is above limit the result cannot come back under it: later cells build
        // on this row, or by a swap on the row above, whose values plus one are above limit too.
        if (rowBest > limit) {
            return limit + 1;
        }
        // The rows move up by swapping buffers. current receives the oldest one, which the next
        // round overwrites in full.
        before.swap(previous);
        previous.swap(current);
    }
    // The last finished row was swapped into previous; for an empty a it is still the first row,
    // giving m.
    return previous[m];
}

struct Near {
    std::size_t distance;
    CategoryId category;
    int index;
};

class NearestUnits {
  public:
    NearestUnits(std::string_view typed, CategoryId onlyCategory)
        : typed_(foldCase(typed)),
          limit_(allowedEdits(typed_.size())),
          onlyCategory_(onlyCategory) {}

    void consider(std::string_view name, CategoryId category, int index) {
        if (onlyCategory_ != kNoCategory && category != onlyCategory_) {
            return;
        }
        // Both sides are folded, so a difference in case costs no edit.
        const std::size_t distance = editDistance(typed_, foldCase(name), limit_);
        if (distance <= limit_) {
            found_.push_back({distance, category, index});
        }
    }

    // The nearest, preferred categories first, each unit once.
    std::vector<Near> best(std::span<const CategoryId> preferred) {
        auto isPreferred = [&](const Near& near) {
            return std::find(preferred.begin(), preferred.end(), near.category) != preferred.end();
        };
        // One hit in a preferred category removes all others, even nearer ones: a preferred unit
        // two edits away wins over another one edit away.
        if (std::any_of(found_.begin(), found_.end(), isPreferred)) {
            std::erase_if(found_, [&](const Near& near) { return !isPreferred(near); });
        }
        std::sort(found_.begin(), found_.end(), [](const Near& a, const Near& b) {
            return std::tie(a.distance, a.category, a.index) <
                   std::tie(b.distance, b.category, b.index);
        });
        std::vector<Near> nearest;
        for (const Near& near : found_) {
            // The list is sorted by distance, so the first entry that is farther than the front
            // ends the search. Only ties for the nearest place are offered.
            if (near.distance != found_.front().distance || nearest.size() == kMaxSuggestions) {
                break;
            }
            // A unit may have been found by its name and again by an alias, or by several aliases.
            const bool seen = std::any_of(nearest.begin(), nearest.end(), [&](const Near& n) {
                return n.category == near.category && n.index == near.index;
            });
            if (!seen) {
                nearest.push_back(near);
            }
        }
        return nearest;
    }

    bool hopeless() const { return limit_ == 0; }

  private:
    // Must stay declared before limit_, which is computed from it; members are initialised in
    // declaration order.
    std::string typed_;
    std::size_t limit_;
    CategoryId onlyCategory_;
    std::vector<Near> found_;
};

}  // namespace

std::vector<UnitCandidate> suggestUnits(std::string_view typed, const UnitDirectory& directory,
                                        CategoryId onlyCategory,
                                        std::span<const CategoryId> preferred) {
    NearestUnits nearest(typed, onlyCategory);
    std::vector<UnitCandidate> suggestions;
    // Without an allowed edit only an identical name could match, so the scan of all names is
    // skipped.
    if (nearest.hopeless()) {
        return suggestions;
    }
    for (const DirectoryCategory& category : directory.categories) {
        for (std::size_t i = 0; i < category.unitNames.size(); ++i) {
            nearest.consider(category.unitNames[i], category.id, static_cast<int>(i));
        }
    }
    for (const AliasName& alias : allAliasNames()) {
        nearest.consider(alias.name, alias.reading.category, alias.reading.index);
    }
    const std::vector<std::string>& currencies = directory.category(category::kCurrency)->unitNames;
    for (std::size_t i = 0; i < currencies.size(); ++i) {
        // A code is measured as a name of its own, so "uds" finds "usd" by one swap.
        nearest.consider(currencyCodeOfName(currencies[i]), category::kCurrency,
                         static_cast<int>(i));
    }
    for (const Near& near : nearest.best(preferred)) {
        const DirectoryCategory& category = *directory.category(near.category);
        // An alias or code hit carries only a category and an index, so the full name is looked up
        // here. The order of unitNames must therefore agree with the alias table's indices.
        const std::string& name = category.unitNames[static_cast<std::size_t>(near.index)];
        const bool seen = std::any_of(suggestions.begin(), suggestions.end(), [&](const auto& s) {
            return s.unit == name && s.category == category.name;
        });
        if (!seen) {  // Custom names each conversion's source unit: a name may repeat
            suggestions.push_back({name, category.name, {}});
        }
    }
    return suggestions;
}

std::string unknownUnitMessage(std::string_view typed, std::string_view scope,
                               std::span<const UnitCandidate> suggestions) {
    // scope is appended as it comes, so it must bring its own leading space.
    std::string message = "unknown unit " + quotedName(typed) + std::string(scope);
    for (std::size_t i = 0; i < suggestions.size(); ++i) {
        // The last of several is joined with "or", the ones between with commas: three give A, B
        // or C.
        message += i == 0 ? "; did you mean " : i + 1 == suggestions.size() ? " or " : ", ";
        message += quotedName(suggestions[i].unit) + " (" + suggestions[i].category + ")";
    }
    if (!suggestions.empty()) {
        message += "?";
    }
    return message;
}

}  // namespace tallimer
