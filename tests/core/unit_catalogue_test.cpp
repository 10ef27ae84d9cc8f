/*
 * Pins the contents of the built-in unit catalogue and the way it is looked up. Categories are
 * addressed by id and units by their index within a category, so the tests fix names, labels,
 * counts and selected rows at exact positions. Other tests walk through whole categories to check
 * rules that must hold for their units: unique names, positive factors and a base unit at factor
 * one. Lookups outside the ranges must come back empty.
 */
#include "core/unit_catalogue.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace tallimer {
namespace {

struct CategoryCase {
    CategoryId id;
    const wchar_t* name;
    const wchar_t* shortLabel;
    int unitCount;
};

// Custom and Currency have no units in the catalogue. Their names and labels exist all the same,
// so an id with a name may still have a count of 0.
TEST(UnitCatalogue, CategoriesHaveTheirNamesLabelsAndUnitCounts) {
    const CategoryCase cases[] = {
        {0, L"Area", L"Area", 19},        {1, L"Computer", L"Comp", 14},
        {2, L"Energy", L"Engy", 11},      {3, L"Flow", L"Flow", 12},
        {4, L"Fluids", L"Fld", 49},       {5, L"Force", L"Frce", 9},
        {6, L"Fuel", L"Fuel", 3},         {7, L"Length", L"Len", 34},
        {8, L"Plane Angle", L"Angl", 4},  {9, L"Power", L"Pwr", 11},
        {10, L"Pressure", L"Pres", 15},   {11, L"Speed", L"Spd", 9},
        {12, L"Temperature", L"Temp", 4}, {13, L"Torque", L"Torq", 10},
        {14, L"Volume", L"Vol", 32},      {15, L"Weight", L"Wght", 18},
        {16, L"Custom", L"Cust", 0},      {17, L"Currency", L"Curr", 0},
    };
    int total = 0;
    for (const CategoryCase& c : cases) {
        EXPECT_EQ(UnitCatalogue::categoryName(c.id), c.name);
        EXPECT_EQ(UnitCatalogue::categoryShortLabel(c.id), c.shortLabel);
        EXPECT_EQ(UnitCatalogue::unitCount(c.id), c.unitCount) << c.id;
        total += UnitCatalogue::unitCount(c.id);
    }
    // Sums the counts the catalogue returned, so adding or removing a unit means changing both its
    // category's row and this total.
    EXPECT_EQ(total, 254);
}

// The categories above use ids 0 to 17. For the ids tried here a lookup gives empty texts, a count
// of 0 and a null unit, so a caller must test the pointer before using it.
TEST(UnitCatalogue, IdsOutsideTheCategoriesHaveNothing) {
    for (CategoryId id : {-1, kNoCategory, 19}) {
        EXPECT_TRUE(UnitCatalogue::categoryName(id).empty());
        EXPECT_TRUE(UnitCatalogue::categoryShortLabel(id).empty());
        EXPECT_EQ(UnitCatalogue::unitCount(id), 0);
        EXPECT_EQ(UnitCatalogue::unitAt(id, 0), nullptr);
    }
}

// Length has 34 units, so index 33 is the last one and 34 is the first to give null. In an empty
// category even index 0 gives null.
TEST(UnitCatalogue, UnitAtChecksTheIndex) {
    EXPECT_EQ(UnitCatalogue::unitAt(category::kLength, -1), nullptr);
    EXPECT_EQ(UnitCatalogue::unitAt(category::kLength, 34), nullptr);
    ASSERT_NE(UnitCatalogue::unitAt(category::kLength, 33), nullptr);
    EXPECT_EQ(UnitCatalogue::unitAt(category::kLength, 33)->name, L"Yards");
    EXPECT_EQ(UnitCatalogue::unitAt(category::kCustom, 0), nullptr);
}

// One expected catalogue row. The factor is the unit's size in the category's base unit: an acre
// is 4046.8564224 square meters.
struct RowCase {
    CategoryId category;
    int index;
    const wchar_t* name;
    double factor;
    const wchar_t* note;
};

// Factors are compared without a tolerance, so even a change in the last digit fails. With the
// kilobyte as base, a yottabyte is 1024 to the seventh power, about 1.18e21. Names and notes must
// match to the character, double blanks included.
TEST(UnitCatalogue, RowsKeepTheirExactNamesFactorsAndNotes) {
    const RowCase cases[] = {
        {0, 0, L"Acres", 4046.8564224,
         L"4,840 sq yards.  The land a man with a yoke of oxen could plow in a day."},
        {0, 5, L"Homesteads", 647497.027584,
         L"1/4 sq. miles.  Also known as a \"quarter section\"."},
        {0, 18, L"Townships", 93239571.9721, L"36 square miles."},
        {1, 13, L"Yottabyte", 1.1805916207174113e+21, L"1 yottabyte contains 1024 zettabytes."},
        {3, 2, L"Cubic meters/min", 16.66666666667, L""},
        {4, 24, L"Liters", 1.0, L"Defined as the volume of 1 kg of pure water at 4 deg. C"},
        {4, 29, L"Minims (US)", 0.0002310363769375, L"1/16 of a dram."},
        {4, 48, L"Tuns (US)", 953.8956, L"252 gallons.  Used as a measure of wine or beer"},
        {6, 2, L"Liters/100 KM", 1.0, L""},
        {7, 10, L"Furlongs", 201.168,
         L"220 yards.  From the Old English meaning \"furrow length\"."},
        {7, 17, L"Microinches", 2.5399999999999986e-08, L""},
        {7, 24, L"Nautical mile", 1853.266296, L"6080.27 feet."},
        {8, 3, L"Quadrants", 89.9999999999999, L""},
        {12, 0, L"Degrees Celcius", 1.0, L""},
        {12, 3, L"Degrees Rankine", 1.0, L""},
        {14, 18, L"Gallons (US liquid)", 3.7853,
         L"Defined as 8.3389 avoirdupois pounds of distilled water."},
        {14, 31, L"Shipping tons", 1189.271894773, L""},
        {15, 0, L"Bags", 42.63768278, L"94 pounds"},
        {15, 17, L"Tons", 907.18474, L"2000 pounds.  The typical, or \"short\" ton."},
    };
    for (const RowCase& c : cases) {
        const UnitEntry* unit = UnitCatalogue::unitAt(c.category, c.index);
        // ASSERT ends the test here, because the lines below dereference the pointer.
        ASSERT_NE(unit, nullptr) << c.category << "/" << c.index;
        EXPECT_EQ(unit->name, c.name);
        EXPECT_EQ(unit->factor, c.factor) << c.category << "/" << c.index;
        EXPECT_EQ(unit->note, c.note);
    }
    // Catalogue values, not textbook values.
    EXPECT_NE(UnitCatalogue::unitAt(8, 3)->factor, 90.0);
}

// Energy and Pressure appear twice, since two of their units have the size of the base: a
// newton-meter is a joule, and a newton per square meter is a pascal. Fuel and Temperature are not
// in this list.
TEST(UnitCatalogue, EachMeasuredCategoryHasItsBaseUnitAtFactorOne) {
    const std::pair<CategoryId, const wchar_t*> baseUnits[] = {
        {0, L"Square meters"},  {1, L"Kilobyte"},       {2, L"Joules"},   {2, L"Newton-meters"},
        {3, L"Liters/sec"},     {4, L"Liters"},         {5, L"Newtons"},  {7, L"Meters"},
        {8, L"Degrees"},        {9, L"Watts"},          {10, L"Pascals"}, {10, L"Newtons/sq meter"},
        {11, L"Meters/second"}, {13, L"Newton-meters"}, {14, L"Liters"},  {15, L"Kilogram"},
    };
    for (const auto& [id, name] : baseUnits) {
        // Without this flag a renamed base unit would pass unnoticed, as the factor check would
        // simply not run.
        bool found = false;
        for (const UnitEntry& unit : UnitCatalogue::units(id)) {
            if (unit.name == name) {
                found = true;
                EXPECT_EQ(unit.factor, 1.0) << id << " " << unit.name.size();
            }
        }
        EXPECT_TRUE(found) << id;
    }
}

TEST(UnitCatalogue, NamesAreUniqueWithinACategoryAndFactorsPositive) {
    // The pickers and the command line find units by name, so a repeat would hide a unit.
    for (CategoryId id = 0; id < kCategoryCount; ++id) {
        // A new set for each category, because a name may occur in several: "Liters" is in both
        // Fluids and Volume, "Newton-meters" in both Energy and Torque.
        std::set<std::wstring_view> names;
        for (const UnitEntry& unit : UnitCatalogue::units(id)) {
            EXPECT_TRUE(names.insert(unit.name).second) << id;
            EXPECT_GT(unit.factor, 0.0) << id;
        }
    }
}

// Each position must hold the id of the same number, so position 7 shows category 7, Length.
TEST(UnitCatalogue, DefaultTabOrderIsTheCategoryOrder) {
    const auto order = UnitCatalogue::defaultTabOrder();
    for (int position = 0; position < kCategoryCount; ++position) {
        EXPECT_EQ(order[static_cast<std::size_t>(position)], position);
    }
}

}  // namespace
}  // namespace tallimer
