#include "query/builtin_names.h"

#include <algorithm>
#include <atomic>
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

// After this many look-ups the sorted index pays for itself (a search service, a batch); a
// single tlm call looks up a few names and is quicker without building it.
constexpr int kLookupsBeforeIndex = 64;

wchar_t lowerAscii(wchar_t c) {
    return c >= L'A' && c <= L'Z' ? static_cast<wchar_t>(c - L'A' + L'a') : c;
}

// Whether the catalogue name starts with folded, ignoring ASCII case (catalogue names are
// ASCII; a byte above 0x7f never matches one).
bool nameStartsWith(std::wstring_view name, std::string_view folded) {
    if (folded.size() > name.size()) {
        return false;
    }
    for (std::size_t i = 0; i < folded.size(); ++i) {
        if (lowerAscii(name[i]) != static_cast<wchar_t>(static_cast<unsigned char>(folded[i]))) {
            return false;
        }
    }
    return true;
}

// The same matches by walking the catalogue.
void matchByScan(std::string_view folded, std::vector<BuiltInMatch>& out) {
    for (CategoryId category = 0; category < kBuiltInCategoryCount; ++category) {
        const auto units = UnitCatalogue::units(category);
        const std::size_t first = out.size();
        bool exact = false;
        for (std::size_t i = 0; i < units.size() && !exact; ++i) {
            if (nameStartsWith(units[i].name, folded)) {
                exact = units[i].name.size() == folded.size();
                if (exact) {
                    out.resize(first);  // the exact name alone
                }
                out.push_back({category, static_cast<int>(i), exact});
            }
        }
    }
}

const std::vector<IndexedName>& indexedNames() {
    static const std::vector<IndexedName> names = [] {
        std::vector<IndexedName> all;
        for (CategoryId category = 0; category < kBuiltInCategoryCount; ++category) {
            const auto units = UnitCatalogue::units(category);
            for (std::size_t i = 0; i < units.size(); ++i) {
                all.push_back(
                    {foldCase(narrowAscii(units[i].name)), category, static_cast<int>(i)});
            }
        }
        std::sort(all.begin(), all.end(),
                  [](const IndexedName& a, const IndexedName& b) { return a.folded < b.folded; });
        return all;
    }();
    return names;
}

}  // namespace

void matchBuiltInNames(std::string_view folded, std::vector<BuiltInMatch>& out) {
    if (folded.empty()) {
        return;  // an empty name would be the start of every unit
    }
    static std::atomic<int> lookups{0};
    if (lookups.fetch_add(1, std::memory_order_relaxed) < kLookupsBeforeIndex) {
        matchByScan(folded, out);
        return;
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
