#include "search/result_id.h"

#include "search/search_terms.h"

namespace tallimer {

std::string formatResultId(const ResultId& id) {
    return std::to_string(id.target) + ":" + id.query;
}

std::optional<ResultId> parseResultId(std::string_view text) {
    const std::size_t colon = text.find(':');
    // One to three digits: more than any query has results.
    if (colon == 0 || colon > 3 || colon == std::string_view::npos) {
        return std::nullopt;
    }
    int target = 0;
    for (const char digit : text.substr(0, colon)) {
        if (digit < '0' || digit > '9') {
            return std::nullopt;
        }
        target = target * 10 + (digit - '0');
    }
    // Read like any other query text, so an id cannot carry more than a typed query.
    return ResultId{queryFromLine(text.substr(colon + 1)), target};
}

}  // namespace tallimer
