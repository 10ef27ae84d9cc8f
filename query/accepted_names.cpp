/*
 * Collects the unit names a user may type, or the destinations reachable from one Custom source,
 * as lists without repeats. Both public functions fill a local NameList and empty it at the end.
 * Since the list keeps the first spelling it meets, the order in which names are added decides
 * both the output order and which spelling survives.
 */
#include "query/accepted_names.h"

#include <algorithm>

#include "query/currency_codes.h"
#include "query/display_text.h"
#include "query/name_match.h"
#include "query/unit_aliases.h"

namespace tallimer {
namespace {

// Names in the order given, each once: a name is left out when the list has it in another
// case already, unless its case matters and tells another unit ("miles" goes after "Miles",
// "Km" after "km"; "Mb" stays beside "MB").
class NameList {
  public:
    void add(std::string_view name, bool caseMatters, CategoryId category, int index) {
        if (name.empty() || escapeControls(name) != name) {
            return;
        }
        // caseMatters is that of the new name alone: after "MB", a plain "mb" is dropped even for
        // another unit, while a case-sensitive "Mb" of another unit is kept. An identical spelling
        // is dropped whatever its unit.
        const bool known = std::any_of(entries_.begin(), entries_.end(), [&](const Entry& e) {
            const bool sameUnit = e.category == category && e.index == index;
            return e.name == name ||
                   (equalsIgnoringCase(e.name, name) && (!caseMatters || sameUnit));
        });
        if (!known) {
            entries_.push_back({std::string(name), category, index});
        }
    }

    // Moves the strings out and leaves the entries behind, so this must be the last call on a
    // list.
    std::vector<std::string> take() {
        std::vector<std::string> names;
        for (Entry& entry : entries_) {
            names.push_back(std::move(entry.name));
        }
        return names;
    }

  private:
    struct Entry {
        std::string name;
        CategoryId category;
        int index;
    };
    std::vector<Entry> entries_;
};

void addAliases(NameList& names, CategoryId category) {
    for (const UnitAliasRow& row : unitAliasRows()) {
        if (row.category != category) {
            continue;
        }
        std::string_view rest = row.aliases;
        while (!rest.empty()) {
            const std::size_t bar = rest.find('|');
            std::string_view name = rest.substr(0, bar);
            // The npos case needs its own branch: npos + 1 wraps to 0, which would hand back the
            // same text and loop forever.
            rest = bar == std::string_view::npos ? std::string_view() : rest.substr(bar + 1);
            // The marks come off in this order, '~' before '='. From "~=l|ml" the first name is
            // "~=l", then "=l", then "l" with caseMatters true; "ml" follows with caseMatters
            // false.
            name.remove_prefix(name.starts_with('~') ? 1 : 0);
            const bool caseMatters = name.starts_with('=');
            name.remove_prefix(caseMatters ? 1 : 0);
            names.add(name, caseMatters, row.category, row.index);
        }
    }
}

void addCategory(NameList& names, const DirectoryCategory& category) {
    for (std::size_t i = 0; i < category.unitNames.size(); ++i) {
        names.add(category.unitNames[i], false, category.id, static_cast<int>(i));
    }
    if (category.id == category::kCurrency) {
        for (std::size_t i = 0; i < category.unitNames.size(); ++i) {
            names.add(currencyCodeOfName(category.unitNames[i]), true, category.id,
                      static_cast<int>(i));
        }
    }
    addAliases(names, category.id);
}

}  // namespace

std::vector<std::string> acceptedNames(const UnitDirectory& directory, CategoryId category) {
    NameList names;
    for (const DirectoryCategory& entry : directory.categories) {
        if (category == kNoCategory || entry.id == category) {
            addCategory(names, entry);
        }
    }
    return names.take();
}

std::vector<std::string> customTargetsOf(const DirectoryCategory& custom, std::string_view from) {
    NameList names;
    const NameMatch match = matchUnitName(custom.unitNames, from);
    if (match.kind == NameMatch::Kind::none) {
        return {};
    }
    // Several entries may share the source name; an ambiguous start must name one source.
    const std::string& source = custom.unitNames[static_cast<std::size_t>(match.indices.front())];
    // Matches that differ only in case count as one source, so "Box" and "box" pass, while "Box"
    // and "Bottle" give an empty list.
    for (const int index : match.indices) {
        if (!equalsIgnoringCase(custom.unitNames[static_cast<std::size_t>(index)], source)) {
            return {};
        }
    }
    // Stops at the shorter of the two lists, since a source name and its target share an index.
    for (std::size_t i = 0; i < custom.unitNames.size() && i < custom.targetNames.size(); ++i) {
        if (equalsIgnoringCase(custom.unitNames[i], source)) {
            names.add(custom.targetNames[i], false, custom.id, static_cast<int>(i));
        }
    }
    return names.take();
}

}  // namespace tallimer
