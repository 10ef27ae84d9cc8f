/*
 * Checks how command-line arguments are sorted into options and plain words, and which
 * combinations are refused. The tests go through parse, which hands a literal list to
 * parseCommandLine and returns a result holding an ok flag, an error text and the filled options.
 * Accepted input is checked option by option; refused input is checked by its exact message. The
 * options are only parsed here: no unit is looked up and no conversion is run.
 */
#include "cli/command_line.h"

#include <gtest/gtest.h>

#include <initializer_list>

namespace tallimer {
namespace {

// The vector is gone once this returns, but the views in it point to string literals, which last
// for the whole program.
CommandLineParse parse(std::initializer_list<std::string_view> args) {
    const std::vector<std::string_view> list(args);
    return parseCommandLine(list);
}

TEST(CommandLine, ReadsOptionsAnywhereAroundTheThreeArguments) {
    const CommandLineParse parsed =
        parse({"-p", "2", "-c", "Area", "--commas", "1234567", "Square meters", "-v", "Acres"});
    // Stops the test and prints the parser's message, since the options mean little after a
    // refusal.
    ASSERT_TRUE(parsed.ok) << parsed.error;
    const TlmOptions& o = parsed.options;
    EXPECT_EQ(o.precision, 2);
    EXPECT_EQ(o.category, "Area");
    EXPECT_EQ(o.useCommas, true);
    EXPECT_TRUE(o.verbose);
    EXPECT_EQ(o.value, "1234567");
    EXPECT_EQ(o.fromUnit, "Square meters");
    EXPECT_EQ(o.toUnit, "Acres");
}

// Precision, commas and category must test as false when no argument mentions them, so that a
// default can still be told apart from a choice. Verbose is a plain switch that starts off.
TEST(CommandLine, UnsetSettingsStayUnsetForTheDefaultsToFill) {
    const CommandLineParse parsed = parse({"1", "a", "b"});
    ASSERT_TRUE(parsed.ok);
    EXPECT_FALSE(parsed.options.precision);
    EXPECT_FALSE(parsed.options.useCommas);
    EXPECT_FALSE(parsed.options.category);
    EXPECT_FALSE(parsed.options.verbose);
}

TEST(CommandLine, AllTakesValueAndSourceUnitOnly) {
    // The leading dash of -40 does not make it an option, even right after --all. With only two
    // words allowed in this mode, toUnit stays empty.
    const CommandLineParse parsed = parse({"--all", "-40", "Miles", "--json"});
    ASSERT_TRUE(parsed.ok) << parsed.error;
    EXPECT_TRUE(parsed.options.allUnits);
    EXPECT_TRUE(parsed.options.json);
    EXPECT_EQ(parsed.options.value, "-40");
    EXPECT_EQ(parsed.options.fromUnit, "Miles");
    EXPECT_EQ(parsed.options.toUnit, "");
    EXPECT_FALSE(parse({"1", "a", "b"}).options.json);
}

TEST(CommandLine, AcceptsAttachedAndLongForms) {
    // A short option may have its value joined directly to the letter; the long forms below use an
    // equals sign.
    CommandLineParse parsed = parse({"-p3", "-cLen", "1", "a", "b"});
    ASSERT_TRUE(parsed.ok) << parsed.error;
    EXPECT_EQ(parsed.options.precision, 3);
    EXPECT_EQ(parsed.options.category, "Len");

    parsed = parse({"--precision=4", "--category=Plane Angle", "--verbose", "1", "a", "b"});
    ASSERT_TRUE(parsed.ok) << parsed.error;
    EXPECT_EQ(parsed.options.precision, 4);
    EXPECT_EQ(parsed.options.category, "Plane Angle");
    EXPECT_TRUE(parsed.options.verbose);

    parsed = parse({"--commas", "1", "a", "--no-commas", "b"});
    ASSERT_TRUE(parsed.ok);
    EXPECT_EQ(parsed.options.useCommas, false) << "the last of the two wins";
}

TEST(CommandLine, NegativeValuesBatchMarkerAndDoubleDash) {
    struct Case {
        // The list only refers to an array that lives as long as the named table below. A Case
        // copied out of that table would not keep its arguments alive.
        std::initializer_list<std::string_view> args;
        const char* value;
        const char* from;
    };
    // A dash followed by a digit or a point starts a number, and a dash alone is a value too.
    // After "--" nothing is read as an option, so even -c, which otherwise takes a category,
    // becomes the source unit.
    const Case cases[] = {
        {{"-40", "c", "f"}, "-40", "c"},
        {{"-.5", "c", "f"}, "-.5", "c"},
        {{"-", "c", "f"}, "-", "c"},
        {{"--", "-x", "-c", "f"}, "-x", "-c"},
    };
    for (const Case& c : cases) {
        const CommandLineParse parsed = parse(c.args);
        ASSERT_TRUE(parsed.ok) << parsed.error;
        EXPECT_EQ(parsed.options.value, c.value);
        EXPECT_EQ(parsed.options.fromUnit, c.from);
    }
}

TEST(CommandLine, AnyNumberOfWordsMakeAQuery) {
    // Five words do not fit VALUE FROM TO, so they are kept in order in words and value stays
    // empty. "->" passes as a word although it begins with a dash.
    CommandLineParse parsed = parse({"--british", "1", "mi", "->", "km", "ft", "--sig", "4"});
    ASSERT_TRUE(parsed.ok) << parsed.error;
    EXPECT_EQ(parsed.options.words, (std::vector<std::string>{"1", "mi", "->", "km", "ft"}));
    EXPECT_EQ(parsed.options.value, "") << "VALUE FROM TO are three words";
    EXPECT_TRUE(parsed.options.british);
    EXPECT_EQ(parsed.options.significantDigits, 4);

    parsed = parse({"--exact", "10 km to mi"});
    // One quoted argument stays one word; it is not split at its blanks here.
    ASSERT_TRUE(parsed.ok) << parsed.error;
    EXPECT_EQ(parsed.options.words, std::vector<std::string>{"10 km to mi"});
    EXPECT_TRUE(parsed.options.exact);

    // The dash belongs to --query and is used up by it, so it does not appear among the words.
    parsed = parse({"--query", "-", "--json"});
    ASSERT_TRUE(parsed.ok) << parsed.error;
    EXPECT_TRUE(parsed.options.queryLines);
    EXPECT_TRUE(parsed.options.words.empty());
}

TEST(CommandLine, ListAndHelp) {
    CommandLineParse parsed = parse({"--list"});
    // The category is optional: --list at the end of the arguments is accepted and leaves it
    // unset, unlike --category, which must have a value.
    ASSERT_TRUE(parsed.ok);
    EXPECT_TRUE(parsed.options.listRequested);
    EXPECT_FALSE(parsed.options.listCategory);

    parsed = parse({"--list", "Plane Angle"});
    ASSERT_TRUE(parsed.ok);
    EXPECT_EQ(parsed.options.listCategory, "Plane Angle");

    // The abbreviation is kept as typed, not expanded to a category name.
    parsed = parse({"--list=vol"});
    ASSERT_TRUE(parsed.ok);
    EXPECT_EQ(parsed.options.listCategory, "vol");

    // Help takes precedence: the stray word and the --list after it cause no error.
    parsed = parse({"--help", "whatever", "--list"});
    ASSERT_TRUE(parsed.ok);
    EXPECT_TRUE(parsed.options.showHelp);
    EXPECT_TRUE(parse({"-h"}).options.showHelp);
}

TEST(CommandLine, UsageErrorsSayWhatIsWrong) {
    struct Case {
        std::initializer_list<std::string_view> args;
        const char* error;
    };
    // Number limits are tested just outside the range, 0 and 18 for --sig, 1 and 6 for -p, and the
    // whole text must be a number, so 3x and 3.0 fail. An empty value counts as missing for --data
    // and --registry. Short switches cannot be combined: -vx is reported whole, although -v alone
    // is valid. A lone dash, accepted as a value elsewhere, is refused with --all.
    const Case cases[] = {
        {{}, "expected VALUE FROM TO"},
        {{"--sig", "0", "1", "a", "b"}, "--sig takes a whole number from 1 to 17, not \"0\""},
        {{"--sig=18", "1", "a", "b"}, "--sig takes a whole number from 1 to 17, not \"18\""},
        {{"--sig", "3x", "1", "a", "b"}, "--sig takes a whole number from 1 to 17, not \"3x\""},
        {{"--sig", "3", "--exact", "1", "a", "b"}, "--sig and --exact do not go together"},
        {{"--query", "10 km to mi"}, "--query - reads its queries from standard input, one a line"},
        {{"--query", "-", "10", "km"},
         "--query - reads its queries from standard input, one a line"},
        {{"-p", "1", "1", "a", "b"}, "precision must be a whole number from 2 to 5, not \"1\""},
        {{"-p", "6", "1", "a", "b"}, "precision must be a whole number from 2 to 5, not \"6\""},
        {{"-p", "3.0", "1", "a", "b"}, "precision must be a whole number from 2 to 5, not \"3.0\""},
        {{"1", "a", "b", "-p"}, "option -p needs a value"},
        {{"1", "a", "b", "--category"}, "option --category needs a value"},
        {{"--data", "", "1", "a", "b"}, "--data needs a value"},
        {{"--registry=", "1", "a", "b"}, "--registry needs a value"},
        {{"-x", "1", "a", "b"}, "unknown option \"-x\""},
        {{"-vx", "1", "a", "b"}, "unknown option \"-vx\""},
        {{"--verbose=yes", "1", "a", "b"}, "option --verbose takes no value"},
        {{"--list", "Length", "Area"}, "--list takes at most one category"},
        {{"--names", "Custom", "Inch", "x"}, "--names takes at most a category and a unit"},
        {{"--all", "1", "a", "b"}, "--all expects VALUE FROM, got 3 arguments"},
        {{"--all", "1"}, "--all expects VALUE FROM, got 1 argument"},
        {{"--all", "-", "a"}, "--all takes one VALUE, not \"-\""},
        {{"--json=yes", "1", "a", "b"}, "option --json takes no value"},
    };
    for (const Case& c : cases) {
        const CommandLineParse parsed = parse(c.args);
        // Does not stop the loop, so one run reports all the rows that fail. The message is
        // compared in full, so a change of wording must be made here too.
        EXPECT_FALSE(parsed.ok);
        EXPECT_EQ(parsed.error, c.error);
    }
}

}  // namespace
}  // namespace tallimer
