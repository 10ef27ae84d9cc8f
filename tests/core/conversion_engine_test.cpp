/*
 * Pins the arithmetic of the conversion engine down to the last bit, along with its notes and its
 * handling of bad indices. Built-in categories need only a category, two unit indices and a value;
 * Custom and Currency take their factors or rates from a ConversionData that the caller fills. A
 * result carries hasOutput, which has to be checked before its value means anything. Most expected
 * values depend on the order of the multiplications and divisions, so rearranging a formula that
 * is equal on paper can fail here.
 */
#include "core/conversion_engine.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>

#include "core/unit_catalogue.h"

namespace tallimer {
namespace {

ConversionOutput convert(CategoryId category, int source, int target, double value) {
    return ConversionEngine::convertValue(category, source, target, value);
}

TEST(ConversionEngine, ParsesTheValueText) {
    struct Case {
        const wchar_t* text;
        bool useCommas;
        double value;
    };
    // With commas allowed they are dropped wherever they stand, so ",,1,2," reads as 12; without,
    // reading stops at the first one and "1,234.5" gives 1. "0x1A" gives 0 and not 26, so
    // hexadecimal is not read as strtod would.
    const Case cases[] = {
        {L"1,234.5", true, 1234.5},   {L"1,234.5", false, 1.0}, {L",,1,2,", true, 12.0},
        {L"12abc", false, 12.0},      {L"abc", false, 0.0},     {L"", true, 0.0},
        {L" -2.5e3", false, -2500.0}, {L"0x1A", false, 0.0},    {L"1.5.6", false, 1.5},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ConversionEngine::parseValue(std::wstring_view(c.text), c.useCommas), c.value)
            << c.text;
        // Copying character by character is enough to narrow the text because the cases are plain
        // ASCII.
        const std::string narrow(c.text, c.text + std::wcslen(c.text));
        EXPECT_EQ(ConversionEngine::parseValue(std::string_view(narrow), c.useCommas), c.value)
            << narrow;
    }
}

struct ExactCase {
    CategoryId category;
    int source;
    int target;
    double value;
    double expected;
};

TEST(ConversionEngine, ConvertsByTheFixedArithmetic) {
    // Two traces: 32 degrees in row {12, 1, 3} is 32 + 459 = 491. For fuel, {6, 2, 0} with 10 is
    // 100 x 3.785 / (1.609 x 10), about 23.524; the value is in the divisor, so 0 needs its own
    // rule.
    const ExactCase cases[] = {
        // Temperature: offsets 273 and 459, 9/5 as x 9 then x 0.2, 5/9 as x 5 then x 1/9.
        {12, 0, 1, 100, 212},
        {12, 0, 2, 0, 273},
        {12, 1, 3, 32, 491},
        {12, 3, 0, 491, 0},
        {12, 2, 1, 373, 212},
        {12, 3, 2, 491, 273},
        {12, 0, 1, 0.387, 32.696600000000004},  // 0.387 x 1.8 + 32 would be 32.6966
        {12, 1, 0, 0.01, -17.77222222222222},   // (0.01 - 32) x 5 / 9 would end ...222
        {12, 2, 2, 5.5, 5.5},
        // Fuel: 3.785 and 4.546 litres a gallon, 1.609 km a mile; 0 stays 0.
        {6, 2, 0, 0, 0},
        {6, 0, 2, 0, 0},
        {6, 2, 0, 10, 23.523927905531387},
        {6, 0, 2, 23.52, 10.001670027861985},
        {6, 0, 1, 10, 10 * 1.2010568031704094},
        {6, 1, 0, 10, 10 * 0.8326000879894413},
        {6, 2, 2, 7, 7},
        // Factor categories: source factor x value first, then / target factor.
        {0, 0, 12, 1, 4046.8564224},
        {0, 12, 0, 1, 1 / 4046.8564224},
        {0, 14, 7, 3.3, 3.3},  // "Square miles" and "Sections" share a factor
        {7, 19, 13, 1, 1.609344},
        {7, 5, 5, 7, 7.000000000000001},  // the same unit still goes through the factors
        {4, 9, 24, 1, 5e-05},             // "Drops" in Fluids ...
        {14, 15, 19, 1, 0.01666},         // ... and in Volume
        {8, 3, 0, 1, 89.9999999999999},
    };
    for (const ExactCase& c : cases) {
        const ConversionOutput out = convert(c.category, c.source, c.target, c.value);
        ASSERT_TRUE(out.hasOutput) << c.category << ": " << c.source << "->" << c.target;
        // EXPECT_EQ compares doubles exactly, where EXPECT_DOUBLE_EQ would let a changed order of
        // operations pass.
        EXPECT_EQ(out.value, c.expected) << c.category << ": " << c.source << "->" << c.target;
    }
}

TEST(ConversionEngine, NoteIsTheTargetUnitsNote) {
    EXPECT_EQ(convert(7, 16, 19, 1).note, L"5280 feet.  Originally 1000 paces.");
    EXPECT_EQ(convert(7, 19, 13, 1).note, L"");
    EXPECT_EQ(convert(12, 0, 1, 1).note, L"");
}

TEST(ConversionEngine, IndexOutsideTheRowsOrNoCategoryGivesNoOutput) {
    // The rows use the first index past the end: Length has 34 units, Temperature 4 and Fuel 3,
    // counted from 0.
    const std::array<std::array<int, 3>, 7> cases = {{
        {kNoCategory, 0, 0},
        {19, 0, 0},
        {-1, 0, 0},
        {7, 34, 0},
        {7, 0, 34},
        {12, 4, 0},
        {6, 0, 3},
    }};
    for (const auto& [category, source, target] : cases) {
        EXPECT_FALSE(convert(category, source, target, 1).hasOutput)
            << category << ": " << source << "->" << target;
    }
}

TEST(ConversionEngine, NegativeSelectionCountsAsTheFirstUnit) {
    const ConversionOutput out = convert(0, -1, 12, 1);  // "Acres" to "Square meters"
    ASSERT_TRUE(out.hasOutput);
    EXPECT_EQ(out.value, 4046.8564224);
}

TEST(ConversionEngine, CustomUsesTheSourceEntryOnly) {
    const CustomConversionView entries[] = {{2.5, L"first"}, {0.4, L"second"}};
    const CustomConversionArray custom(entries);
    ConversionData data;
    // ConversionData holds only a pointer to the array, so the array must outlive the conversions
    // that use it.
    data.custom = &custom;

    // Entry 1 gives 10 x 0.4 = 4, and its note comes along.
    ConversionOutput out = ConversionEngine::convertValue(category::kCustom, 1, 0, 10, data);
    ASSERT_TRUE(out.hasOutput);
    EXPECT_EQ(out.value, 4.0);
    EXPECT_EQ(out.note, L"second");

    // Target 7 is far past the two entries and does no harm, since the target is ignored. Source
    // -1 counts as entry 0: 10 x 2.5 = 25.
    out = ConversionEngine::convertValue(category::kCustom, -1, 7, 10, data);
    ASSERT_TRUE(out.hasOutput);
    EXPECT_EQ(out.value, 25.0);

    EXPECT_FALSE(ConversionEngine::convertValue(category::kCustom, 2, 0, 10, data).hasOutput);
}

TEST(ConversionEngine, CustomWithoutEntriesPassesTheValueThrough) {
    // Without entries Custom still has output, unlike Currency, which gives none when no rates are
    // loaded.
    const ConversionOutput out = ConversionEngine::convertValue(category::kCustom, 0, 0, 42.5, {});
    ASSERT_TRUE(out.hasOutput);
    EXPECT_EQ(out.value, 42.5);
    EXPECT_TRUE(out.note.empty());
}

TEST(ConversionEngine, CurrencyConvertsThroughTheDollarRates) {
    const double rates[] = {1.0, 1.25, 0.008};
    ConversionData data;
    data.currency = {rates, L"16 Dec 2025"};

    ConversionOutput out = ConversionEngine::convertValue(category::kCurrency, 1, 2, 3, data);
    ASSERT_TRUE(out.hasOutput);
    // 3 units at 1.25 dollars are 3.75 dollars, and 3.75 / 0.008 is about 468.75. The expression
    // keeps the engine's order so that the comparison can be exact.
    EXPECT_EQ(out.value, (1.25 * 3) / 0.008);
    EXPECT_TRUE(out.note.empty());

    // Three rates make 2 the last valid index, so target 3 gives no output.
    EXPECT_FALSE(ConversionEngine::convertValue(category::kCurrency, 0, 3, 3, data).hasOutput);
    EXPECT_FALSE(ConversionEngine::convertValue(category::kCurrency, 0, 0, 3, {}).hasOutput)
        << "no currency data loaded";
    EXPECT_EQ(ConversionEngine::currencyNote(data.currency.updatedText),
              L"Currency conversions updated 16 Dec 2025.");
}

TEST(ConversionEngine, AFiniteResultIsFoundWhereTheLiteralOrderOverflowsMidway) {
    const double kilometres = UnitCatalogue::units(category::kLength)[13].factor;
    const double miles = UnitCatalogue::units(category::kLength)[19].factor;
    // Guards the premise: should the factors change so that the product no longer overflows, the
    // checks after it would prove nothing.
    ASSERT_TRUE(std::isinf((kilometres * 1e306) / miles));
    const ConversionOutput length = convert(category::kLength, 13, 19, 1e306);
    ASSERT_TRUE(length.hasOutput);
    EXPECT_TRUE(std::isfinite(length.value));
    EXPECT_NEAR(length.value / 6.2137e305, 1.0, 1e-4);

    const double rates[] = {1.0, 1e300, 1e-300, 1e10};
    ConversionData data;
    data.currency.rates = rates;
    // 1e300 x 1e10 would be 1e310, beyond the range of a double, though dividing by 1e10 brings
    // the true result back to 1e300.
    const double money =
        ConversionEngine::convertValue(category::kCurrency, 1, 3, 1e10, data).value;
    EXPECT_DOUBLE_EQ(money, 1e300);
    // Truly out of range stays infinite; finite results keep the literal order to the bit.
    EXPECT_TRUE(
        std::isinf(ConversionEngine::convertValue(category::kCurrency, 1, 2, 1, data).value));
    // These two do not overflow midway, so they must match the plain order exactly; a reordering
    // used for the overflow case must not leak into them.
    EXPECT_EQ(convert(category::kLength, 19, 13, 0.3).value, (miles * 0.3) / kilometres);
    EXPECT_EQ(convert(category::kLength, 13, 19, 1e300).value, (kilometres * 1e300) / miles);
}

TEST(ConversionEngine, ZeroRateFollowsIeeeArithmetic) {
    const double rates[] = {1.0, 0.0};
    ConversionData data;
    data.currency.rates = rates;
    // 1.0 x 3 / 0.0 is infinity and still counts as output, so callers have to be ready to show
    // it.
    const ConversionOutput out = ConversionEngine::convertValue(category::kCurrency, 0, 1, 3, data);
    ASSERT_TRUE(out.hasOutput);
    EXPECT_TRUE(std::isinf(out.value));
}

TEST(ConversionEngine, AddsVatUnlessTheRateIsTheNoVatMarker) {
    EXPECT_EQ(ConversionEngine::addVat(50, 20), 60);
    EXPECT_EQ(ConversionEngine::addVat(50, ConversionEngine::kNoVatRate), 50);
    // A rate read from the text "1" leaves 50 unchanged, where one percent would have given 50.5.
    EXPECT_EQ(
        ConversionEngine::addVat(50, ConversionEngine::parseValue(std::wstring_view(L"1"), false)),
        50);
    EXPECT_EQ(ConversionEngine::addVat(3, 17.5), ((17.5 * 3) * 0.01) + 3);
    EXPECT_EQ(ConversionEngine::addVat(50, 0), 50);
}

}  // namespace
}  // namespace tallimer
