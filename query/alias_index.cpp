#include "query/alias_index.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>

#include "query/unit_alias_table.h"

namespace tallimer {
namespace {

using alias_table::kAliasText;
using alias_table::kListedAmbiguities;
using alias_table::kPackedAliasRows;
using alias_table::kUnitAliasRows;

// Calls visit(name, row, offset, reading, exactCase) for every name of the table, its marks
// taken off; offset is where the name starts in the row's aliases. While compiling only.
template <typename Visit>
constexpr void forEachTableName(Visit visit) {
    for (std::size_t row = 0; row < kUnitAliasRows.size(); ++row) {
        const UnitAliasRow& entry = kUnitAliasRows[row];
        std::size_t start = 0;
        while (start < entry.aliases.size()) {
            std::size_t end = entry.aliases.find('|', start);
            end = end == std::string_view::npos ? entry.aliases.size() : end;
            std::string_view name = entry.aliases.substr(start, end - start);
            std::size_t offset = start;
            AliasReading reading{entry.category, entry.index, entry.variant, false};
            if (name.starts_with('~')) {
                reading.secondary = true;
                name.remove_prefix(1);
                ++offset;
            }
            const bool exactCase = name.starts_with('=');
            if (exactCase) {
                name.remove_prefix(1);
                ++offset;
            }
            visit(name, row, offset, reading, exactCase);
            start = end + 1;
        }
    }
}

// A name of the table by where it stands in the packed text rather than by a pointer, so the
// sorted lists below are plain numbers the loader need not relocate at every start.
struct AliasKey {
    std::uint16_t at = 0;
    std::uint16_t length = 0;
    AliasReading reading;
    // The first eight bytes as one number, for sorting in few steps while compiling.
    std::uint64_t head = 0;

    constexpr std::string_view key() const {
        return std::string_view(kAliasText.data(), kAliasText.size()).substr(at, length);
    }
};

constexpr std::uint64_t headOf(std::string_view name) {
    std::uint64_t head = 0;
    for (std::size_t i = 0; i < 8; ++i) {
        head = (head << 8) | (i < name.size() ? static_cast<unsigned char>(name[i]) : 0u);
    }
    return head;
}

// By name (bytes compared unsigned, as string_view compares), then in catalogue order.
constexpr bool keyLess(const AliasKey& a, const AliasKey& b) {
    if (a.head != b.head) {
        return a.head < b.head;
    }
    if (a.key() != b.key()) {
        return a.key() < b.key();
    }
    return a.reading.category != b.reading.category ? a.reading.category < b.reading.category
                                                    : a.reading.index < b.reading.index;
}

template <bool ExactCase>
constexpr std::size_t keyCount() {
    std::size_t count = 0;
    forEachTableName([&count](std::string_view, std::size_t, std::size_t, AliasReading,
                              bool exactCase) { count += exactCase == ExactCase ? 1 : 0; });
    return count;
}

// The names sorted while compiling, so a lookup at run time costs a binary search and the
// first one nothing more. Symbols whose case matters in one list, the others (written in
// lower case) in the other; a name's units keep catalogue order.
template <bool ExactCase>
constexpr auto sortedKeys() {
    std::array<AliasKey, keyCount<ExactCase>()> keys{};
    std::size_t next = 0;
    forEachTableName([&](std::string_view name, std::size_t row, std::size_t offset,
                         AliasReading reading, bool exactCase) {
        if (exactCase == ExactCase) {
            const std::size_t at = kPackedAliasRows[row].aliasesAt + offset;
            keys[next++] = {static_cast<std::uint16_t>(at), static_cast<std::uint16_t>(name.size()),
                            reading, headOf(name)};
        }
    });
    std::sort(keys.begin(), keys.end(), keyLess);
    return keys;
}

constexpr auto kExactCaseKeys = sortedKeys<true>();
constexpr auto kAnyCaseKeys = sortedKeys<false>();

// Appends every reading whose key is key; true when there was one.
template <std::size_t Size>
bool appendMatches(const std::array<AliasKey, Size>& keys, std::string_view key,
                   std::vector<AliasReading>& out) {
    auto it = std::lower_bound(
        keys.begin(), keys.end(), key,
        [](const AliasKey& entry, std::string_view wanted) { return entry.key() < wanted; });
    bool found = false;
    for (; it != keys.end() && it->key() == key; ++it) {
        out.push_back(it->reading);
        found = true;
    }
    return found;
}

// Where each category's rows start: the rows are in catalogue order.
constexpr auto kFirstRows = [] {
    std::array<std::size_t, kBuiltInCategoryCount + 1> first{};
    for (std::size_t i = kPackedAliasRows.size(); i-- > 0;) {
        first[static_cast<std::size_t>(kPackedAliasRows[i].category)] = i;
    }
    first[kBuiltInCategoryCount] = kPackedAliasRows.size();
    return first;
}();

const alias_table::PackedAliasRow* rowOf(CategoryId category, int index) {
    if (!isBuiltInCategory(category) || index < 0) {
        return nullptr;
    }
    const auto slot = static_cast<std::size_t>(category);
    const std::size_t at = kFirstRows[slot] + static_cast<std::size_t>(index);
    return at < kFirstRows[slot + 1] ? &kPackedAliasRows[at] : nullptr;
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
    const bool symbolFound = appendMatches(kExactCaseKeys, typed, out);
    if (!symbolFound || folded == typed) {
        appendMatches(kAnyCaseKeys, folded, out);
    }
}

std::vector<AliasName> allAliasNames() {
    std::vector<AliasName> names;
    names.reserve(kExactCaseKeys.size() + kAnyCaseKeys.size());
    for (const AliasKey& key : kExactCaseKeys) {
        names.push_back({key.key(), key.reading});
    }
    for (const AliasKey& key : kAnyCaseKeys) {
        names.push_back({key.key(), key.reading});
    }
    return names;
}

std::string_view unitSymbol(CategoryId category, int index) {
    const alias_table::PackedAliasRow* row = rowOf(category, index);
    return row != nullptr ? alias_table::packedText(row->symbolAt, row->symbolLength)
                          : std::string_view();
}

UnitVariant unitVariant(CategoryId category, int index) {
    const alias_table::PackedAliasRow* row = rowOf(category, index);
    return row != nullptr ? row->variant : UnitVariant::neutral;
}

int listedDefault(std::string_view alias, CategoryId category) {
    for (const ListedAmbiguity& listed : kListedAmbiguities) {
        if (listed.alias == alias && listed.category == category) {
            return listed.defaultIndex;
        }
    }
    return -2;
}

}  // namespace tallimer
