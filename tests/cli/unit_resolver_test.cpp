/*
 * Pins how typed unit names become a category and two unit indices. matchUnitName sorts one typed
 * text against one list of names; resolveUnits works across the categories of a directory and
 * either returns indices or a finished error text that the tests compare in full. findCategory
 * supplies the optional category that narrows the search. The expected numbers are positions in
 * the built-in lists, so inserting or reordering units there changes them.
 */
#include "cli/unit_resolver.h"

#include <gtest/gtest.h>

namespace tallimer {
namespace {

TEST(MatchUnitName, ExactNameFirstThenAUniquePrefix) {
    const std::vector<std::string> names = {"Ounces", "Ounces (Troy)", "Pounds", "Slugs"};
    struct Case {
        const char* typed;
        NameMatch::Kind kind;
        std::vector<int> indices;
    };
    // "ounces" is also the start of "Ounces (Troy)", but the exact match wins and gives only index
    // 0, while "Oun" fits both and is ambiguous. Empty text would be a prefix of each name, yet it
    // matches none. A typed text longer than the name does not match it either.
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

class ResolveUnits : public ::testing::Test {
  protected:
    UnitResolution resolve(const char* from, const char* to, const char* only = nullptr) {
        // findCategory gives nullptr for an unknown name, which resolveUnits takes as no category
        // chosen. A misspelt category in a test table would therefore search them all instead of
        // failing here.
        const DirectoryCategory* category = only ? findCategory(directory, only) : nullptr;
        return resolveUnits(directory, category, from, to);
    }
    // GoogleTest builds a new fixture for each test, so a test may change the names without
    // affecting the others.
    UnitDirectory directory = builtInUnitDirectory();
};

TEST_F(ResolveUnits, FindsTheOneCategoryBothNamesShare) {
    struct Case {
        const char* from;
        const char* to;
        const char* only;
        CategoryId category;
        int source;
        int target;
    };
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
    };
    for (const Case& c : cases) {
        const UnitResolution r = resolve(c.from, c.to, c.only);
        ASSERT_TRUE(r.ok) << c.from << " -> " << c.to << "\n" << r.error;
        EXPECT_EQ(r.category, c.category) << c.from;
        EXPECT_EQ(r.sourceIndex, c.source) << c.from;
        EXPECT_EQ(r.targetIndex, c.target) << c.to;
    }
}

TEST_F(ResolveUnits, SeveralFittingCategoriesAskForACategory) {
    // Both names are exact in Fluids and in Volume, so exactness cannot settle the choice and the
    // user has to.
    const UnitResolution r = resolve("Liters", "Milliliters");
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.error,
              "tlm: \"Liters\" and \"Milliliters\" fit more than one category; choose one "
              "with -c:\n"
              "  Liters -> Milliliters (Fluids)\n"
              "  Liters -> Milliliters (Volume)\n");
}

TEST_F(ResolveUnits, AmbiguousNameListsItsCandidates) {
    // "Milliliters" also begins with "Mi" but is not listed: its categories have no "Kilometers",
    // so only Length remains.
    EXPECT_EQ(resolve("Mi", "Kilometers").error,
              "tlm: ambiguous unit \"Mi\"; it could be:\n"
              "  Microinches (Length)\n"
              "  Micrometers (Length)\n"
              "  Miles (Length)\n"
              "  Millimeters (Length)\n"
              "  Mils (Length)\n");
    // The typed text stops before the character that tells "(US)" from "(US, Oil)". With a
    // category given, the heading names it as well.
    EXPECT_EQ(resolve("Liters", "Barrels (US", "Fluids").error,
              "tlm: ambiguous unit \"Barrels (US\" in Fluids; it could be:\n"
              "  Barrels (US) (Fluids)\n"
              "  Barrels (US, Oil) (Fluids)\n");
}

TEST_F(ResolveUnits, UnknownAndCrossCategoryNames) {
    EXPECT_EQ(resolve("Furlongs", "Smoots").error, "tlm: unknown unit \"Smoots\"\n");
    EXPECT_EQ(resolve("Acres", "Miles", "Length").error, "tlm: unknown unit \"Acres\" in Length\n");
    // Both names are known here, just never together, so the message lists where each one was
    // found instead of calling either unknown.
    EXPECT_EQ(resolve("Knots", "Acres").error,
              "tlm: \"Knots\" and \"Acres\" are not units of one category\n"
              "candidates for \"Knots\":\n"
              "  Knots (Speed)\n"
              "candidates for \"Acres\":\n"
              "  Acres (Area)\n");
    // Custom has no built-in names, so restricting the search to it finds nothing.
    EXPECT_FALSE(resolve("Miles", "Kilometers", "Custom").ok);
}

TEST_F(ResolveUnits, UsesNamesLoadedIntoCustomAndCurrency) {
    // Currency names are loaded at run time, so the test puts its own in place. "euro" and "us"
    // then match by prefix at positions 1 and 0.
    directory.category(category::kCurrency)->unitNames = {"US Dollars", "Euros", "Yen"};
    const UnitResolution r = resolve("euro", "us");
    ASSERT_TRUE(r.ok) << r.error;
    EXPECT_EQ(r.category, category::kCurrency);
    EXPECT_EQ(r.sourceIndex, 1);
    EXPECT_EQ(r.targetIndex, 0);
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
    // Unlike units, categories take no prefixes: "len" works because it is the short label, while
    // "Leng" is neither label nor full name.
    EXPECT_EQ(findCategory(directory, "Leng"), nullptr);
    EXPECT_EQ(findCategory(directory, ""), nullptr);
    EXPECT_EQ(directory.category(category::kLength)->unitNames.size(), 34u);
    EXPECT_TRUE(directory.category(category::kCustom)->unitNames.empty());
}

}  // namespace
}  // namespace tallimer
