// tallimer-search's command line and the window's command line it builds.
#include "search/service_options.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "search/window_command.h"

namespace tallimer {
namespace {

// Taking the vector by value lets a test write its words as a braced list; the views point into
// string literals, so they outlast the call.
ServiceOptionsResult parseWords(std::vector<std::string_view> words) {
    return parseServiceOptions(words);
}

TEST(ServiceOptionsTest, FilesAndIdleTimeAreTaken) {
    const ServiceOptionsResult none = parseWords({});
    EXPECT_EQ(none.error, "");
    EXPECT_EQ(none.options.idleSeconds, kDefaultIdleSeconds);
    EXPECT_TRUE(none.options.registryFile.empty());

    // A value may be the next word or follow an equals sign; the three options here mix both
    // spellings.
    const ServiceOptionsResult all =
        parseWords({"--registry", "/r.reg", "--data=/d", "--idle-exit", "5"});
    EXPECT_EQ(all.error, "");
    EXPECT_EQ(all.options.registryFile, "/r.reg");
    EXPECT_EQ(all.options.dataFolder, "/d");
    EXPECT_EQ(all.options.idleSeconds, 5);
    EXPECT_TRUE(parseWords({"--help"}).options.showHelp);
}

TEST(ServiceOptionsTest, WrongArgumentsAreSaidWithoutControls) {
    struct Case {
        std::vector<std::string_view> words;
        std::string error;
    };
    // The bounds are inclusive, so 0 and 86401 fall just outside, and 5s is refused whole instead
    // of being read as 5. The escape byte in the last case comes back as the four visible
    // characters \x1b, so printing the error cannot drive a terminal.
    const Case cases[] = {
        {{"--data"}, "--data needs a value"},
        {{"--idle-exit", "0"}, "--idle-exit wants seconds from 1 to 86400"},
        {{"--idle-exit=5s"}, "--idle-exit wants seconds from 1 to 86400"},
        {{"--idle-exit=86401"}, "--idle-exit wants seconds from 1 to 86400"},
        {{"10 km to mi"}, "unknown argument \"10 km to mi\""},
        {{"\x1B[2J"}, "unknown argument \"\\x1b[2J\""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(parseWords(c.words).error, c.error);
    }
}

TEST(WindowCommandTest, TheQueryComesLastAfterTheFilesAndADoubleDash) {
    // Without the double dash, the leading minus of -40 could pass for an option.
    EXPECT_EQ(windowArguments("-40 C to F", {}, {}),
              (std::vector<std::string>{"--", "-40 C to F"}));
    EXPECT_EQ(
        windowArguments("10 km to mi", "/r.reg", "/d"),
        (std::vector<std::string>{"--registry", "/r.reg", "--data", "/d", "--", "10 km to mi"}));
    // With no query and no files, even the double dash is left out.
    EXPECT_TRUE(windowArguments("", {}, {}).empty());
}

}  // namespace
}  // namespace tallimer
