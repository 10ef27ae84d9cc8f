/*
 * Checks how the window program's command line is read, by handing argument lists to
 * parseGuiOptions and comparing the options or the error that come back. An empty error means the
 * line was accepted; a refusal is recognised by any error text, whose wording is left open. Words
 * that belong to no option are gathered into one query string.
 */
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "gui/gui_options.h"

namespace tallimer::gui {
namespace {

// Taking a vector by value lets the tests write their arguments as a braced list.
GuiOptionsResult parse(std::vector<std::string_view> args) {
    return parseGuiOptions(args);
}

TEST(GuiOptionsTest, TakesTheSharedOptionsAndItsOwn) {
    // Values are given both as the next word and after an equals sign; the two forms may be mixed
    // on one line.
    const GuiOptionsResult result =
        parse({"--data", "/d", "--registry=/r.reg", "--screen", "320x240", "--os", "4.21",
               "--screenshot=/s.png", "--depth", "1", "--open", "32779"});
    ASSERT_EQ(result.error, "");
    EXPECT_EQ(result.options.app.dataFolder, "/d");
    EXPECT_EQ(result.options.app.registryFile, "/r.reg");
    ASSERT_TRUE(result.options.app.screen.has_value());
    EXPECT_EQ(result.options.app.screen->width, 320);
    EXPECT_EQ(result.options.app.os.major, 4);
    EXPECT_EQ(result.options.app.os.minor, 21);
    EXPECT_EQ(result.options.screenshotFile, "/s.png");
    EXPECT_EQ(result.options.app.depth, 1);
    EXPECT_EQ(result.options.openCommand, 32779);
    // 32 is the highest depth accepted; 33 is refused further down.
    EXPECT_EQ(parse({"--depth=32"}).options.app.depth, 32);
    EXPECT_EQ(parse({"--open", "32826"}).options.openCommand, 32826);
    EXPECT_EQ(parse({"--open=1149"}).options.openCommand, 1149);
    EXPECT_EQ(parse({"--focus", "1039"}).options.focusControl, 1039);

    const GuiOptionsResult defaults = parse({});
    EXPECT_EQ(defaults.error, "");
    EXPECT_EQ(defaults.options.app.os.major, 5);
    EXPECT_EQ(defaults.options.app.os.minor, 1);
    EXPECT_TRUE(defaults.options.screenshotFile.empty());
    EXPECT_FALSE(defaults.options.app.depth.has_value());  // the real display's
    EXPECT_FALSE(defaults.options.openCommand.has_value());
    EXPECT_FALSE(defaults.options.focusControl.has_value());
}

TEST(GuiOptionsTest, WordsThatAreNoOptionAreTheQuery) {
    struct Case {
        std::vector<std::string_view> args;
        std::string query;
    };
    // Query words are joined with single spaces, and options with their values drop out wherever
    // they stand. "-40" and "->" count as words although they begin with a dash, while "-x" and a
    // lone "-" are refused below unless "--" comes first.
    const Case cases[] = {
        {{"10 km to mi"}, "10 km to mi"},
        {{"--data", "/d", "10", "km", "--screen", "240x320", "to", "mi"}, "10 km to mi"},
        {{"-40", "C", "to", "F"}, "-40 C to F"},
        {{"10", "km", "->", "mi"}, "10 km -> mi"},
        {{"--", "-", "--data=/etc", "x"}, "- --data=/etc x"},
        {{"--", "--os", "5.1"}, "--os 5.1"},  // after "--" nothing is an option
        {{"--os", "5.1"}, ""},
    };
    for (const Case& c : cases) {
        const GuiOptionsResult result = parse(c.args);
        EXPECT_EQ(result.error, "") << c.query;
        EXPECT_EQ(result.options.app.query, c.query);
    }
}

TEST(GuiOptionsTest, RefusesWhatItCannotUse) {
    // The lists cover missing and empty values, numbers out of range or with trailing text, and
    // unknown options. A valid query in front does not excuse a "--data" without its value.
    const std::vector<std::vector<std::string_view>> wrong = {
        {"--os"},
        {"--os", "5"},
        {"--os", "5.x"},
        {"--os", "0.1"},
        {"--os", "5.-1"},
        {"--os", "5.1.2"},
        {"--screenshot"},
        {"--screenshot="},
        {"--screen", "0x5"},
        {"--frobnicate"},
        {"-x"},
        {"-"},
        {"10 km to mi", "--data"},
        {"--depth"},
        {"--depth", "0"},
        {"--depth", "33"},
        {"--depth", "8bit"},
        {"--open"},
        {"--open", "0"},
        {"--open", "tips"},
        {"--focus"},
        {"--focus", "x"},
    };
    for (const auto& args : wrong) {
        // The message shows the first and last word, so no list here may be empty.
        EXPECT_NE(parse(args).error, "") << args.front() << " " << args.back();
    }
}

}  // namespace
}  // namespace tallimer::gui
