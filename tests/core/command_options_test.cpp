/*
 * Pins the small parsing helpers for command line arguments. The number readers return an empty
 * optional for malformed or out-of-range text, and the option helpers decide whether an argument
 * is an option and where its value stands. takeOptionValue moves the caller's index past what it
 * used, so a parser can call it in a loop.
 */
#include "core/command_options.h"

#include <gtest/gtest.h>

#include <string_view>
#include <vector>

namespace tallimer {
namespace {

TEST(CommandOptionsTest, BoundedNumbersAreDigitsWithinTheirBoundsAndNothingElse) {
    const struct {
        std::string_view text;
        std::optional<int> read;
    } cases[] = {
        {"1", 1},
        {"99", 99},
        {"007", 7},
        {"-3", std::nullopt},
        {"0", std::nullopt},
        {"100", std::nullopt},
        {"", std::nullopt},
        {"+5", std::nullopt},
        {" 5", std::nullopt},
        {"5x", std::nullopt},
        {"9999999999", std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(parseBoundedInt(c.text, 1, 99), c.read) << c.text;
    }
    // A minus sign is read when the bounds allow a negative value; "-3" fails above because it
    // lies below 1.
    EXPECT_EQ(parseBoundedInt("-3", -5, 5), -3);

    using Pair = std::pair<int, int>;
    EXPECT_EQ(parseBoundedIntPair("240x320", "xX", 1, 10000), Pair(240, 320));
    EXPECT_EQ(parseBoundedIntPair("240X320", "xX", 1, 10000), Pair(240, 320));
    EXPECT_EQ(parseBoundedIntPair("5.1", ".", 0, 99), Pair(5, 1));
    // "0x10" does split at the x, into 0 and 10, but 0 is below the lower bound of 1.
    for (const std::string_view wrong : {"5", "5.", ".1", "5.1.2", "5.x", "0x10"}) {
        EXPECT_FALSE(parseBoundedIntPair(wrong, ".x", 1, 99)) << wrong;
    }
}

TEST(CommandOptionsTest, NegativeNumbersAndArrowsAreWordsNotOptions) {
    for (const std::string_view option : {"-x", "--data", "--", "-h", "-\xFF"}) {
        EXPECT_TRUE(looksLikeOption(option)) << option;
    }
    for (const std::string_view word : {"10", "-40", "-.5", "->", "-", "", "km-"}) {
        EXPECT_FALSE(looksLikeOption(word)) << word;
    }
}

TEST(CommandOptionsTest, AValueIsAttachedOrTheNextArgument) {
    // The attached form moves the index by one, from 0 to 1, and the separate form by two, from 1
    // to 3. Other and Missing leave it where it was.
    const std::vector<std::string_view> args = {"--os=4.2", "--os", "5.1", "--osx", "--os"};
    std::size_t index = 0;
    std::string_view value;
    EXPECT_EQ(takeOptionValue(args, index, "--os", value), OptionValue::Taken);
    EXPECT_EQ(value, "4.2");
    EXPECT_EQ(index, 1u);
    EXPECT_EQ(takeOptionValue(args, index, "--os", value), OptionValue::Taken);
    EXPECT_EQ(value, "5.1");
    EXPECT_EQ(index, 3u);
    EXPECT_EQ(takeOptionValue(args, index, "--os", value), OptionValue::Other);  // --osx
    EXPECT_EQ(index, 3u);
    index = 4;
    EXPECT_EQ(takeOptionValue(args, index, "--os", value), OptionValue::Missing);
    EXPECT_EQ(index, 4u);
    EXPECT_TRUE(isOption("--os=", "--os"));
    EXPECT_FALSE(isOption("--o", "--os"));
}

}  // namespace
}  // namespace tallimer
