/*
 * Puts typed queries and command-line words through one engine, over the built-in units and eight
 * currencies. Most tests are tables that pair a query with the conversion it must mean; the result
 * text is compared with a second answer, asked with full catalogue names in a fixed category, so a
 * table needs no hand-computed results. The other tests compare literal texts for mixed units,
 * summaries, refusals and suggestions. The last one formats numbers without the engine.
 */
#include "query/query_engine.h"

#include <gtest/gtest.h>

#include <span>
#include <string>
#include <vector>

#include "query/result_digits.h"

namespace tallimer {
namespace {

// One query and the conversion it must be: the same category, value, units and result text
// as the catalogue names give.
struct Reading {
    const char* query;
    CategoryId category;
    // The amount counted in the from unit after fractions and mixed units are added up: "5 ft 3 in
    // cm" has 5.25 here, with Feet as from.
    double value;
    const char* from;
    const char* to;
};

// The factory rates' names (plural, as the file writes them) and a few more.
class QueryEngineTest : public ::testing::Test {
  protected:
    QueryEngineTest() {
        // The body runs after the engine member has been built, and a later test loads Custom
        // units too, so the engine has to see changes made to the directory and data after its
        // construction.
        directory.category(category::kCurrency)->unitNames = {
            "US Dollars",   "Euro",           "British Pounds",   "Japanese Yen",
            "Chinese Yuan", "Swedish Kronor", "Norwegian Kroner", "Czech Koruny"};
        data.currency = {rates, L"Jan 02 2024"};
    }

    QueryAnswer ask(std::string_view text, QuerySettings settings = {}) const {
        return engine.answerText(text, settings);
    }

    // The classic answer of the same conversion named by the catalogue's own names.
    QueryAnswer canonical(double value, const char* from, const char* to, CategoryId category,
                          QuerySettings settings = {}) const {
        // The settings are a copy, so the limit does not reach the caller. It is needed because
        // full names can fit two categories: Liters and Milliliters are in both Fluids and Volume,
        // and would be refused without it.
        settings.onlyCategory = category;
        // Kept in a named string because the words below are only views; a view of a temporary
        // would dangle before the engine reads it.
        const std::string valueText = shortestText(value);
        const std::string_view words[] = {valueText, from, to};
        return engine.answerArguments(words, settings);
    }

    // Each query must read as its conversion: the same category, value, units and result
    // text as the catalogue names give.
    void expectReadings(std::span<const Reading> readings,
                        const QuerySettings& settings = {}) const {
        for (const Reading& r : readings) {
            const QueryAnswer answer = ask(r.query, settings);
            // A failed ASSERT leaves this helper only: the remaining rows are skipped, but the
            // calling test goes on. It also guards the access to the first target further down.
            ASSERT_TRUE(answer.ok()) << r.query << ": " << answer.refusal.summary();
            EXPECT_EQ(answer.category, r.category) << r.query;
            // Compared exactly, so the tables keep to values a double holds without rounding, such
            // as 0.5, 1.375 or 5.25.
            EXPECT_EQ(answer.value, r.value) << r.query;
            EXPECT_EQ(answer.sourceName, r.from) << r.query;
            ASSERT_EQ(answer.targets.size(), 1u) << r.query;
            EXPECT_EQ(answer.targets[0].unitName, r.to) << r.query;
            const QueryAnswer expected = canonical(r.value, r.from, r.to, r.category, settings);
            ASSERT_TRUE(expected.ok()) << r.from << " -> " << r.to;
            EXPECT_EQ(answer.targets[0].resultText, expected.targets[0].resultText) << r.query;
        }
    }

    // Paired by position with the names set in the constructor: 1.094 belongs to Euro and 0.0443
    // to Czech Koruny. Keep both lists in the same order and of the same length.
    const double rates[8] = {1.0, 1.094, 1.262, 0.00705, 0.1404, 0.0985, 0.0975, 0.0443};
    UnitDirectory directory = builtInUnitDirectory();
    ConversionData data;
    // Must stay below directory and data: members are initialised in the order of their
    // declaration, and the engine is built from both.
    QueryEngine engine{directory, data};
};

using namespace category;

TEST_F(QueryEngineTest, SymbolsAbbreviationsAndTheNamesPeopleType) {
    // A word's place can decide its meaning: the last "in" of "3 ft in" is Inches, while in "2
    // metres in feet" it separates the two sides. Case is ignored for "KM to MI" but tells "B"
    // from "b", Byte from Bit.
    const Reading readings[] = {
        {"10 km to mi", kLength, 10, "Kilometers", "Miles"},
        {"10 KM to MI", kLength, 10, "Kilometers", "Miles"},
        {"3 ft in", kLength, 3, "Feet", "Inches"},
        {"2 metres in feet", kLength, 2, "Meters", "Feet"},
        {"1 nmi m", kLength, 1, "Nautical mile", "Meters"},
        {"1 sqft to m²", kArea, 1, "Square feet", "Square meters"},
        {"1 ac ha", kArea, 1, "Acres", "Hectares"},
        {"100 °F °C", kTemperature, 100, "Degrees Fahrenheit", "Degrees Celcius"},
        {"100 F C", kTemperature, 100, "Degrees Fahrenheit", "Degrees Celcius"},
        {"20 celsius to kelvin", kTemperature, 20, "Degrees Celcius", "Degrees Kelvin"},
        {"300 K R", kTemperature, 300, "Degrees Kelvin", "Degrees Rankine"},
        {"1 lbs kg", kWeight, 1, "Pounds", "Kilogram"},
        {"1 t kg", kWeight, 1, "Metric Tonnes", "Kilogram"},
        {"1 ton kg", kWeight, 1, "Tons", "Kilogram"},
        {"10 st lb", kWeight, 10, "Stones", "Pounds"},
        {"60 mph km/h", kSpeed, 60, "Miles/hour", "Kilometers/hour"},
        {"10 kn m/s", kSpeed, 10, "Knots", "Meters/second"},
        {"30 mpg l/100km", kFuel, 30, "Miles/Gallon (US)", "Liters/100 KM"},
        {"2 bar psi", kPressure, 2, "Bars", "Pounds/sq inch"},
        {"760 mmHg kPa", kPressure, 760, "Millimeters/mercury", "Kilopascals"},
        {"1 kWh BTU", kEnergy, 1, "Kilowatt-hours", "BTUs"},
        {"1 kcal kJ", kEnergy, 1, "Kilocalories", "Kilojoules"},
        {"100 hp kW", kPower, 100, "HP (electric)", "Kilowatts"},
        {"100 PS hp", kPower, 100, "HP (metric)", "HP (electric)"},
        {"10 N·m lbf·ft", kTorque, 10, "Newton-meters", "Pound-feet"},
        {"10 Nm lbft", kTorque, 10, "Newton-meters", "Pound-feet"},
        {"1 kN lbf", kForce, 1, "Kilonewtons", "Pounds force"},
        {"1 GB MB", kComputer, 1, "Gigabyte", "Megabyte"},
        {"1 B b", kComputer, 1, "Byte", "Bit"},
        {"1 Mb MB", kComputer, 1, "Megabit", "Megabyte"},
        {"90 deg rad", kPlaneAngle, 90, "Degrees", "Radians"},
        {"10 cfm l/s", kFlow, 10, "Cubic feet/min", "Liters/sec"},
        {"1 cuft l", kVolume, 1, "Cubic feet", "Liters"},
    };
    expectReadings(readings);
}

TEST_F(QueryEngineTest, CaseCountsWhereItCarriesMeaning) {
    // "kN" and "KN" differ only in case yet land in Force and Speed. The partner matters as well:
    // "mb" beside Pa is Millibars, while "Kb" and "KB" stay within Computer as Kilobit and
    // Kilobyte.
    const Reading readings[] = {
        {"1 kN N", kForce, 1, "Kilonewtons", "Newtons"},
        {"1 KN mph", kSpeed, 1, "Knots", "Miles/hour"},
        {"1 mb Pa", kPressure, 1, "Millibars", "Pascals"},
        {"1 mm in", kLength, 1, "Millimeters", "Inches"},
        {"1 KB Kb", kComputer, 1, "Kilobyte", "Kilobit"},
        {"1 kb KB", kComputer, 1, "Kilobit", "Kilobyte"},
    };
    expectReadings(readings);
    // Ignoring case here would read the megametre as Millimeters, wrong by a factor of a billion,
    // so the query is refused.
    EXPECT_EQ(ask("1 Mm km").refusal.kind, RefusalKind::unknownUnit);
}

TEST_F(QueryEngineTest, SharedNamesAreSettledByTheRestOfTheQuery) {
    // The other unit picks the category and then the variant. "gal" with "l" is read in Fluids,
    // but "cuft" pulls it into Volume. Gallons are US by default, yet "Pints (British)" as the
    // target makes them British. "pt" beside "mm" can only be the printer's point, a Length.
    const Reading readings[] = {
        {"1 gal l", kFluids, 1, "Gallons (US)", "Liters"},
        {"1 gal to Pints (British)", kFluids, 1, "Gallons (British)", "Pints (British)"},
        {"2 cups to tbsp", kFluids, 2, "Cups (US)", "Tablespoons (US)"},
        {"1 bu l", kVolume, 1, "Bushels (US)", "Liters"},
        {"1 l ml", kFluids, 1, "Liters", "Milliliters"},
        {"1 l cuft", kVolume, 1, "Liters", "Cubic feet"},
        {"1 gal cuft", kVolume, 1, "Gallons (US liquid)", "Cubic feet"},
        {"1 oz g", kWeight, 1, "Ounces", "Grams"},
        {"1 oz ml", kFluids, 1, "Ounces (US)", "Milliliters"},
        {"1 fl oz ml", kFluids, 1, "Ounces (US)", "Milliliters"},
        {"1 dram g", kWeight, 1, "Drams", "Grams"},
        {"12 pt mm", kLength, 12, "Points (Printer)", "Millimeters"},
        {"1 ft·lbf J", kEnergy, 1, "Foot-lbs", "Joules"},
    };
    expectReadings(readings);

    QuerySettings british;
    // A preference between candidates, not a filter: "gal" beside "cuft" still gives Gallons (US
    // liquid) with it set.
    british.british = true;
    const Reading britishReadings[] = {
        {"1 gal l", kFluids, 1, "Gallons (British)", "Liters"},
        {"20 mpg l/100km", kFuel, 20, "Miles/Gallon (British)", "Liters/100 KM"},
        {"1 gal cuft", kVolume, 1, "Gallons (US liquid)", "Cubic feet"},
    };
    expectReadings(britishReadings, british);
}

TEST_F(QueryEngineTest, WhatNothingSettlesListsTheCandidates) {
    // The default that settles "gal" on the US unit does not settle "barrel", even though Barrels
    // (US) is among the candidates. The whole text is compared, so the order of the list is part
    // of the check.
    const QueryAnswer barrel = ask("1 barrel l");
    EXPECT_EQ(barrel.refusal.kind, RefusalKind::ambiguousUnit);
    EXPECT_EQ(barrel.refusal.text("tlm: "),
              "tlm: ambiguous unit \"barrel\"; it could be:\n"
              "  Barrels (Beer) (Fluids)\n  Barrels (British) (Fluids)\n"
              "  Barrels (Spirits) (Fluids)\n  Barrels (US) (Fluids)\n"
              "  Barrels (US, Oil) (Fluids)\n");
    EXPECT_EQ(barrel.refusal.candidates.size(), 5u);

    // Foot-pounds are Energy and Torque alike: the other side decides, or nothing does.
    EXPECT_EQ(ask("1 ft·lbf N·m").category, kTorque);
    EXPECT_EQ(ask("1 lbft kWh").category, kEnergy);
    // No target is given, so nothing can choose between Energy and Torque.
    const QueryAnswer either = ask("10 ft-lb");
    EXPECT_EQ(either.refusal.kind, RefusalKind::ambiguousUnit);
    EXPECT_EQ(either.refusal.text("tlm: "),
              "tlm: ambiguous unit \"ft-lb\"; it could be:\n"
              "  Foot-lbs (Energy)\n"
              "  Pound-feet (Torque)\n");
    QuerySettings torqueOnly;
    // Limiting the category removes the Energy reading. With no target named, the answer then
    // holds ten results, all in Torque.
    torqueOnly.onlyCategory = kTorque;
    EXPECT_EQ(ask("10 ft-lb", torqueOnly).targets.size(), 10u);

    // Both crowns are currencies and convert to dollars equally well, so the target cannot decide.
    // The candidates come in the order the names were loaded.
    const QueryAnswer crowns = ask("100 kr usd");
    EXPECT_EQ(crowns.refusal.kind, RefusalKind::ambiguousUnit);
    ASSERT_EQ(crowns.refusal.candidates.size(), 2u);
    EXPECT_EQ(crowns.refusal.candidates[0].unit, "Swedish Kronor");
    EXPECT_EQ(crowns.refusal.candidates[1].unit, "Norwegian Kroner");
}

TEST_F(QueryEngineTest, CurrenciesByCodeSymbolAndName) {
    // Codes match in any case, and a singular such as "US Dollar" finds the plural that was
    // loaded. "pound sterling" has to be taken as one two-word name, or its first word could be
    // read as the weight.
    const Reading readings[] = {
        {"100 USD to EUR", kCurrency, 100, "US Dollars", "Euro"},
        {"100 eur usd", kCurrency, 100, "Euro", "US Dollars"},
        {"100 $ in €", kCurrency, 100, "US Dollars", "Euro"},
        {"100 £ ¥", kCurrency, 100, "British Pounds", "Japanese Yen"},
        {"100 GBP JPY", kCurrency, 100, "British Pounds", "Japanese Yen"},
        {"100 euros to yen", kCurrency, 100, "Euro", "Japanese Yen"},
        {"100 pound sterling to usd", kCurrency, 100, "British Pounds", "US Dollars"},
        {"100 US Dollar to CNY", kCurrency, 100, "US Dollars", "Chinese Yuan"},
        {"100 czk nok", kCurrency, 100, "Czech Koruny", "Norwegian Kroner"},
    };
    expectReadings(readings);
    // Codes of currencies the rates do not hold name nothing.
    EXPECT_EQ(ask("100 CHF usd").refusal.kind, RefusalKind::unknownUnit);
}

TEST_F(QueryEngineTest, ValuesAndSeparators) {
    // In "1 in in cm" the first "in" is the unit, because the number still needs one, and the
    // second separates. The sign covers the whole mixed number: "-1 1/2" is -1.5, not -0.5. The
    // comma inside "Barrels (US, Oil)" belongs to the name and does not split it.
    const Reading readings[] = {
        {"10 km in mi", kLength, 10, "Kilometers", "Miles"},
        {"10km mi", kLength, 10, "Kilometers", "Miles"},
        {"10 km -> mi", kLength, 10, "Kilometers", "Miles"},
        {"10km->mi", kLength, 10, "Kilometers", "Miles"},
        {"10 km \u2192 mi", kLength, 10, "Kilometers", "Miles"},
        {"10 km as mi", kLength, 10, "Kilometers", "Miles"},
        {"10 km into mi", kLength, 10, "Kilometers", "Miles"},
        {"1.5e3 m = ft", kLength, 1500, "Meters", "Feet"},
        {"\u221240 C to F", kTemperature, -40, "Degrees Celcius", "Degrees Fahrenheit"},
        {"1/2 in cm", kLength, 0.5, "Inches", "Centimeters"},
        {"1 3/8 in cm", kLength, 1.375, "Inches", "Centimeters"},
        {"-1 1/2 in to cm", kLength, -1.5, "Inches", "Centimeters"},
        {"1 in in cm", kLength, 1, "Inches", "Centimeters"},
        {"10 Degrees Celcius Degrees Fahrenheit", kTemperature, 10, "Degrees Celcius",
         "Degrees Fahrenheit"},
        {"1 Barrels (US, Oil) to l", kFluids, 1, "Barrels (US, Oil)", "Liters"},
    };
    expectReadings(readings);

    QuerySettings commas;
    commas.useCommas = true;
    const Reading grouped[] = {{"1,234.5 km to mi", kLength, 1234.5, "Kilometers", "Miles"}};
    expectReadings(grouped, commas);
    // Without grouping a comma separates: the number stops there.
    EXPECT_EQ(ask("1,234.5 km to mi").refusal.kind, RefusalKind::noQuery);
}

TEST_F(QueryEngineTest, SeveralTargetsInTheOrderAsked) {
    // Four spellings of one request: commas and blanks both divide the targets, with or without
    // "to". The results must follow the order typed, not the order of the catalogue.
    for (const char* query : {"1 mi km ft", "1 mi to km, ft", "1 mi to km ft", "1 mi km,ft"}) {
        const QueryAnswer answer = ask(query);
        ASSERT_TRUE(answer.ok()) << query << ": " << answer.refusal.summary();
        ASSERT_EQ(answer.targets.size(), 2u) << query;
        EXPECT_EQ(answer.targets[0].unitName, "Kilometers") << query;
        EXPECT_EQ(answer.targets[0].resultText, "1.60934");
        EXPECT_EQ(answer.targets[1].unitName, "Feet") << query;
        EXPECT_EQ(answer.targets[1].resultText, "5280.00000");
    }
    const QueryAnswer every = ask("10 km");
    ASSERT_TRUE(every.ok());
    EXPECT_TRUE(every.everyUnit);
    // Length has 34 names in all, so the source unit itself is among the targets.
    EXPECT_EQ(every.targets.size(), 34u);
}

TEST_F(QueryEngineTest, MixedUnitsInAddUp) {
    // The parts are summed in the first unit: 5 ft 3 in is 5 + 3/12 = 5.25 Feet, and 1 lb 8 oz is
    // 1 + 8/16 = 1.5 Pounds. After the double prime the inches are already named, so the "in" that
    // follows is a separator.
    const Reading readings[] = {
        {"5 ft 3 in cm", kLength, 5.25, "Feet", "Centimeters"},
        {"5 ft 3 in to cm", kLength, 5.25, "Feet", "Centimeters"},
        {"5'3\" cm", kLength, 5.25, "Feet", "Centimeters"},
        {"5\u20323\u2033 in cm", kLength, 5.25, "Feet", "Centimeters"},
        {"1 lb 8 oz kg", kWeight, 1.5, "Pounds", "Kilogram"},
        {"1 gal 2 qt l", kFluids, 1.5, "Gallons (US)", "Liters"},
    };
    expectReadings(readings);
    const QueryAnswer answer = ask("5 ft 3 in cm");
    EXPECT_TRUE(answer.mixedSource);
    // The summary repeats the parts as they were typed instead of 5.25 Feet; the result is 5.25 x
    // 30.48 = 160.02.
    EXPECT_EQ(answer.summary(answer.targets[0]),
              "5 Feet 3 Inches = 160.02000 Centimeters (Length)");
}

TEST_F(QueryEngineTest, MixedUnitsOutCarryTheFractionInTheLastUnit) {
    struct Case {
        const char* query;
        int precision;
        const char* text;
    };
    // 180 cm is 70.866 in: five whole feet take 60 and 10.87 is left for the inches. The larger
    // unit comes first even when asked as "in;ft". Zero parts before the last are dropped, so 3 l
    // shows no gallons and a mile shows no feet, but the last unit stays even at 0.00. A minus
    // sign is written once, in front.
    const Case cases[] = {
        {"180 cm ft;in", 2, "5 ft 10.87 in"},
        {"180 cm to ft in", 2, "5 ft 10.87 in"},
        {"180 cm to in;ft", 2, "5 ft 10.87 in"},
        {"2.5 kg lb;oz", 2, "5 lb 8.18 oz"},
        {"80 kg st;lb", 3, "12 st 8.370 lb"},
        {"11.999 in ft;in", 2, "1 ft 0.00 in"},  // rounds up to a whole foot, never 12 in
        {"-180 cm ft;in", 2, "-5 ft 10.87 in"},
        {"1 cm ft;in", 2, "0.39 in"},
        {"1 mi to yd ft in", 2, "1760 yd 0.00 in"},
        {"5 l to gal;qt", 2, "1 gal 1.28 qt"},
        {"3 l to gal;qt", 2, "3.17 qt"},
    };
    for (const Case& c : cases) {
        QuerySettings settings;
        settings.precision = c.precision;
        const QueryAnswer answer = ask(c.query, settings);
        ASSERT_TRUE(answer.ok()) << c.query << ": " << answer.refusal.summary();
        // A mixed result counts as one target, however many units it names.
        ASSERT_EQ(answer.targets.size(), 1u) << c.query;
        EXPECT_EQ(answer.targets[0].resultText, c.text) << c.query;
    }
}

TEST_F(QueryEngineTest, TextsForTheSearchService) {
    const QueryAnswer answer = ask("10 km to mi");
    ASSERT_TRUE(answer.ok());
    EXPECT_EQ(answer.resultWithUnit(answer.targets[0]), "6.21371 Miles");
    EXPECT_EQ(answer.summary(answer.targets[0]), "10 Kilometers = 6.21371 Miles (Length)");
    QuerySettings settings;
    settings.precision = 2;
    const QueryAnswer mixed = ask("180 cm to ft in", settings);
    // The name joins the full unit names with a semicolon, while the result text already carries
    // its abbreviations, so the summary adds no unit after it.
    EXPECT_EQ(mixed.targets[0].unitName, "Feet;Inches");
    EXPECT_EQ(mixed.summary(mixed.targets[0]), "180 Centimeters = 5 ft 10.87 in (Length)");
}

TEST_F(QueryEngineTest, UnknownNamesSuggestTheNearest) {
    struct Case {
        const char* query;
        CategoryId only;
        const char* message;
    };
    // Near misses are measured against the other spellings too, not just the catalogue names:
    // "usdd" is close to the code USD, yet the message offers "US Dollars". "smoot" is close to
    // nothing and gets no suggestion. A limit to one category is named in the message.
    const Case cases[] = {
        {"5 kilometrs miles", kNoCategory,
         "unknown unit \"kilometrs\"; did you mean \"Kilometers\" (Length)?"},
        {"5 mile kilometrs", kNoCategory,
         "unknown unit \"kilometrs\"; did you mean \"Kilometers\" (Length)?"},
        {"1 inchs cm", kNoCategory, "unknown unit \"inchs\"; did you mean \"Inches\" (Length)?"},
        {"1 fot m", kNoCategory, "unknown unit \"fot\"; did you mean \"Feet\" (Length)?"},
        {"1 yrads m", kNoCategory, "unknown unit \"yrads\"; did you mean \"Yards\" (Length)?"},
        {"5 kilometrs m", kLength,
         "unknown unit \"kilometrs\" in Length; did you mean \"Kilometers\" (Length)?"},
        {"1 smoot m", kNoCategory, "unknown unit \"smoot\""},
        {"100 usdd eur", kNoCategory,
         "unknown unit \"usdd\"; did you mean \"US Dollars\" (Currency)?"},
    };
    for (const Case& c : cases) {
        QuerySettings settings;
        settings.onlyCategory = c.only;
        const QueryAnswer answer = ask(c.query, settings);
        EXPECT_EQ(answer.refusal.kind, RefusalKind::unknownUnit) << c.query;
        EXPECT_EQ(answer.refusal.summary(), c.message) << c.query;
    }
    const QueryAnswer answer = ask("5 kilometrs miles");
    // The suggestion is also handed over as data, so a caller need not take it out of the message.
    ASSERT_EQ(answer.refusal.candidates.size(), 1u);
    EXPECT_EQ(answer.refusal.candidates[0].unit, "Kilometers");
    EXPECT_EQ(answer.refusal.candidates[0].category, "Length");

    // Without suggestions (the desktop's search) the refusal only names what is unknown.
    QuerySettings withoutSuggestions;
    withoutSuggestions.suggestNames = false;
    const QueryAnswer bare = ask("5 kilometrs miles", withoutSuggestions);
    EXPECT_EQ(bare.refusal.kind, RefusalKind::unknownUnit);
    EXPECT_EQ(bare.refusal.summary(), "unknown unit \"kilometrs\"");
    EXPECT_TRUE(bare.refusal.candidates.empty());
}

TEST_F(QueryEngineTest, QueriesThatCannotBeAnswered) {
    struct Case {
        const char* query;
        RefusalKind kind;
        const char* message;
    };
    // Each row fails for a different reason, and the message quotes the word at fault where there
    // is one. Temperatures cannot be mixed because their scales start at different zeros, so 5 C
    // and 3 F have no sum. 1e400 is beyond the largest double, about 1.8e308.
    const Case cases[] = {
        {"", RefusalKind::noQuery, "nothing to convert"},
        {"km to mi", RefusalKind::noQuery, "no number to convert before \"km\""},
        {"10", RefusalKind::noQuery, "no unit after \"10\""},
        {"10 km to", RefusalKind::noQuery, "nothing to convert to after \"to\""},
        {"10 km mi 5", RefusalKind::noQuery, "unexpected number \"5\" among the targets"},
        {"10 km to mi to ft", RefusalKind::noQuery, "unexpected \"to\" among the targets"},
        {"1/0 in cm", RefusalKind::noQuery, "\"1/0\" divides by zero"},
        {"1e400 km mi", RefusalKind::notFinite, "\"1e400\" is not a finite number"},
        {"5 C 3 F to K", RefusalKind::notMixable,
         "mixed units work in Length, Weight, Fluids and Volume only"},
        {"1 C to F;K", RefusalKind::notMixable,
         "mixed units work in Length, Weight, Fluids and Volume only"},
        {"1 m to ft;ft", RefusalKind::notMixable, "a mixed result names a unit twice"},
        {"1 knots acres", RefusalKind::notOneCategory,
         "\"knots\" and \"acres\" are not units of one category"},
        {"1 Liters Milliliters", RefusalKind::ambiguousCategory,
         "\"Liters\" and \"Milliliters\" fit more than one category; choose one with -c:"},
    };
    for (const Case& c : cases) {
        const QueryAnswer answer = ask(c.query);
        EXPECT_EQ(answer.refusal.kind, c.kind) << c.query;
        EXPECT_EQ(answer.refusal.summary(), c.message) << c.query;
        // A refusal carries no partial results, even when some of the targets could be read.
        EXPECT_TRUE(answer.targets.empty()) << c.query;
    }
    std::string pasted = "1 m to";
    // "1", "m" and "to" make three pieces, and 62 targets bring them to 65, one over the limit.
    // Cutting the last three characters removes one " ft" and leaves exactly 64, which must pass.
    // Repeated targets are fine here; only a mixed result refuses them.
    for (int i = 0; i < 62; ++i) {
        pasted += " ft";
    }
    EXPECT_EQ(ask(pasted).refusal.summary(),
              "the query is too long: at most 64 numbers, names and separators");
    EXPECT_TRUE(ask(pasted.substr(0, pasted.size() - 3)).ok());
}

TEST_F(QueryEngineTest, CommandLineWordsKeepTheirClassicReadingFirst) {
    // Hands over separate words, as a shell would, so the engine knows where each argument ends;
    // ask gives it one line of text.
    auto words = [this](std::initializer_list<std::string_view> list, QuerySettings settings = {}) {
        const std::vector<std::string_view> args(list);
        return engine.answerArguments(args, settings);
    };
    // "t" is the start of exactly one Weight name, "Tons": that reading stays.
    EXPECT_EQ(words({"1", "t", "Kilogram"}).sourceName, "Tons");
    // "kg" is a symbol and starts no unit name, so the classic reading fails for the pair. Both
    // words are then read as symbols, which turns "t" from Tons into Metric Tonnes.
    EXPECT_EQ(words({"1", "t", "kg"}).sourceName, "Metric Tonnes");
    // VALUE is read like the value box: text that is no number is 0, the rest ignored.
    EXPECT_EQ(words({"12abc", "Miles", "Kilometers"}).value, 12);
    // As a line of text, "km to mi" is refused for lack of a number; as separate words the first
    // is the value, and unreadable text counts as 0.
    EXPECT_EQ(words({"abc", "km", "mi"}).value, 0);
    // "12abc" above loses its tail, but here the tail is a unit: "10km" gives both value and
    // source, which leaves "mi" and "ft" as two targets.
    const QueryAnswer glued = words({"10km", "mi", "ft"});
    ASSERT_TRUE(glued.ok());
    EXPECT_EQ(glued.sourceName, "Kilometers");
    EXPECT_EQ(glued.targets.size(), 2u);
    // A quoted name with blanks stays one name, even one that holds "in".
    directory.category(kCustom)->unitNames = {"Cups in jar", "Grams"};
    directory.category(kCustom)->targetNames = {"Grams", "Cups in jar"};
    // An entry belongs to the source and target at the same place: the first turns Cups in jar
    // into Grams, so 2 x 250 gives 500.00000.
    const CustomConversionView entries[] = {{250.0, L""}, {0.004, L""}};
    const CustomConversionArray custom(entries);
    data.custom = &custom;
    const QueryAnswer jar = words({"2", "Cups in jar", "g"});
    ASSERT_TRUE(jar.ok()) << jar.refusal.summary();
    EXPECT_EQ(jar.category, kCustom);
    EXPECT_EQ(jar.targets[0].resultText, "500.00000");
    EXPECT_EQ(words({"1e400", "Miles", "Kilometers"}).refusal.kind, RefusalKind::notFinite);
}

TEST(ResultDigits, SignificantAndExactBesideTheDisplayText) {
    struct Case {
        double value;
        ResultDigits digits;
        bool commas;
        const char* text;
    };
    using Style = ResultDigits::Style;
    // Significant digits are an upper limit, not padding: ten of them still show 1,234,567 without
    // decimals. Three are too few for that number, so it turns to exponent form, where grouping
    // has no effect. The exact style gives the digits that read back as the same double, which is
    // why 0.1 + 0.2 shows its rounding error.
    const Case cases[] = {
        {6.2137119223733395, {Style::display, 0}, false, "6.21371"},
        {6.2137119223733395, {Style::significant, 3}, false, "6.21"},
        {6.2137119223733395, {Style::significant, 17}, false, "6.2137119223733395"},
        {6.2137119223733395, {Style::exact, 0}, false, "6.2137119223733395"},
        {1234567.0, {Style::significant, 10}, true, "1,234,567"},
        {1234567.0, {Style::significant, 3}, true, "1.23e+06"},
        {0.1 + 0.2, {Style::exact, 0}, false, "0.30000000000000004"},
        {1e21, {Style::exact, 0}, true, "1e+21"},
        {0.000012345, {Style::significant, 2}, false, "1.2e-05"},
    };
    for (const Case& c : cases) {
        // The 5 sets the decimals of the display style alone; the other two styles take their
        // length from the digits argument or from the value.
        EXPECT_EQ(formatResultDigits(c.value, category::kLength, 5, c.commas, c.digits), c.text)
            << c.value;
    }
}

}  // namespace
}  // namespace tallimer
