/*
 * Pins down the classic way of naming units: case is ignored, an exact name beats a prefix, and a
 * prefix counts only when it starts a single name. Matching is tried first on a bare list, then
 * across the categories of a fresh built-in directory, where source and target must settle on one
 * category together. Later tests fill in lists that start empty, such as Custom, and look
 * categories up by name.
 */
#include "query/classic_units.h"

#include <gtest/gtest.h>

#include "query/name_match.h"

namespace tallimer {
namespace {

TEST(MatchUnitName, ExactNameFirstThenAUniquePrefix) {
    const std::vector<std::string> names = {"Ounces", "Ounces (Troy)", "Pounds", "Slugs"};
    struct Case {
        const char* typed;
        NameMatch::Kind kind;
        std::vector<int> indices;
    };
    // An exact match ends the search: "ounces" gives 0 although it also starts "Ounces (Troy)".
    // "Oun" starts both names, so both indices come back. Empty text would start every name, yet
    // it matches none, and text longer than a name never matches it.
    const Case cases[] = {
        {"ounces", NameMatch::Kind::exact, {0}},
        {"OUNCES (TROY)", NameMatch::Kind::exact, {1}},
        {"Ounces (", NameMatch::Kind::prefix, {1}},
        {"sl", NameMatch::Kind::prefix, {3}},
        {"Oun", NameMatch::Kind::ambiguous, {0, 1}},
        {"Tons", NameMatch::Kind::none, {}},
        {"", NameMatch::Kind::none, {}},
        {"Slugs and more", NameMatch::Kind::none, {}},
    };
    for (const Case& c : cases) {
        const NameMatch match = matchUnitName(names, c.typed);
        EXPECT_EQ(match.kind, c.kind) << c.typed;
        EXPECT_EQ(match.indices, c.indices) << c.typed;
    }
}

// The fixture has the same name as the result type, so inside it the plain name means the fixture;
// the result type must be written tallimer::ClassicUnits.
class ClassicUnits : public ::testing::Test {
  protected:
    tallimer::ClassicUnits resolve(const char* from, const char* to, const char* only = nullptr) {
        // Null means no limit. findCategory also gives null for a name it does not know, so a
        // misspelt limit in a case would go unnoticed and search without one.
        const DirectoryCategory* category = only ? findCategory(directory, only) : nullptr;
        return resolveClassicUnits(directory, category, from, to);
    }
    UnitDirectory directory = builtInUnitDirectory();
};

TEST_F(ClassicUnits, FindsTheOneCategoryBothNamesShare) {
    struct Case {
        const char* from;
        const char* to;
        const char* only;
        CategoryId category;
        int source;
        int target;
    };
    // The numbers are zero-based places in the category's own lists, so adding or moving a
    // built-in unit shifts them. "Liters" is 19 in Volume but 24 in Fluids, which is why those two
    // rows need a limit.
    const Case cases[] = {
        {"Miles", "Kilometers", "Length", category::kLength, 19, 13},
        {"miles", "KILOMETERS", nullptr, category::kLength, 19, 13},
        {"Square meters", "Acres", "area", category::kArea, 12, 0},
        {"degrees c", "degrees f", nullptr, category::kTemperature, 0, 1},
        // "Meters" is exact in Length, but only Speed has both names.
        {"Meters", "Knots", nullptr, category::kSpeed, 6, 4},
        // Exact in Length for both beats prefixes elsewhere.
        {"Feet", "Meters", nullptr, category::kLength, 9, 16},
        {"Drops", "Liters", "Vol", category::kVolume, 15, 19},
        {"Drops", "Liters", "fld", category::kFluids, 9, 24},
        {"Newton-meters", "Joules", nullptr, category::kEnergy, 9, 5},
        // The start of exactly one name keeps its reading, symbols or not: "t" is Tons here.
        {"t", "Kilogram", nullptr, category::kWeight, 17, 6},
    };
    for (const Case& c : cases) {
        const tallimer::ClassicUnits r = resolve(c.from, c.to, c.only);
        ASSERT_TRUE(r.ok) << c.from << " -> " << c.to;
        EXPECT_EQ(r.category, c.category) << c.from;
        EXPECT_EQ(r.sourceIndex, c.source) << c.from;
        EXPECT_EQ(r.targetIndex, c.target) << c.to;
    }
}

TEST_F(ClassicUnits, GivesNoAnswerWhereTheNamesDoNotSettleOnOneCategory) {
    const std::pair<const char*, const char*> cases[] = {
        {"Liters", "Milliliters"},  // both categories alike
        {"Mi", "Kilometers"},       // the start of five names
        {"Knots", "Acres"},         // no category holds both
        {"km", "mi"},               // symbols are the query's, not the classic rules'
    };
    for (const auto& [from, to] : cases) {
        EXPECT_FALSE(resolve(from, to).ok) << from << " -> " << to;
    }
    // The same pair settles on Length without a limit. Custom holds no names until something is
    // loaded, so limiting the search to it must fail and not fall back to Length.
    EXPECT_FALSE(resolve("Miles", "Kilometers", "Custom").ok);
}

TEST_F(ClassicUnits, UsesNamesLoadedIntoCustomAndCurrency) {
    directory.category(category::kCurrency)->unitNames = {"US Dollars", "Euros", "Yen"};
    const tallimer::ClassicUnits r = resolve("euro", "us");
    ASSERT_TRUE(r.ok);
    EXPECT_EQ(r.category, category::kCurrency);
    EXPECT_EQ(r.sourceIndex, 1);
    EXPECT_EQ(r.targetIndex, 0);

    DirectoryCategory& custom = *directory.category(category::kCustom);
    // Custom has separate source and target lists: "doz" is found only among the targets, at 2.
    // The repeated "Pairs" must not make the source ambiguous.
    custom.unitNames = {"Pairs", "Singles", "Pairs"};
    custom.targetNames = {"Singles", "Pairs", "Dozens"};
    const tallimer::ClassicUnits pair = resolve("pairs", "doz");
    ASSERT_TRUE(pair.ok);
    EXPECT_EQ(pair.category, category::kCustom);
    EXPECT_EQ(pair.targetIndex, 2);
}

TEST_F(ClassicUnits, SourceAloneMustSettleOnOneUnit) {
    const ClassicSource miles = resolveClassicSource(directory, nullptr, "miles");
    ASSERT_TRUE(miles.ok);
    EXPECT_EQ(miles.category->id, category::kLength);
    EXPECT_EQ(miles.index, 19);
    // "Liters" is exact in both Fluids and Volume and there is no target to decide, so it settles
    // only once the category is given. "Mil" fails because it starts several names, Miles and
    // Millimeters among them.
    EXPECT_FALSE(resolveClassicSource(directory, nullptr, "Liters").ok);
    EXPECT_TRUE(resolveClassicSource(directory, findCategory(directory, "Vol"), "Liters").ok);
    EXPECT_FALSE(resolveClassicSource(directory, nullptr, "Mil").ok);
}

TEST(UnitDirectory, FindsCategoriesByNameOrShortLabelInAnyCase) {
    const UnitDirectory directory = builtInUnitDirectory();
    ASSERT_EQ(directory.categories.size(), 18u);
    const std::pair<const char*, CategoryId> cases[] = {
        {"Length", 7}, {"len", 7}, {"PLANE ANGLE", 8}, {"angl", 8}, {"Wght", 15}, {"curr", 17},
    };
    for (const auto& [text, id] : cases) {
        const DirectoryCategory* found = findCategory(directory, text);
        ASSERT_NE(found, nullptr) << text;
        EXPECT_EQ(found->id, id) << text;
    }
    // Categories need the whole name or the whole short label; unlike unit names, they do not
    // match by prefix.
    EXPECT_EQ(findCategory(directory, "Leng"), nullptr);
    EXPECT_EQ(findCategory(directory, ""), nullptr);
    EXPECT_EQ(directory.category(category::kLength)->unitNames.size(), 34u);
    EXPECT_TRUE(directory.category(category::kCustom)->unitNames.empty());
}

}  // namespace
}  // namespace tallimer
