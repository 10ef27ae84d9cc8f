#include "query/alias_index.h"

#include <algorithm>
#include <array>
#include <string>

namespace tallimer {
namespace {

struct AliasEntry {
    std::string key;
    AliasReading reading;
};

bool keyLess(const AliasEntry& a, const AliasEntry& b) {
    return a.key < b.key;
}

// The table's names split out and sorted once, on first use: one sorted list of symbols
// whose case matters and one of names that ignore it (keys in lower case).
struct AliasIndex {
    std::vector<AliasEntry> exactCase;
    std::vector<AliasEntry> anyCase;

    AliasIndex() {
        for (const UnitAliasRow& row : unitAliasRows()) {
            std::string_view rest = row.aliases;
            while (!rest.empty()) {
                const std::size_t bar = rest.find('|');
                std::string_view name = rest.substr(0, bar);
                rest = bar == std::string_view::npos ? std::string_view() : rest.substr(bar + 1);
                AliasReading reading{row.category, row.index, row.variant, false};
                if (name.starts_with('~')) {
                    reading.secondary = true;
                    name.remove_prefix(1);
                }
                if (name.starts_with('=')) {
                    name.remove_prefix(1);
                    exactCase.push_back({std::string(name), reading});
                } else {
                    anyCase.push_back({std::string(name), reading});
                }
            }
        }
        std::stable_sort(exactCase.begin(), exactCase.end(), keyLess);
        std::stable_sort(anyCase.begin(), anyCase.end(), keyLess);
    }
};

const AliasIndex& aliasIndex() {
    static const AliasIndex index;
    return index;
}

// Appends every entry whose key is key; true when there was one.
bool appendMatches(const std::vector<AliasEntry>& entries, std::string_view key,
                   std::vector<AliasReading>& out) {
    auto it = std::lower_bound(
        entries.begin(), entries.end(), key,
        [](const AliasEntry& entry, std::string_view wanted) { return entry.key < wanted; });
    bool found = false;
    for (; it != entries.end() && it->key == key; ++it) {
        out.push_back(it->reading);
        found = true;
    }
    return found;
}

}  // namespace

std::string foldCase(std::string_view text) {
    std::string folded(text);
    for (char& c : folded) {
        if (c >= 'A' && c <= 'Z') {
            c = static_cast<char>(c - 'A' + 'a');
        }
    }
    return folded;
}

void findAliases(std::string_view typed, std::string_view folded, std::vector<AliasReading>& out) {
    const AliasIndex& index = aliasIndex();
    const bool symbolFound = appendMatches(index.exactCase, typed, out);
    if (!symbolFound || folded == typed) {
        appendMatches(index.anyCase, folded, out);
    }
}

std::vector<AliasName> allAliasNames() {
    const AliasIndex& index = aliasIndex();
    std::vector<AliasName> names;
    names.reserve(index.exactCase.size() + index.anyCase.size());
    for (const auto* list : {&index.exactCase, &index.anyCase}) {
        for (const AliasEntry& entry : *list) {
            names.push_back({entry.key, entry.reading});
        }
    }
    return names;
}

namespace {

// The rows are in catalogue order: a category's rows start where the one before ends.
const UnitAliasRow* rowOf(CategoryId category, int index) {
    static const std::array<std::size_t, kBuiltInCategoryCount + 1> firstRows = [] {
        std::array<std::size_t, kBuiltInCategoryCount + 1> first{};
        const auto rows = unitAliasRows();
        for (std::size_t i = rows.size(); i-- > 0;) {
            first[static_cast<std::size_t>(rows[i].category)] = i;
        }
        first[kBuiltInCategoryCount] = rows.size();
        return first;
    }();
    if (!isBuiltInCategory(category) || index < 0) {
        return nullptr;
    }
    const std::size_t at = firstRows[static_cast<std::size_t>(category)] + static_cast<std::size_t>(index);
    const auto rows = unitAliasRows();
    return at < firstRows[static_cast<std::size_t>(category) + 1] && rows[at].index == index
               ? &rows[at]
               : nullptr;
}

}  // namespace

std::string_view unitSymbol(CategoryId category, int index) {
    const UnitAliasRow* row = rowOf(category, index);
    return row != nullptr ? row->symbol : std::string_view();
}

UnitVariant unitVariant(CategoryId category, int index) {
    const UnitAliasRow* row = rowOf(category, index);
    return row != nullptr ? row->variant : UnitVariant::neutral;
}

int listedDefault(std::string_view alias, CategoryId category) {
    for (const ListedAmbiguity& listed : listedAmbiguities()) {
        if (listed.alias == alias && listed.category == category) {
            return listed.defaultIndex;
        }
    }
    return -2;
}

}  // namespace tallimer
