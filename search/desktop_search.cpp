/*
 * Turns answers of the query engine into results for the desktop. Both entry points refresh the
 * data, ask the engine and apply the same conditions; results() lists the targets that have a
 * result, while result() recomputes the one its id names. No answer is kept between calls.
 */
#include "search/desktop_search.h"

#include "core/category_id.h"
#include "query/display_text.h"
#include "search/result_id.h"
#include "storage/text_codec.h"

namespace tallimer {
namespace {

// "10 Kilometers = 6.21371 Miles (Length)"; for Currency with the date of the rates:
// "100 US Dollars = 91.40768 Euro (Currency, rates updated Jan 02 2024)".
std::string descriptionOf(const QueryAnswer& answer, const QueryTarget& target,
                          std::wstring_view ratesUpdated) {
    std::string about = answer.categoryName;
    if (answer.category == category::kCurrency && !ratesUpdated.empty()) {
        about += ", rates updated " + encodeText(ratesUpdated);
    }
    return answer.sourceText() + " = " + answer.resultWithUnit(target) + " (" + about + ")";
}

// The caller must have checked that target is a valid index with a result.
SearchResult resultOf(const QueryAnswer& answer, std::size_t target, std::string_view query,
                      std::wstring_view ratesUpdated) {
    const QueryTarget& found = answer.targets[target];
    SearchResult result;
    // The id carries the query unescaped, since result() has to parse and ask it again.
    result.id = formatResultId({std::string(query), static_cast<int>(target)});
    // Names come from the user's files: nothing in them may reach the desktop as a control.
    result.name = escapeControls(answer.resultWithUnit(found));
    result.description = escapeControls(descriptionOf(answer, found, ratesUpdated));
    result.copyText = escapeControls(found.resultText);
    return result;
}

bool answers(const QueryAnswer& answer) {
    return answer.ok() && !answer.everyUnit;
}

}  // namespace

std::vector<SearchResult> DesktopSearch::results(std::string_view query) {
    std::vector<SearchResult> found;
    if (query.empty()) {
        return found;
    }
    data_.refresh();
    const QueryAnswer answer = data_.engine().answerText(query, data_.settings());
    if (!answers(answer)) {
        return found;
    }
    // The limit counts targets, not results found. A target without a result is skipped but keeps
    // its number, so the index in an id still matches the query.
    for (std::size_t i = 0; i < answer.targets.size() && i < kMaxSearchResults; ++i) {
        if (answer.targets[i].hasResult) {
            found.push_back(resultOf(answer, i, query, data_.ratesUpdated()));
        }
    }
    return found;
}

std::optional<SearchResult> DesktopSearch::result(std::string_view id) {
    const std::optional<ResultId> parsed = parseResultId(id);
    if (!parsed || parsed->query.empty()) {
        return std::nullopt;
    }
    data_.refresh();
    const QueryAnswer answer = data_.engine().answerText(parsed->query, data_.settings());
    // A parsed target has at most three digits and no sign, so the cast cannot change it.
    const std::size_t target = static_cast<std::size_t>(parsed->target);
    // Accepts just what results() could have listed; the size check must come before the indexing.
    // An id stops matching when changed data no longer gives that target a result.
    if (!answers(answer) || target >= answer.targets.size() || target >= kMaxSearchResults ||
        !answer.targets[target].hasResult) {
        return std::nullopt;
    }
    return resultOf(answer, target, parsed->query, data_.ratesUpdated());
}

}  // namespace tallimer
