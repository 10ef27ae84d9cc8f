#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "search/search_data.h"

namespace tallimer {

// More results than a desktop shows for one provider; of a query asking for more targets only
// the first ones are answered.
inline constexpr std::size_t kMaxSearchResults = 10;

// The icon shown beside every result: the program's own, by its themed name.
inline constexpr std::string_view kResultIconName = "org.tallimer.Tallimer";

// One answer as the desktop shows it. Texts are UTF-8 without control characters.
struct SearchResult {
    std::string id;           // "0:10 km to mi" (result_id.h)
    std::string name;         // "6.21371 Miles"
    std::string description;  // "10 Kilometers = 6.21371 Miles (Length)"
    std::string copyText;     // what the copy action puts on the clipboard: "6.21371"
};

// The desktop's search over the query engine: a query gives one result per target it asks
// for, in the order asked; text that is no conversion gives none. A query without a target
// ("10 km") gives none either: the desktop has no room for every unit of a category.
class DesktopSearch {
  public:
    explicit DesktopSearch(SearchData& data) : data_(data) {}

    // query as queryFromTerms or queryFromLine made it.
    std::vector<SearchResult> results(std::string_view query);
    // The result an id names; nothing when it names none (any longer).
    std::optional<SearchResult> result(std::string_view id);

  private:
    SearchData& data_;
};

}  // namespace tallimer
