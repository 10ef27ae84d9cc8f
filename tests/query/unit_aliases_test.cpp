/*
 * Checks the table of unit aliases against the unit catalogue and against the reader that turns a
 * typed name into units. The row order, row count and US/British marks are compared with the
 * catalogue directly. The other tests work on tableNames(), which splits the alias text of the
 * rows into single names with their marks taken off. Those names are checked for spelling, for
 * clashes inside a category, and finally by reading them back through UnitReader.
 */
#include "query/unit_aliases.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>

#include "core/number_text.h"
#include "core/unit_catalogue.h"
#include "query/alias_index.h"
#include "query/unit_readings.h"

namespace tallimer {
namespace {

std::string catalogueName(CategoryId category, int index) {
    return narrowAscii(UnitCatalogue::unitAt(category, index)->name);
}

// One alias cut out of a row. The row pointer refers into the alias table itself, so the table has
// to outlive the list, and the clash test compares these addresses to tell whether two names
// belong to the same unit.
struct TableName {
    std::string name;  // without its marks
    bool exactCase = false;
    bool secondary = false;
    const UnitAliasRow* row = nullptr;
};

std::vector<TableName> tableNames() {
    std::vector<TableName> names;
    for (const UnitAliasRow& row : unitAliasRows()) {
        std::string_view rest = row.aliases;
        // Cuts the text at each bar. "a|b" gives two names and a bar at the end adds nothing, but
        // "a||b" yields an empty name in the middle, which the spelling test then rejects.
        while (!rest.empty()) {
            const std::size_t bar = rest.find('|');
            std::string_view name = rest.substr(0, bar);
            rest = bar == std::string_view::npos ? std::string_view() : rest.substr(bar + 1);
            TableName entry;
            entry.row = &row;
            // The marks are read in a fixed order, '~' before '='. "~=ab" becomes the secondary,
            // exact-case name "ab", while "=~ab" would keep the '~' as part of its name.
            entry.secondary = name.starts_with('~');
            name.remove_prefix(entry.secondary ? 1 : 0);
            entry.exactCase = name.starts_with('=');
            name.remove_prefix(entry.exactCase ? 1 : 0);
            entry.name = std::string(name);
            names.push_back(std::move(entry));
        }
    }
    return names;
}

TEST(UnitAliases, OneRowPerCatalogueUnitInCatalogueOrderEachWithANameOfItsOwn) {
    std::vector<std::pair<CategoryId, int>> catalogue;
    for (CategoryId category = 0; category < kBuiltInCategoryCount; ++category) {
        for (int index = 0; index < UnitCatalogue::unitCount(category); ++index) {
            catalogue.emplace_back(category, index);
        }
    }
    const auto rows = unitAliasRows();
    // The sizes must agree before the loop, because it uses the row number as an index into the
    // catalogue list. The fixed count below also fails when a unit is added to both sides, so such
    // a change has to be made here as well.
    ASSERT_EQ(rows.size(), catalogue.size());
    ASSERT_EQ(rows.size(), 254u);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(std::make_pair(rows[i].category, rows[i].index), catalogue[i]) << "row " << i;
        EXPECT_FALSE(rows[i].aliases.empty()) << catalogueName(rows[i].category, rows[i].index);
    }
}

TEST(UnitAliases, NamesAreWrittenAsTheyAreLookedUp) {
    for (const TableName& entry : tableNames()) {
        const std::string& name = entry.name;
        EXPECT_FALSE(name.empty()) << entry.row->aliases;
        EXPECT_EQ(name.find("  "), std::string::npos) << name;
        EXPECT_FALSE(name.starts_with(' ') || name.ends_with(' ')) << name;
        if (!entry.exactCase) {
            EXPECT_EQ(foldCase(name), name) << "names that ignore case are written in lower case";
        }
    }
}

// The US or British mark of a catalogue name: "(US", "(Br" or "(UK" in it.
UnitVariant variantOfName(const std::string& name) {
    // The closing parenthesis is left out of the search so that longer marks starting the same way
    // match too. A name with both marks would count as US, since that test comes first.
    if (name.find("(US") != std::string::npos) {
        return UnitVariant::us;
    }
    if (name.find("(Br") != std::string::npos || name.find("(UK") != std::string::npos) {
        return UnitVariant::british;
    }
    return UnitVariant::neutral;
}

TEST(UnitAliases, VariantsFollowTheCatalogueNames) {
    for (const UnitAliasRow& row : unitAliasRows()) {
        EXPECT_EQ(row.variant, variantOfName(catalogueName(row.category, row.index)))
            << catalogueName(row.category, row.index);
    }
}

// A name given to several units of one category is either a US/British pair, which the query
// settles, or listed on purpose, and each listed name really is shared.
TEST(UnitAliases, NoNameSilentlyMeansTwoUnitsOfACategory) {
    std::map<std::pair<std::string, CategoryId>, std::vector<const UnitAliasRow*>> units;
    for (const TableName& entry : tableNames()) {
        std::vector<const UnitAliasRow*>& rows = units[{entry.name, entry.row->category}];
        // A row that gives the same name twice, for instance once with a mark and once without,
        // counts as one unit here and not as a clash with itself.
        if (std::find(rows.begin(), rows.end(), entry.row) == rows.end()) {
            rows.push_back(entry.row);
        }
    }
    std::set<std::pair<std::string, CategoryId>> listed;
    for (const ListedAmbiguity& entry : listedAmbiguities()) {
        listed.insert({std::string(entry.alias), entry.category});
        const auto shared = units.find({std::string(entry.alias), entry.category});
        ASSERT_NE(shared, units.end()) << entry.alias;
        EXPECT_GT(shared->second.size(), 2u) << entry.alias << " is listed but not shared";
        // A negative defaultIndex means the ambiguity has no default unit. Otherwise the default
        // has to be one of the units that share the name.
        if (entry.defaultIndex >= 0) {
            EXPECT_TRUE(
                std::any_of(shared->second.begin(), shared->second.end(),
                            [&](const UnitAliasRow* r) { return r->index == entry.defaultIndex; }))
                << entry.alias;
        }
    }
    for (const auto& [key, rows] : units) {
        if (rows.size() < 2 || listed.contains(key)) {
            continue;
        }
        // Two units may share an unlisted name when one is US and the other British. A US unit and
        // a neutral one do not qualify, as the query's variant could not choose between them.
        const bool pair = rows.size() == 2 && rows[0]->variant != rows[1]->variant &&
                          rows[0]->variant != UnitVariant::neutral &&
                          rows[1]->variant != UnitVariant::neutral;
        EXPECT_TRUE(pair) << '"' << key.first << "\" means " << rows.size() << " units of category "
                          << key.second << " and is not listed";
    }
}

// Every name of the table reads as its unit, at the level it was given: no catalogue name
// of another unit or other entry hides it.
TEST(UnitAliases, EveryNameReadsAsItsUnit) {
    const UnitDirectory directory = builtInUnitDirectory();
    std::optional<CurrencyRowIndex> noRates;
    // The reader gets no category and no currency rows, so the name alone has to lead to its unit.
    const UnitReader reader(directory, kNoCategory, noRates);
    for (const TableName& entry : tableNames()) {
        const std::vector<CategoryReading> readings = reader.read(entry.name);
        // A name may read as units of several categories, so the search picks the reading of the
        // row's own category and ignores the rest.
        const auto reading = std::find_if(readings.begin(), readings.end(), [&](const auto& r) {
            return r.category == entry.row->category;
        });
        ASSERT_NE(reading, readings.end()) << entry.name;
        const bool found =
            std::any_of(reading->units.begin(), reading->units.end(),
                        [&](const UnitChoice& u) { return u.index == entry.row->index; });
        EXPECT_TRUE(found) << '"' << entry.name << "\" does not read as "
                           << catalogueName(entry.row->category, entry.row->index);
        // The score is bounded from above alone: a name that reaches its unit with a lower score,
        // say because the catalogue uses the same name, passes as well.
        EXPECT_LE(reading->score, entry.secondary ? kSecondaryScore : kAliasScore) << entry.name;
    }
}

}  // namespace
}  // namespace tallimer
