#include "query/builtin_names.h"

#include <algorithm>
#include <string>
#include <tuple>

#include "core/number_text.h"
#include "core/unit_catalogue.h"
#include "query/alias_index.h"

namespace tallimer {
namespace {

struct IndexedName {
    std::string folded;
    CategoryId category;
    int index;
};

const std::vector<IndexedName>& indexedNames() {
    static const std::vector<IndexedName> names = [] {
        std::vector<IndexedName> all;
        for (CategoryId category = 0; category < kBuiltInCategoryCount; ++category) {
            const auto units = UnitCatalogue::units(category);
            for (std::size_t i = 0; i < units.size(); ++i) {
                all.push_back({foldCase(narrowAscii(units[i].name)), category,
                               static_cast<int>(i)});
            }
        }
        std::sort(all.begin(), all.end(), [](const IndexedName& a, const IndexedName& b) {
            return a.folded < b.folded;
        });
        return all;
    }();
    return names;
}

}  // namespace

void matchBuiltInNames(std::string_view folded, std::vector<BuiltInMatch>& out) {
    if (folded.empty()) {
        return;  // an empty name would be the start of every unit
    }
    const std::vector<IndexedName>& names = indexedNames();
    auto it = std::lower_bound(
        names.begin(), names.end(), folded,
        [](const IndexedName& name, std::string_view key) { return name.folded < key; });
    std::vector<BuiltInMatch> found;
    for (; it != names.end() && it->folded.starts_with(folded); ++it) {
        found.push_back({it->category, it->index, it->folded.size() == folded.size()});
    }
    std::sort(found.begin(), found.end(), [](const BuiltInMatch& a, const BuiltInMatch& b) {
        return std::tie(a.category, a.index) < std::tie(b.category, b.index);
    });
    // Where a category has the exact name, that one alone.
    for (std::size_t i = 0; i < found.size();) {
        std::size_t end = i;
        const BuiltInMatch* exact = nullptr;
        for (; end < found.size() && found[end].category == found[i].category; ++end) {
            if (found[end].exact && exact == nullptr) {
                exact = &found[end];
            }
        }
        if (exact != nullptr) {
            out.push_back(*exact);
        } else {
            out.insert(out.end(), found.begin() + static_cast<std::ptrdiff_t>(i),
                       found.begin() + static_cast<std::ptrdiff_t>(end));
        }
        i = end;
    }
}

}  // namespace tallimer
