/*
 * Checks the converter's state without a window: choosing a category, units and a value,
 * converting them, and opening the state at a typed query. The helper converterWith fills a
 * ConverterState from in-memory files and then offers the categories and VAT choices, which is the
 * starting point for the tests. From there a ConversionChoice goes through setConversion, which
 * takes it whole or refuses it, and convert gives the texts to show. conversionForQuery turns
 * typed text into such a choice or into a refusal message, and the tests pass the choice on to
 * setConversion themselves.
 */
#include "app/converter/converter_state.h"
#include "app/converter/query_conversion.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "core/unit_catalogue.h"
#include "currency/currency_reader.h"
#include "custom/custom_reader.h"
#include "storage/byte_source.h"
#include "storage/text_codec.h"

namespace tallimer::app {
namespace {

// Scans the catalogue for an exact name, so callers must spell a unit just as the catalogue does.
// A missing name is recorded as a failure without stopping the test, and the caller goes on with
// -1.
int unitIndex(CategoryId category, std::wstring_view name) {
    const auto units = UnitCatalogue::units(category);
    for (std::size_t i = 0; i < units.size(); ++i) {
        if (units[i].name == name) {
            return static_cast<int>(i);
        }
    }
    ADD_FAILURE() << "no such unit";
    return -1;
}

// A converter with the user's data read as the screen reads it, and its categories offered.
ConverterState converterWith(std::string_view currencyFile, std::string_view customFile) {
    ConverterState state;
    MemoryByteSource currency(currencyFile);
    // The reader fills the state's own table in place, and only a result code of 0 marks the
    // currency data as loaded. An empty file does not reach that, which is how the tests get a
    // converter without Currency.
    state.setCurrencyLoaded(readCurrencyFile(currency, state.currencyTable()).code == 0);
    MemoryByteSource custom(customFile);
    (void)readCustomFile(custom, state.customTable());
    MemoryByteSource vat("Standard=17.5\r\n");
    (void)state.vatList().loadFrom(vat);
    // Offering comes after the reads because the offered categories depend on whether currency
    // data was loaded, and the VAT choices on the list just filled.
    state.offerCategories();
    state.offerVatChoices();
    return state;
}

// A rate is the unit's worth in US dollars, so 100 euros make 125 dollars. The rows number from 0
// in file order: US Dollars 0, Euro 1, Yen 2, which makes 3 the first row out of range.
constexpr std::string_view kCurrencyFile =
    ";\r\nUPDATED=Jun 29 2008\r\nUS Dollars, 1.0\r\nEuro, 1.25\r\nYen, 0.01\r\n";
// This one line yields two entries: entry 0 multiplies by 100, turning 3 into 300, and entry 1 is
// its reverse, turning 3 into 0.03.
constexpr std::string_view kCustomFile = "Centimeter,100,Meter,Centimeter/Meter Conversion\r\n";

TEST(ConverterStateTest, SetsAWholeConversionAsTheUserWouldPickIt) {
    ConverterState state = converterWith(kCurrencyFile, kCustomFile);
    const int kilometers = unitIndex(category::kLength, L"Kilometers");
    const int miles = unitIndex(category::kLength, L"Miles");
    // The choice is given as category, source index, target index and value text.
    ASSERT_TRUE(state.setConversion({category::kLength, kilometers, miles, L"10"}));

    EXPECT_EQ(state.category(), category::kLength);
    EXPECT_EQ(state.source(), kilometers);
    EXPECT_EQ(state.target(), miles);
    const std::optional<ConversionTexts> texts = state.convert();
    ASSERT_TRUE(texts);
    EXPECT_EQ(texts->result, L"6.21371");
    EXPECT_EQ(texts->note, L"5280 feet.  Originally 1000 paces.");
    EXPECT_EQ(texts->vatResult, L"");

    // Remembered as a pick is: another category and back brings the units, not the value.
    ASSERT_TRUE(state.changeCategory(state.positionOf(category::kWeight)));
    // changeCategory takes a position among the offered categories, not a category number, so
    // positionOf has to translate first.
    ASSERT_TRUE(state.changeCategory(state.positionOf(category::kLength)));
    EXPECT_EQ(state.source(), kilometers);
    EXPECT_EQ(state.target(), miles);
    EXPECT_EQ(state.valueText(), L"0");
    const ConversionState saved = state.savedState();
    // The saved picks are indexed by category number, whatever position the category has on the
    // screen.
    EXPECT_EQ(saved.sourcePicks[category::kLength], kilometers);
    EXPECT_EQ(saved.targetPicks[category::kLength], miles);
}

TEST(ConverterStateTest, CurrencyAndCustomConvertWithTheUsersData) {
    ConverterState state = converterWith(kCurrencyFile, kCustomFile);
    ASSERT_TRUE(state.setConversion({category::kCurrency, 1, 0, L"100"}));
    // The only rate in the list, Standard at 17.5 percent, sits at position 1. It raises the 125
    // of this conversion to 125 x 1.175 = 146.875.
    state.pickVat(1);
    std::optional<ConversionTexts> texts = state.convert();
    ASSERT_TRUE(texts);
    EXPECT_EQ(texts->result, L"125.00000");
    EXPECT_EQ(texts->vatResult, L"146.87500");
    EXPECT_EQ(texts->note, L"Currency conversions updated Jun 29 2008.");

    // A custom entry's target is the entry itself; Swap Units takes its reverse.
    ASSERT_TRUE(state.setConversion({category::kCustom, 0, 0, L"3"}));
    texts = state.convert();
    ASSERT_TRUE(texts);
    EXPECT_EQ(texts->result, L"300.00000");
    EXPECT_EQ(texts->note, L"Centimeter/Meter Conversion");
    ASSERT_TRUE(state.swapUnits());
    // Source and target move together from entry 0 to entry 1, because a custom conversion needs
    // the same index for both. The value 3 stays through the swap.
    EXPECT_EQ(state.source(), 1);
    EXPECT_EQ(state.target(), 1);
    EXPECT_EQ(state.convert()->result, L"0.03000");
}

TEST(ConverterStateTest, RefusesAConversionTheUserCouldNotPick) {
    ConverterState withoutCurrency = converterWith("", "");
    EXPECT_EQ(withoutCurrency.offeredCount(), kCategoryCount - 1);
    // Offered positions run from 0 to offeredCount() - 1, so with one category dropped this
    // position is just past the end.
    EXPECT_EQ(withoutCurrency.categoryAt(kCategoryCount - 1), kNoCategory);

    ConverterState state = converterWith(kCurrencyFile, kCustomFile);
    // A known conversion is set first, so that the checks after the loop can show that no refusal
    // changed any part of it.
    ASSERT_TRUE(state.setConversion({category::kArea, 1, 2, L"5"}));
    // Indices start at 0, so the unit count itself is the smallest source index past the end.
    const int areaUnits = UnitCatalogue::unitCount(category::kArea);
    const struct {
        const char* why;
        ConverterState& converter;
        ConversionChoice choice;
    } refused[] = {
        {"Currency without its data", withoutCurrency, {category::kCurrency, 0, 0, L"1"}},
        {"an empty custom table", withoutCurrency, {category::kCustom, 0, 0, L"1"}},
        {"no category", state, {kNoCategory, 0, 0, L"1"}},
        {"a negative category", state, {-1, 0, 0, L"1"}},
        {"a source past the units", state, {category::kArea, areaUnits, 0, L"1"}},
        {"a negative target", state, {category::kArea, 0, -1, L"1"}},
        {"a custom target apart from its source", state, {category::kCustom, 0, 1, L"1"}},
        {"a currency past the rows", state, {category::kCurrency, 3, 0, L"1"}},
    };
    // The cases are const, but the converter member is a reference to a non-const state, so
    // setConversion can still be called through it.
    for (const auto& each : refused) {
        EXPECT_FALSE(each.converter.setConversion(each.choice)) << each.why;
    }
    EXPECT_EQ(state.category(), category::kArea);
    EXPECT_EQ(state.source(), 1);
    EXPECT_EQ(state.target(), 2);
    EXPECT_EQ(state.valueText(), L"5");
    // This state never accepted a conversion, so it still has no category and convert has nothing
    // to give.
    EXPECT_EQ(withoutCurrency.category(), kNoCategory);
    EXPECT_FALSE(withoutCurrency.convert());
}

// A typed query as the converter's conversion: what tallimer QUERY and the desktop's search
// open the window at.
TEST(QueryConversionTest, AQueryOpensAtItsCategoryUnitsAndValue) {
    ConverterState state = converterWith(kCurrencyFile, kCustomFile);
    struct Case {
        const char* query;
        CategoryId category;
        const wchar_t* source;
        const wchar_t* target;
        const wchar_t* value;
        const wchar_t* result;
    };
    // Mixed units are folded into the first one: 5 ft 3 in is 5 + 3/12 = 5.25 feet, or 160.02 cm.
    // An exponent is written out, so 1.5e3 becomes 1500. In "1 mi km ft" the unit right after the
    // source becomes the target.
    const Case cases[] = {
        {"10 km to mi", category::kLength, L"Kilometers", L"Miles", L"10", L"6.21371"},
        {"1 mi km ft", category::kLength, L"Miles", L"Kilometers", L"1", L"1.60934"},
        {"5 ft 3 in cm", category::kLength, L"Feet", L"Centimeters", L"5.25", L"160.02000"},
        {"-40 C to F", category::kTemperature, L"Degrees Celcius", L"Degrees Fahrenheit", L"-40",
         L"-40.00000"},
        {"1.5e3 m = ft", category::kLength, L"Meters", L"Feet", L"1500", L"4921.25984"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.query);
        const QueryConversion conversion = conversionForQuery(state, c.query);
        // A query gives either a choice or a refusal, so the refusal is printed when the choice is
        // missing.
        ASSERT_TRUE(conversion.choice) << encodeText(conversion.refusal);
        EXPECT_EQ(conversion.choice->category, c.category);
        EXPECT_EQ(conversion.choice->sourceIndex, unitIndex(c.category, c.source));
        EXPECT_EQ(conversion.choice->targetIndex, unitIndex(c.category, c.target));
        EXPECT_EQ(conversion.choice->valueText, c.value);
        ASSERT_TRUE(state.setConversion(*conversion.choice));
        EXPECT_EQ(state.convert()->result, c.result);
    }

    // Currency by code, from the loaded rates; a custom conversion is its one entry.
    const QueryConversion euro = conversionForQuery(state, "100 EUR to USD");
    ASSERT_TRUE(euro.choice);
    EXPECT_EQ(euro.choice->category, category::kCurrency);
    ASSERT_TRUE(state.setConversion(*euro.choice));
    EXPECT_EQ(state.convert()->result, L"125.00000");
    const QueryConversion custom = conversionForQuery(state, "3 Centimeter to Meter");
    ASSERT_TRUE(custom.choice) << encodeText(custom.refusal);
    EXPECT_EQ(custom.choice->category, category::kCustom);
    // The query names two units, yet the choice holds one entry index twice, the form
    // setConversion demands for custom conversions.
    EXPECT_EQ(custom.choice->sourceIndex, custom.choice->targetIndex);
    ASSERT_TRUE(state.setConversion(*custom.choice));
    EXPECT_EQ(state.convert()->result, L"300.00000");
}

TEST(QueryConversionTest, WithoutATargetTheCategorysLastTargetStays) {
    ConverterState state = converterWith(kCurrencyFile, kCustomFile);
    const int feet = unitIndex(category::kLength, L"Feet");
    ASSERT_TRUE(state.setConversion({category::kLength, 0, feet, L"1"}));
    // Leaving Length before the query shows that the target comes from what Length remembers and
    // not from the category now on the screen.
    ASSERT_TRUE(state.changeCategory(state.positionOf(category::kWeight)));
    const QueryConversion conversion = conversionForQuery(state, "10 km");
    ASSERT_TRUE(conversion.choice);
    EXPECT_EQ(conversion.choice->sourceIndex, unitIndex(category::kLength, L"Kilometers"));
    EXPECT_EQ(conversion.choice->targetIndex, feet);
}

TEST(QueryConversionTest, AQueryThatReadsAsNoConversionSaysWhy) {
    ConverterState state = converterWith(kCurrencyFile, kCustomFile);
    ConverterState withoutCurrency = converterWith("", "");
    // A conversion that reads, but past the longest query that is read at all.
    const std::string long10KmToMi = "10" + std::string(kMaxOpenedQueryBytes, ' ') + "km to mi";
    // The queries are views, so the long string must be declared before this table and outlive it.
    // Its padding alone fills the limit, which puts it ten bytes over. Control bytes and bytes
    // that are not valid text are expected back as visible \x escapes, and the overlong query is
    // not quoted at all.
    const struct {
        ConverterState& converter;
        std::string_view query;
        const wchar_t* refusal;
    } cases[] = {
        {state, "10 kilometrs to mi",
         L"Cannot open \"10 kilometrs to mi\": unknown unit \"kilometrs\"; did you mean "
         L"\"Kilometers\" (Length)?"},
        {state, "hello", L"Cannot open \"hello\": "},
        {withoutCurrency, "100 EUR to USD", L"Cannot open \"100 EUR to USD\": "},
        {state, "10\x1B[2J km to mi\x07", L"Cannot open \"10\\x1b[2J km to mi\\x07\": "},
        {state, "\xFF\xFE km to mi", L"Cannot open \"\\xff\\xfe km to mi\": "},
        {state, long10KmToMi, L"Cannot open the query: it is longer than 512 bytes."},
    };
    for (const auto& c : cases) {
        const QueryConversion conversion = conversionForQuery(c.converter, c.query);
        EXPECT_FALSE(conversion.choice) << c.query;
        // Only the start is compared, so a case such as "hello" leaves the wording of the reason
        // open.
        EXPECT_TRUE(conversion.refusal.starts_with(c.refusal)) << encodeText(conversion.refusal);
    }
}

}  // namespace
}  // namespace tallimer::app
