// The filter of an open unit list: words of the names, the alias table's symbols and other
// names, and the currency codes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "query/unit_directory.h"
#include "query/unit_filter.h"

namespace tallimer {
namespace {

std::string keptNames(std::span<const std::string> names, const std::vector<int>& kept) {
    std::string out;
    for (const int index : kept) {
        out += (out.empty() ? "" : "; ") + names[static_cast<std::size_t>(index)];
    }
    return out;
}

TEST(UnitFilter, KeepsUnitsByWordsOfTheirNamesAndByTheirOtherNames) {
    const UnitDirectory directory = builtInUnitDirectory();
    struct Case {
        CategoryId category;
        const char* typed;
        const char* kept;
    };
    const Case cases[] = {
        // Any word of the name, not only its start; every typed word must begin one.
        {category::kTemperature, "fahr", "Degrees Fahrenheit"},
        {category::kTemperature, "FAHR", "Degrees Fahrenheit"},
        {category::kFluids, "pints us", "Pints (US)"},
        {category::kFluids, "pints (us", "Pints (US)"},
        {category::kFluids, "us pints", "Pints (US)"},
        {category::kFluids, "pints brit", "Pints (British)"},
        // Symbols and other names, the case of a symbol that has one kept.
        {category::kTemperature, "°F", "Degrees Fahrenheit"},
        {category::kTemperature, "K", "Degrees Kelvin"},
        {category::kFluids, "gal", "Gallons (British); Gallons (US)"},
        {category::kFluids, "us  gal", "Gallons (US)"},
        {category::kLength, "ft", "Feet"},
        // A name of another category keeps nothing here.
        {category::kLength, "°F", ""},
        {category::kTemperature, "xyz", ""},
    };
    for (const Case& c : cases) {
        const std::vector<std::string>& names = directory.category(c.category)->unitNames;
        EXPECT_EQ(keptNames(names, unitsMatchingFilter(c.category, names, c.typed)), c.kept)
            << c.typed;
    }
}

TEST(UnitFilter, BlanksKeepEveryEntryAndListOrderHolds) {
    const std::vector<std::string> names = {"Computer", "Currency", "Custom", "Area"};
    EXPECT_EQ(namesMatchingFilter(names, "  "), (std::vector<int>{0, 1, 2, 3}));
    EXPECT_EQ(namesMatchingFilter(names, ""), (std::vector<int>{0, 1, 2, 3}));
    // "cu" reaches Currency as well as Custom; the list order is kept.
    EXPECT_EQ(namesMatchingFilter(names, "cu"), (std::vector<int>{1, 2}));
    EXPECT_EQ(namesMatchingFilter(names, "om"), (std::vector<int>{}));
}

TEST(UnitFilter, CurrencyRowsByCodeSymbolAndName) {
    const std::vector<std::string> rows = {"British Pounds", "Euro", "US Dollars", "Yen"};
    struct Case {
        const char* typed;
        std::vector<int> kept;
    };
    const Case cases[] = {
        {"usd", {2}},
        {"€", {1}},
        {"dol", {2}},
        {"pound sterling", {0}},
        // A code no row has keeps nothing, and nothing breaks.
        {"chf", {}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(unitsMatchingFilter(category::kCurrency, rows, c.typed), c.kept) << c.typed;
    }
}

TEST(UnitFilter, OddTextKeepsNothingAndNeverReadsPastTheList) {
    // Custom has no alias rows; a built-in list shorter than its catalogue loses no bounds.
    const std::vector<std::string> custom = {"Widgets", "Gadgets (big)"};
    EXPECT_EQ(unitsMatchingFilter(category::kCustom, custom, "big"), (std::vector<int>{1}));
    const std::vector<std::string> shortList = {"Degrees Celcius"};
    EXPECT_EQ(unitsMatchingFilter(category::kTemperature, shortList, "°F"), (std::vector<int>{}));
    EXPECT_EQ(unitsMatchingFilter(category::kTemperature, shortList, "\xff\xfe"),
              (std::vector<int>{}));
    EXPECT_EQ(unitsMatchingFilter(category::kTemperature, shortList, "°"), (std::vector<int>{}));
    // Punctuation alone is no filter; a symbol of punctuation keeps its units alone.
    EXPECT_EQ(unitsMatchingFilter(category::kTemperature, shortList, "((\x01"),
              (std::vector<int>{0}));
    const UnitDirectory directory = builtInUnitDirectory();
    const std::vector<std::string>& length = directory.category(category::kLength)->unitNames;
    EXPECT_EQ(keptNames(length, unitsMatchingFilter(category::kLength, length, "'")), "Feet");
}

}  // namespace
}  // namespace tallimer
