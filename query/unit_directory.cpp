/*
 * Builds the table of categories and unit names that lookups search, and supplies the case-blind
 * comparisons they use. builtInUnitDirectory copies the catalogue's names over; the finders then
 * scan the table in order, by id or by text. The pointers they return lead into the categories
 * vector, so resizing it makes them dangle.
 */
#include "query/unit_directory.h"

#include <algorithm>

#include "core/unit_catalogue.h"

namespace tallimer {
namespace {

// Only A to Z are folded. The bytes of a non-ASCII UTF-8 character pass unchanged and must match
// exactly, whatever the locale.
char lowerAscii(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

}  // namespace

bool equalsIgnoringCase(std::string_view a, std::string_view b) {
    // With equal sizes the prefix covers the whole text, so the prefix test decides equality.
    return a.size() == b.size() && startsWithIgnoringCase(a, b);
}

bool startsWithIgnoringCase(std::string_view text, std::string_view prefix) {
    if (prefix.size() > text.size()) {
        return false;
    }
    for (std::size_t i = 0; i < prefix.size(); ++i) {
        if (lowerAscii(text[i]) != lowerAscii(prefix[i])) {
            return false;
        }
    }
    return true;
}

const DirectoryCategory* UnitDirectory::category(CategoryId id) const {
    for (const DirectoryCategory& entry : categories) {
        if (entry.id == id) {
            return &entry;
        }
    }
    return nullptr;
}

DirectoryCategory* UnitDirectory::category(CategoryId id) {
    // The const reference selects the const overload; without it this would call itself forever.
    // Casting const away is allowed because this overload runs only on a non-const directory.
    const UnitDirectory& self = *this;
    return const_cast<DirectoryCategory*>(self.category(id));
}

UnitDirectory builtInUnitDirectory() {
    // Made at every start of tlm: the names go across in one pass each, into vectors sized
    // once (catalogue texts are plain ASCII, each character its byte).
    auto ascii = [](std::wstring_view text) {
        std::string out(text.size(), '\0');
        std::transform(text.begin(), text.end(), out.begin(),
                       [](wchar_t c) { return static_cast<char>(c); });
        return out;
    };
    UnitDirectory directory;
    directory.categories.resize(kCategoryCount);
    for (CategoryId id = 0; id < kCategoryCount; ++id) {
        DirectoryCategory& entry = directory.categories[static_cast<std::size_t>(id)];
        // Ids run from 0 without gaps, so each id is also its entry's position here.
        entry.id = id;
        entry.name = ascii(UnitCatalogue::categoryName(id));
        entry.shortLabel = ascii(UnitCatalogue::categoryShortLabel(id));
        const auto units = UnitCatalogue::units(id);
        entry.unitNames.reserve(units.size());
        for (const UnitEntry& unit : units) {
            entry.unitNames.push_back(ascii(unit.name));
        }
    }
    return directory;
}

const DirectoryCategory* findCategory(const UnitDirectory& directory, std::string_view text) {
    for (const DirectoryCategory& entry : directory.categories) {
        if (equalsIgnoringCase(entry.name, text) || equalsIgnoringCase(entry.shortLabel, text)) {
            return &entry;
        }
    }
    return nullptr;
}

}  // namespace tallimer
