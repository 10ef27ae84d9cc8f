#include "query/unit_directory.h"

#include "core/number_text.h"
#include "core/unit_catalogue.h"

namespace tallimer {
namespace {

char lowerAscii(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

}  // namespace

bool equalsIgnoringCase(std::string_view a, std::string_view b) {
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
    const UnitDirectory& self = *this;
    return const_cast<DirectoryCategory*>(self.category(id));
}

UnitDirectory builtInUnitDirectory() {
    UnitDirectory directory;
    directory.categories.reserve(kCategoryCount);
    for (CategoryId id = 0; id < kCategoryCount; ++id) {
        DirectoryCategory entry;
        entry.id = id;
        // Catalogue texts are plain ASCII.
        entry.name = narrowAscii(UnitCatalogue::categoryName(id));
        entry.shortLabel = narrowAscii(UnitCatalogue::categoryShortLabel(id));
        for (const UnitEntry& unit : UnitCatalogue::units(id)) {
            entry.unitNames.push_back(narrowAscii(unit.name));
        }
        directory.categories.push_back(std::move(entry));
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
