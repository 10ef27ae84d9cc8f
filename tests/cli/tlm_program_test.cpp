/*
 * Runs tlm in-process through runTlmWith, which passes arguments, standard input and a
 * TlmEnvironment to runTlmCommandLine and brings back the exit status and the text of both output
 * streams. A default environment holds no custom or currency data, so tests that need some put
 * names into environment.directory and the matching numbers into environment.data, paired by
 * index. Output is mostly compared whole, because spacing, digits and line ends are part of what
 * is promised. A refused command gives kExitUsage, an empty standard output and a message that
 * starts with "tlm: ".
 */
#include "cli/tlm_program.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <initializer_list>
#include <string>
#include <vector>

#include "tests/cli/tlm_run.h"

namespace tallimer {
namespace {

using testing::runTlmWith;
using testing::TlmRun;

TEST(TlmProgram, PrintsTheResultAsTheConverterShowsIt) {
    struct Case {
        // The list only refers to an array of views. That array lives as long as the table because
        // the table is initialised directly from braces; a list copied out of the table must not
        // outlive it.
        std::initializer_list<std::string_view> args;
        const char* out;
    };
    // Without --commas the value "1,234.5" is read up to the comma, as 1; with it, 1234.5 x
    // 1.609344 gives 1,986.73517. Text that is no number reads as 0, and a fuel value of 0 gives 0
    // rather than a division by zero. A result too small for the chosen decimals switches to
    // scientific form with a three-digit exponent. The note shown by -v belongs to the destination
    // unit, and an empty note still prints its line.
    const Case cases[] = {
        {{"-c", "Length", "1", "Miles", "Kilometers"}, "1.60934\n"},
        {{"-c", "Temperature", "100", "Degrees Celcius", "Degrees Fahrenheit"}, "212.00000\n"},
        {{"-p", "2", "-c", "Area", "--commas", "1234567", "Square meters", "Acres"}, "305.07\n"},
        {{"--commas", "-c", "len", "1,234.5", "Miles", "Kilometers"}, "1,986.73517\n"},
        {{"-c", "len", "1,234.5", "Miles", "Kilometers"}, "1.60934\n"},
        {{"-c", "fuel", "0", "Liters/100 KM", "Miles/Gallon (US)"}, "0.00000\n"},
        {{"-p", "2", "-c", "Area", "abc", "Acres", "Hectares"}, "0.00\n"},
        {{"-c", "Weight", "0.000001", "Grams", "Kilogram"}, "1.000000e-009\n"},
        {{"-v", "-c", "Length", "1", "Meters", "Miles"},
         "0.00062\n5280 feet.  Originally 1000 paces.\n"},
        {{"-v", "1", "Miles", "Kilometers"}, "1.60934\n\n"},
    };
    for (const Case& c : cases) {
        const TlmRun run = runTlmWith(c.args);
        EXPECT_EQ(run.status, kExitOk) << run.err;
        EXPECT_EQ(run.out, c.out);
        EXPECT_EQ(run.err, "");
    }
}

TEST(TlmProgram, BatchConvertsEveryLine) {
    // Six input lines give six results. The carriage return after 1,000 is dropped, the blank line
    // and "abc" both read as 0, and the last line counts although no newline ends it.
    const TlmRun run = runTlmWith({"--commas", "-p", "2", "-", "Miles", "Kilometers"},
                                  "1\n1,000\r\n\nabc\n-2.5\n1e3");
    EXPECT_EQ(run.status, kExitOk) << run.err;
    EXPECT_EQ(run.out, "1.61\n1,609.34\n0.00\n0.00\n-4.02\n1,609.34\n");
}

TEST(TlmProgram, BatchWithNoInputPrintsNothingAndVerboseNoteComesLast) {
    // Empty input holds no line at all, unlike a blank line, which would give a zero result.
    EXPECT_EQ(runTlmWith({"-", "Miles", "Kilometers"}).out, "");
    // The note is printed once after the last result, not once per line, because all the lines
    // share one destination unit.
    const TlmRun run = runTlmWith({"-v", "-", "Kilometers", "Miles"}, "1\n2\n");
    EXPECT_EQ(run.out, "0.62137\n1.24274\n5280 feet.  Originally 1000 paces.\n");
}

TEST(TlmProgram, BatchKeepsLinesAcrossReadChunks) {
    std::string input;
    std::string expected;
    // The numbers 0 to 19999 with their newlines make 108890 bytes, far more than a small read
    // buffer holds. Their lengths grow from one digit to five, so lines fall across buffer ends at
    // varying places. A line cut in two would show up as a wrong or extra number.
    for (int i = 0; i < 20000; ++i) {
        input += std::to_string(i) + "\n";
        expected += std::to_string(i) + ".00\n";  // meters to meters
    }
    const TlmRun run = runTlmWith({"-p", "2", "-c", "len", "-", "Meters", "Meters"}, input);
    EXPECT_EQ(run.status, kExitOk);
    EXPECT_EQ(run.out, expected);
}

TEST(TlmProgram, ListsCategoriesAndUnits) {
    // The order is the converter's own: Custom and Currency come last, out of the alphabet. They
    // are listed even when no data is loaded for them.
    TlmRun run = runTlmWith({"--list"});
    EXPECT_EQ(run.status, kExitOk);
    EXPECT_EQ(run.out,
              "Area\nComputer\nEnergy\nFlow\nFluids\nForce\nFuel\nLength\nPlane Angle\nPower\n"
              "Pressure\nSpeed\nTemperature\nTorque\nVolume\nWeight\nCustom\nCurrency\n");
    run = runTlmWith({"--list", "temp"});
    EXPECT_EQ(run.out, "Degrees Celcius\nDegrees Fahrenheit\nDegrees Kelvin\nDegrees Rankine\n");
    // Custom is a known category that happens to have no entries, so the list is empty and the run
    // succeeds. "Lengths" is an error instead: a shortened name such as "temp" is accepted, a
    // longer one is not.
    run = runTlmWith({"--list", "Custom"});
    EXPECT_EQ(run.status, kExitOk);
    EXPECT_EQ(run.out, "");
    run = runTlmWith({"--list", "Lengths"});
    EXPECT_EQ(run.status, kExitUsage);
    EXPECT_EQ(run.out, "");
    EXPECT_NE(run.err.find("unknown category \"Lengths\""), std::string::npos) << run.err;
}

TEST(TlmProgram, ErrorsExitWithStatusTwoAndNothingOnStandardOutput) {
    // In turn: two units that share more than one category, two that share none, an unknown unit,
    // a category name that is too long, a precision out of range, an unknown option, and no
    // arguments at all.
    const std::initializer_list<std::string_view> cases[] = {
        {"1", "Liters", "Milliliters"},
        {"1", "Knots", "Acres"},
        {"1", "Smoots", "Meters"},
        {"-c", "Lengthy", "1", "Miles", "Meters"},
        {"-p", "9", "1", "Miles", "Meters"},
        {"--frobnicate"},
        {},
    };
    for (const auto& args : cases) {
        const TlmRun run = runTlmWith(args);
        EXPECT_EQ(run.status, kExitUsage);
        EXPECT_EQ(run.out, "");
        // rfind with position 0 can match only at the start, so this checks the prefix and not
        // just that the text occurs somewhere.
        EXPECT_EQ(run.err.rfind("tlm: ", 0), 0u) << run.err;
    }
}

TEST(TlmProgram, HelpExplainsTheInterface) {
    const TlmRun run = runTlmWith({"--help"});
    EXPECT_EQ(run.status, kExitOk);
    // The parts are searched for one by one, so the help text may be reworded or laid out anew as
    // long as each of these strings stays whole.
    for (const char* part : {"VALUE FROM TO", "--category", "--precision", "--commas",
                             "--no-commas", "--verbose", "--list", "--all VALUE FROM", "--json"}) {
        EXPECT_NE(run.out.find(part), std::string::npos) << part;
    }
}

TEST(TlmProgram, StoredDefaultsApplyUnlessAnOptionOverrides) {
    TlmEnvironment environment;
    // These fields stand for the settings stored by the user. Grouping also decides how the value
    // is read: "1,000" is a thousand under the default, but with --no-commas it reads as 1, which
    // gives 1.609.
    environment.defaultPrecision = 2;
    environment.defaultUseCommas = true;
    EXPECT_EQ(runTlmWith({"1,000", "Miles", "Kilometers"}, {}, environment).out, "1,609.34\n");
    EXPECT_EQ(
        runTlmWith({"-p", "3", "--no-commas", "1,000", "Miles", "Kilometers"}, {}, environment).out,
        "1.609\n");
}

TEST(TlmProgram, ConvertsWithLoadedCustomAndCurrencyData) {
    // Entry i belongs to name i of Custom, just as rate i belongs to name i of Currency. Keep the
    // arrays and the name lists in the same order and of the same length.
    const CustomConversionView entries[] = {{2.0, L"double it"}, {0.5, L"halve it \u00e9"}};
    const CustomConversionArray custom(entries);
    const double rates[] = {1.0, 0.5};
    TlmEnvironment environment;
    environment.directory.category(category::kCustom)->unitNames = {"Pairs", "Singles"};
    environment.directory.category(category::kCurrency)->unitNames = {"US Dollars", "Pesos"};
    // Only a pointer is stored, so custom has to outlive every run that uses this environment.
    environment.data.custom = &custom;
    environment.data.currency = {rates, L"1 Jan 2026"};

    // No targetNames are set here, and the same name serves as FROM and TO. Singles picks the
    // second entry, so 3 x 0.5 = 1.5, and the wide note comes out as UTF-8, with two bytes for the
    // accented letter.
    EXPECT_EQ(runTlmWith({"-v", "-c", "cust", "3", "Singles", "Singles"}, {}, environment).out,
              "1.50000\nhalve it \xc3\xa9\n");
    // The value is multiplied by the source rate and divided by the destination rate: 3 x 1.0 /
    // 0.5 = 6.
    EXPECT_EQ(runTlmWith({"-v", "-c", "curr", "3", "US Dollars", "Pesos"}, {}, environment).out,
              "6.00000\nCurrency conversions updated 1 Jan 2026.\n");
}

TEST(TlmProgram, AllShowsTheValueInEveryUnitOfTheCategoryInConverterOrder) {
    // The converter uses whole-number offsets: 100 + 273 = 373 for Kelvin and 212 + 459 = 671 for
    // Rankine. More exact constants would break these lines.
    const char* temperatures =
        "Degrees Celcius\t100.00\nDegrees Fahrenheit\t212.00\n"
        "Degrees Kelvin\t373.00\nDegrees Rankine\t671.00\n";
    EXPECT_EQ(runTlmWith({"--all", "-p", "2", "100", "degrees celc"}).out, temperatures);
    EXPECT_EQ(runTlmWith({"-c", "temp", "-p", "2", "--all", "100", "Degrees Celcius"}).out,
              temperatures);

    // One line per unit of --list, in its order.
    const TlmRun all = runTlmWith({"--all", "-c", "Length", "1", "Miles"});
    const TlmRun units = runTlmWith({"--list", "Length"});
    EXPECT_EQ(all.status, kExitOk);
    std::string names;
    // Takes the text before the tab from each line and so rebuilds the form that --list prints.
    // The walk needs every line to end in a newline, since start moves to the character after it.
    for (std::size_t start = 0; start < all.out.size();) {
        const std::size_t end = all.out.find('\n', start);
        names += all.out.substr(start, all.out.find('\t', start) - start) + "\n";
        start = end + 1;
    }
    EXPECT_EQ(names, units.out);
    EXPECT_NE(all.out.find("\nKilometers\t1.60934\n"), std::string::npos) << all.out;
    // Matching at position 0 also proves that Angstrom is the first line. 1609.344 meters are
    // 1.609344e13 of them, shown in scientific form.
    EXPECT_EQ(all.out.rfind("Angstrom\t1.609344e+013\n", 0), 0u) << all.out;

    // -v adds each unit's note as a third column.
    EXPECT_NE(runTlmWith({"--all", "-v", "-c", "len", "1", "Miles"})
                  .out.find("\nMiles\t1.00000\t5280 feet.  Originally 1000 paces.\n"),
              std::string::npos);
}

TEST(TlmProgram, AllAndJsonWithCustomAndCurrencyData) {
    const CustomConversionView entries[] = {
        {2.0, L"double it"}, {1.0 / 12, L"say \"dozen\"\tnow"}, {0.5, L"halve it \u00e9"}};
    const CustomConversionArray conversions(entries);
    const double rates[] = {1.0, 0.5};
    TlmEnvironment environment;
    DirectoryCategory& custom = *environment.directory.category(category::kCustom);
    // With targetNames set, entry i converts unitNames[i] to targetNames[i], and a source may
    // occur more than once. Pairs has two entries, so 3 becomes 6 Singles and 3 / 12 = 0.25
    // Dozens; the entry that starts from Singles is left out.
    custom.unitNames = {"Pairs", "Pairs", "Singles"};
    custom.targetNames = {"Singles", "Dozens", "Pairs"};
    environment.directory.category(category::kCurrency)->unitNames = {"US Dollars", "Pesos"};
    environment.data.custom = &conversions;
    environment.data.currency = {rates, L"1 Jan 2026"};

    // Custom: every conversion whose source is FROM, named by its destination.
    EXPECT_EQ(runTlmWith({"--all", "-c", "Custom", "3", "pairs"}, {}, environment).out,
              "Singles\t6.00000\nDozens\t0.25000\n");
    EXPECT_EQ(runTlmWith({"--json", "-c", "Custom", "3", "Pairs", "Dozens"}, {}, environment).out,
              "{\"category\":\"Custom\",\"value\":3,\"from\":\"Pairs\",\"to\":\"Dozens\","
              "\"result\":\"0.25000\",\"note\":\"say \\\"dozen\\\"\\tnow\"}\n");
    // The accented letter stays as plain UTF-8 in JSON. Only characters that JSON requires to be
    // escaped, such as the quotes and the tab of the note above, are changed.
    EXPECT_EQ(runTlmWith({"--json", "-c", "Custom", "3", "Singles", "Pairs"}, {}, environment).out,
              "{\"category\":\"Custom\",\"value\":3,\"from\":\"Singles\",\"to\":\"Pairs\","
              "\"result\":\"1.50000\",\"note\":\"halve it \xc3\xa9\"}\n");

    // Currency with VAT: the second column, and with_vat in JSON.
    environment.vatRate = 10.0;
    // The VAT rate is set only after the Custom runs, because VAT is refused outside Currency. It
    // is a percentage: 10 dollars are 20 Pesos, and 20 x 1.1 = 22.
    EXPECT_EQ(
        runTlmWith({"--all", "-p", "2", "-c", "Currency", "10", "US Dollars"}, {}, environment).out,
        "US Dollars\t10.00\t11.00\nPesos\t20.00\t22.00\n");
    // No -c is needed, since Pesos occurs in Currency alone. The result is 10 x 0.5 / 1.0 = 5, or
    // 5.50 with VAT, and JSON carries the note without -v.
    EXPECT_EQ(runTlmWith({"--json", "-p", "2", "--all", "10", "Pesos"}, {}, environment).out,
              "{\"category\":\"Currency\",\"value\":10,\"from\":\"Pesos\",\"to\":\"US Dollars\","
              "\"result\":\"5.00\",\"with_vat\":\"5.50\",\"note\":\"Currency conversions updated 1 "
              "Jan 2026.\"}\n"
              "{\"category\":\"Currency\",\"value\":10,\"from\":\"Pesos\",\"to\":\"Pesos\","
              "\"result\":\"10.00\",\"with_vat\":\"11.00\",\"note\":\"Currency conversions "
              "updated 1 Jan 2026.\"}\n");
}

TEST(TlmProgram, JsonPrintsOneLinePerResult) {
    struct Case {
        std::initializer_list<std::string_view> args;
        std::string input;
        const char* out;
    };
    // The value is a JSON number, but the result is a string, so its decimals survive as printed.
    // "-2.5" is taken as the value and not as an option. At two decimals -0.00155 would show only
    // zeros, hence the scientific form. Zero Kelvin gives -0.40 Rankine because -273 Celsius is
    // -459.4 Fahrenheit, and 459 is then added.
    const Case cases[] = {
        {{"--json", "-c", "Length", "1", "Miles", "Kilometers"},
         "",
         "{\"category\":\"Length\",\"value\":1,\"from\":\"Miles\",\"to\":\"Kilometers\","
         "\"result\":\"1.60934\",\"note\":\"\"}\n"},
        // The names as the converter spells them; -v adds nothing, the note is always there.
        {{"--json", "-v", "-p", "2", "-2.5", "meters", "mile"},
         "",
         "{\"category\":\"Length\",\"value\":-2.5,\"from\":\"Meters\",\"to\":\"Miles\","
         "\"result\":\"-1.553428e-003\",\"note\":\"5280 feet.  Originally 1000 paces.\"}\n"},
        // Batch: one line per value line, text that is no number reads as 0.
        {{"--json", "-v", "-p", "2", "-", "Meters", "Miles"},
         "1609.344\nabc\n",
         "{\"category\":\"Length\",\"value\":1609.344,\"from\":\"Meters\",\"to\":\"Miles\","
         "\"result\":\"1.00\",\"note\":\"5280 feet.  Originally 1000 paces.\"}\n"
         "{\"category\":\"Length\",\"value\":0,\"from\":\"Meters\",\"to\":\"Miles\","
         "\"result\":\"0.00\",\"note\":\"5280 feet.  Originally 1000 paces.\"}\n"},
        {{"--all", "--json", "-p", "2", "0", "Degrees Kelvin"},
         "",
         "{\"category\":\"Temperature\",\"value\":0,\"from\":\"Degrees Kelvin\",\"to\":\"Degrees "
         "Celcius\",\"result\":\"-273.00\",\"note\":\"\"}\n"
         "{\"category\":\"Temperature\",\"value\":0,\"from\":\"Degrees Kelvin\",\"to\":\"Degrees "
         "Fahrenheit\",\"result\":\"-459.40\",\"note\":\"\"}\n"
         "{\"category\":\"Temperature\",\"value\":0,\"from\":\"Degrees Kelvin\",\"to\":\"Degrees "
         "Kelvin\",\"result\":\"0.00\",\"note\":\"\"}\n"
         "{\"category\":\"Temperature\",\"value\":0,\"from\":\"Degrees Kelvin\",\"to\":\"Degrees "
         "Rankine\",\"result\":\"-0.40\",\"note\":\"\"}\n"},
    };
    for (const Case& c : cases) {
        const TlmRun run = runTlmWith(c.args, c.input);
        EXPECT_EQ(run.status, kExitOk) << run.err;
        EXPECT_EQ(run.out, c.out);
    }
}

TEST(TlmProgram, AllRejectsWhatASingleConversionRejects) {
    // Without data, Custom and Currency have no units: FROM is unknown there, as it is for
    // a single conversion.
    for (const char* category : {"Custom", "Currency"}) {
        // Both forms must report the unknown source in the same words. For the single conversion
        // only the start of the message is compared.
        const TlmRun single = runTlmWith({"-c", category, "1", "Pairs", "Singles"});
        const TlmRun all = runTlmWith({"--all", "-c", category, "1", "Pairs"});
        const std::string unknown =
            "tlm: unknown unit \"Pairs\" in " + std::string(category) + "\n";
        EXPECT_EQ(all.status, kExitUsage);
        EXPECT_EQ(all.out, "");
        EXPECT_EQ(all.err, unknown);
        EXPECT_EQ(single.err.rfind(unknown, 0), 0u) << single.err;
    }
    // "Mill" begins unit names in several categories. Without -c nothing decides between them, so
    // the message names each candidate with its category.
    const TlmRun ambiguous = runTlmWith({"--all", "1", "Mill"});
    EXPECT_EQ(ambiguous.status, kExitUsage);
    EXPECT_EQ(ambiguous.err.rfind("tlm: ambiguous unit \"Mill\"; it could be:\n", 0), 0u);
    EXPECT_NE(ambiguous.err.find("  Millimeters (Length)\n"), std::string::npos) << ambiguous.err;
    EXPECT_NE(ambiguous.err.find("  Milligrams (Weight)\n"), std::string::npos);

    // Grams is a real unit, but -c Length limits the search to Length, so it is refused there just
    // like an invented name.
    const std::initializer_list<std::string_view> cases[] = {
        {"--all", "1", "Smoots"},
        {"--all", "-c", "Length", "1", "Grams"},
    };
    for (const auto& args : cases) {
        const TlmRun run = runTlmWith(args);
        EXPECT_EQ(run.status, kExitUsage);
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(run.err.rfind("tlm: ", 0), 0u) << run.err;
    }
    TlmEnvironment withVat;
    withVat.vatRate = 10.0;
    // The rate comes from the environment and not from an option here; the check still applies,
    // because Miles leads to Length.
    const TlmRun vat = runTlmWith({"--all", "1", "Miles"}, {}, withVat);
    EXPECT_EQ(vat.status, kExitUsage);
    EXPECT_EQ(vat.err, "tlm: --vat applies to Currency conversions only\n");
}

}  // namespace
}  // namespace tallimer
