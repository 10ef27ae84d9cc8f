// tlm answering queries: the forms a user types, several targets, mixed units, suggestions,
// digits, --query -, JSON errors, and names from data kept harmless on a terminal.
#include <gtest/gtest.h>

#include <string>

#include "cli/tlm_program.h"
#include "tests/cli/tlm_run.h"

namespace tallimer {
namespace {

using testing::runTlmWith;
using testing::TlmRun;

TEST(TlmQuery, AnswersWhatTheUserTypes) {
    struct Case {
        std::initializer_list<std::string_view> args;
        const char* out;
    };
    // "in" is a connecting word between two units but means inches after a number or at the end: 5
    // ft 3 in is 63 inches, or 160.02 cm. Targets joined by a semicolon share one answer, so 180
    // cm is 70.87 inches, or 5 ft 10.87 in, while targets split by commas get a labelled line
    // each. "1 3/8" is 1.375, and 1.375 x 2.54 = 3.4925. A gallon is the US one unless --british
    // is given.
    const Case cases[] = {
        {{"10", "km", "mi"}, "6.21371\n"},
        {{"10 km to mi"}, "6.21371\n"},
        {{"10", "km", "in", "mi"}, "6.21371\n"},
        {{"10km", "mi"}, "6.21371\n"},
        {{"10 km -> mi"}, "6.21371\n"},
        {{"10", "km", "->", "mi"}, "6.21371\n"},
        {{"1.5e3 m = ft"}, "4921.25984\n"},
        {{"--commas", "1,000 km as mi"}, "621.37119\n"},
        {{"100", "°F", "°C"}, "37.77778\n"},
        {{"-40", "C", "F"}, "-40.00000\n"},
        {{"1 3/8 in", "cm"}, "3.49250\n"},
        {{"5", "ft", "3", "in", "cm"}, "160.02000\n"},
        {{"5'3\"", "cm"}, "160.02000\n"},
        {{"-p", "2", "180", "cm", "ft;in"}, "5 ft 10.87 in\n"},
        {{"-p", "2", "180", "cm", "to", "ft", "in"}, "5 ft 10.87 in\n"},
        {{"-p", "2", "2.5", "kg", "lb;oz"}, "5 lb 8.18 oz\n"},
        {{"1", "mi", "km", "ft"}, "Kilometers\t1.60934\nFeet\t5280.00000\n"},
        {{"1 mi to km, ft, yd"}, "Kilometers\t1.60934\nFeet\t5280.00000\nYards\t1760.00000\n"},
        {{"-p", "2", "100 cm to m, ft;in"}, "Meters\t1.00\nFeet;Inches\t3 ft 3.37 in\n"},
        {{"--british", "1", "gal", "l"}, "4.54600\n"},
        {{"1", "gal", "l"}, "3.78530\n"},
        {{"--sig", "3", "10", "km", "mi"}, "6.21\n"},
        {{"--exact", "10", "km", "mi"}, "6.2137119223733395\n"},
        {{"--exact", "-c", "Length", "1", "Miles", "Kilometers"}, "1.609344\n"},
        {{"-v", "1 ft to in, cm"},
         "Inches\t12.00000\t2.54 centimeters.  The length of the outer joint of the thumb.\n"
         "Centimeters\t30.48000\t1/100th of a meter.\n"},
    };
    for (const Case& c : cases) {
        const TlmRun run = runTlmWith(c.args);
        // The arguments are joined only to name the failing case in the messages below.
        std::string args;
        for (const std::string_view arg : c.args) {
            args += std::string(arg) + " ";
        }
        EXPECT_EQ(run.status, kExitOk) << args << run.err;
        EXPECT_EQ(run.out, c.out) << args;
        EXPECT_EQ(run.err, "") << args;
    }
    // No target: every unit of the category, as --all shows it.
    EXPECT_EQ(runTlmWith({"-p", "2", "100", "C"}).out,
              runTlmWith({"-p", "2", "--all", "100", "Degrees Celcius"}).out);
}

TEST(TlmQuery, RefusalsSayWhyOnStandardErrorOrAsOneJsonObject) {
    // The misspelt name is not corrected silently: the run fails with status 2 and only suggests
    // the nearest unit.
    TlmRun run = runTlmWith({"5", "kilometrs", "miles"});
    EXPECT_EQ(run.status, kExitUsage);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, "tlm: unknown unit \"kilometrs\"; did you mean \"Kilometers\" (Length)?\n");

    // With --json the refusal moves to standard output as one object and standard error stays
    // empty, so a caller reads a single stream. The status is still 2.
    run = runTlmWith({"--json", "5", "kilometrs", "miles"});
    EXPECT_EQ(run.status, kExitUsage);
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(run.out,
              "{\"error\":\"unknown unit \\\"kilometrs\\\"; did you mean \\\"Kilometers\\\" "
              "(Length)?\",\"candidates\":[{\"unit\":\"Kilometers\",\"category\":\"Length\"}]}\n");

    // The message names both units, but the candidates list the source alone, once for each
    // category that fits.
    run = runTlmWith({"--json", "1", "Liters", "Milliliters"});
    EXPECT_EQ(run.status, kExitUsage);
    EXPECT_EQ(run.out,
              "{\"error\":\"\\\"Liters\\\" and \\\"Milliliters\\\" fit more than one category; "
              "choose one with -c:\",\"candidates\":[{\"unit\":\"Liters\",\"category\":\"Fluids\"},"
              "{\"unit\":\"Liters\",\"category\":\"Volume\"}]}\n");

    // JSON gives each target its own complete object instead of the labelled columns of the plain
    // form.
    run = runTlmWith({"--json", "1 mi km ft"});
    EXPECT_EQ(run.status, kExitOk);
    EXPECT_EQ(run.out,
              "{\"category\":\"Length\",\"value\":1,\"from\":\"Miles\",\"to\":\"Kilometers\","
              "\"result\":\"1.60934\",\"note\":\"\"}\n"
              "{\"category\":\"Length\",\"value\":1,\"from\":\"Miles\",\"to\":\"Feet\","
              "\"result\":\"5280.00000\",\"note\":\"12 inches.  Originally the length of a human "
              "foot.\"}\n");
}

TEST(TlmQuery, ValuesThatAreNoFiniteNumberAreRefused) {
    for (const std::initializer_list<std::string_view> args :
         {std::initializer_list<std::string_view>{"-c", "Length", "1e400", "Miles", "Kilometers"},
          {"1e400 km to mi"},
          {"--all", "-1e999", "Miles"}}) {
        // 1e400 is above the largest double, about 1.8e308, so it would become infinity. It is
        // refused, unlike text that is no number, which reads as 0.
        const TlmRun run = runTlmWith(args);
        EXPECT_EQ(run.status, kExitUsage);
        EXPECT_EQ(run.out, "");
        EXPECT_NE(run.err.find("is not a finite number"), std::string::npos) << run.err;
    }
    // In a batch the line stays empty (JSON: no result) and the status says so at the end.
    TlmRun run = runTlmWith({"-p", "2", "-", "Miles", "Kilometers"}, "1\n1e999\n2\n-1e400\n");
    EXPECT_EQ(run.status, kExitUsage);
    EXPECT_EQ(run.out, "1.61\n\n3.22\n\n");
    EXPECT_EQ(run.err, "tlm: line 2 is not a finite number (nor are 1 more)\n");
    run = runTlmWith({"--json", "-", "Miles", "Kilometers"}, "1e999\n");
    EXPECT_EQ(run.out,
              "{\"category\":\"Length\",\"value\":null,\"from\":\"Miles\",\"to\":\"Kilometers\","
              "\"result\":null,\"note\":\"\"}\n");
}

TEST(TlmQuery, QueryLinesGetOneAnswerLineEach) {
    // Six lines go in and six come out, including the blank one and the last one, which has no
    // newline. Several targets are therefore put on one line with tabs between them.
    TlmRun run =
        runTlmWith({"-p", "2", "--query", "-"},
                   "10 km to mi\n1 mi km ft\r\n\nfoo to bar\n180 cm ft;in\n5 kilometrs mi");
    EXPECT_EQ(run.status, kExitUsage);
    EXPECT_EQ(run.out,
              "6.21\nKilometers\t1.61\tFeet\t5280.00\n\n"
              "error\tno number to convert before \"foo\"\n5 ft 10.87 in\n"
              "error\tunknown unit \"kilometrs\"; did you mean \"Kilometers\" (Length)?\n");
    // Errors are answers here: they go to standard output in the place of their query, marked by
    // "error" and a tab, and the lines after them are still answered. Only the status shows that
    // something failed.
    EXPECT_EQ(run.err, "");

    // An unknown name with nothing close to it still carries a candidates list, which is then
    // empty.
    run = runTlmWith({"--json", "--query", "-"}, "1 mi km\n1 smoot m\n");
    EXPECT_EQ(run.out,
              "{\"category\":\"Length\",\"value\":1,\"from\":\"Miles\",\"to\":\"Kilometers\","
              "\"result\":\"1.60934\",\"note\":\"\"}\n"
              "{\"error\":\"unknown unit \\\"smoot\\\"\",\"candidates\":[]}\n");

    // Status 0 needs every query to be answered; the one failed line in the runs above was enough
    // for 2.
    run = runTlmWith({"--query", "-"}, "10 km to mi\n");
    EXPECT_EQ(run.status, kExitOk);
}

// Names from a rates or custom file never reach a terminal with their control characters;
// JSON escapes them as JSON does.
TEST(TlmQuery, ControlCharactersInNamesAreEscapedForTheTerminal) {
    // Rates of 1, 2 and 3 give each currency a different result: one dollar is 0.50 of the second
    // and 0.33 of the third.
    const double rates[] = {1.0, 2.0, 3.0};
    const CustomConversionView entries[] = {{2.0, L"bell\a"}, {0.5, L"c1 \u009b"}};
    const CustomConversionArray custom(entries);
    TlmEnvironment environment;
    environment.directory.category(category::kCurrency)->unitNames = {
        "US Dollars", "Ctl\x01\x1b[31mRed", "Ctl\x01\x1b[32mGreen"};
    environment.data.currency = {rates, L"today"};
    DirectoryCategory& customNames = *environment.directory.category(category::kCustom);
    // The bytes c2 9b are the UTF-8 form of the single control character U+009B. It must be shown
    // as \x9b, so the escaping has to work on whole characters and not on bytes.
    customNames.unitNames = {"A\x1b", "B\xc2\x9b"};
    customNames.targetNames = {"B\xc2\x9b", "A\x1b"};
    environment.data.custom = &custom;

    TlmRun run = runTlmWith({"--list", "Currency"}, {}, environment);
    EXPECT_EQ(run.out, "US Dollars\nCtl\\x01\\x1b[31mRed\nCtl\\x01\\x1b[32mGreen\n");
    run = runTlmWith({"--list", "Custom"}, {}, environment);
    EXPECT_EQ(run.out, "A\\x1b -> B\\x9b\nB\\x9b -> A\\x1b\n");
    run = runTlmWith({"-p", "2", "--all", "1", "US Dollars"}, {}, environment);
    EXPECT_EQ(run.out,
              "US Dollars\t1.00\nCtl\\x01\\x1b[31mRed\t0.50\nCtl\\x01\\x1b[32mGreen\t0.33\n");
    // "A" is enough to find the name that ends in an escape character, so the user need not type
    // it. Notes are escaped in the same way as names.
    run = runTlmWith({"-v", "-c", "Custom", "1", "A", "B"}, {}, environment);
    EXPECT_EQ(run.out, "2.00000\nbell\\x07\n");
    // Both names start with "Ctl", so the word is ambiguous even inside one category. The
    // candidate list on standard error is escaped as well.
    run = runTlmWith({"1", "Ctl", "US Dollars"}, {}, environment);
    EXPECT_EQ(run.status, kExitUsage);
    EXPECT_EQ(run.err,
              "tlm: ambiguous unit \"Ctl\"; it could be:\n"
              "  Ctl\\x01\\x1b[31mRed (Currency)\n  Ctl\\x01\\x1b[32mGreen (Currency)\n");
    run = runTlmWith({"--json", "-c", "Custom", "1", "B", "A"}, {}, environment);
    EXPECT_EQ(run.out,
              "{\"category\":\"Custom\",\"value\":1,\"from\":\"B\\u009b\",\"to\":\"A\\u001b\","
              "\"result\":\"0.50000\",\"note\":\"c1 \\u009b\"}\n");
}

}  // namespace
}  // namespace tallimer
