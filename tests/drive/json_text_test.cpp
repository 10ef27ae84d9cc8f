/*
 * Checks how script text becomes values and how answers become JSON. A script line is split into
 * words; a word in double quotes is a JSON string literal, and the split keeps a flag that tells
 * it from a bare word. Counts are then taken from bare words only. Writing goes the other way,
 * from wide text to a UTF-8 literal. Malformed input has to come back as an empty result or an
 * error text, so the tests cover the refusals as closely as the good cases.
 */
#include "drive/json_text.h"

#include <gtest/gtest.h>

#include "drive/script_line.h"

namespace tallimer::drive {
namespace {

TEST(JsonTextTest, WritesUtf8WithQuotesBackslashesAndControlsEscaped) {
    // The text with a zero character is built with an explicit length of 5, since a plain literal
    // would end at the zero. The lone surrogate has no UTF-8 form and is written as U+FFFD, the
    // bytes EF BF BD.
    const struct {
        std::wstring text;
        std::string json;
    } cases[] = {
        {L"", "\"\""},
        {L"plain text", "\"plain text\""},
        {L"say \"hi\" \\ bye", "\"say \\\"hi\\\" \\\\ bye\""},
        {L"a\nb\rc\td\be\ff", "\"a\\nb\\rc\\td\\be\\ff\""},
        {std::wstring(L"nul\0x", 5), "\"nul\\u0000x\""},
        {L"\x01\x1f\x7f", "\"\\u0001\\u001f\\u007f\""},
        {L"caf\u00e9 \u00f7 \u2122", "\"caf\xc3\xa9 \xc3\xb7 \xe2\x84\xa2\""},
        {L"\U0001F600", "\"\xf0\x9f\x98\x80\""},
        {std::wstring(1, static_cast<wchar_t>(0xD800)), "\"\xef\xbf\xbd\""},  // lone surrogate
        {L"/", "\"/\""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(jsonString(c.text), c.json);
    }
}

TEST(JsonTextTest, ReadsStringLiteralsAndRefusesMalformedOnes) {
    const struct {
        std::string_view input;
        std::wstring text;
        // Length counts the input bytes used, both quotes included, not the characters produced.
        // For "12 apples" that is 9 + 2 = 11, so a caller can go on at the blank before rest; the
        // accented é in the UTF-8 case takes two of its 7 bytes.
        std::size_t length;
    } good[] = {
        {"\"\"", L"", 2},
        {"\"12 apples\" rest", L"12 apples", 11},
        {"\"a\\\"b\\\\c\\/d\"", L"a\"b\\c/d", 12},
        {"\"\\n\\r\\t\\b\\f\"", L"\n\r\t\b\f", 12},
        {"\"\\u00e9\\u2122\"", L"\u00e9\u2122", 14},
        {"\"\\ud83d\\ude00\"", L"\U0001F600", 14},
        {"\"caf\xc3\xa9\"", L"caf\u00e9", 7},
        {"\"\xe9t\xe9\"", L"\u00e9t\u00e9", 5},  // not UTF-8: read as Windows-1252
    };
    for (const auto& c : good) {
        const std::optional<JsonStringRead> read = readJsonString(c.input);
        ASSERT_TRUE(read) << c.input;
        EXPECT_EQ(read->text, c.text) << c.input;
        EXPECT_EQ(read->length, c.length) << c.input;
    }
    // Each of these breaks one rule: a missing opening or closing quote, an unknown or short
    // escape, half a surrogate pair, a high surrogate followed by something else, or a raw control
    // character.
    for (std::string_view bad :
         {"", "abc", "\"open", "\"bad \\x escape\"", "\"\\u12\"", "\"\\ud83d\"", "\"\\ude00\"",
          "\"\\ud83d\\u0041\"", "\"tab\there\"", "\"ends with backslash\\"}) {
        EXPECT_FALSE(readJsonString(bad)) << bad;
    }
}

TEST(ScriptLineTest, SplitsWordsAndJsonStrings) {
    // Runs of blanks and tabs separate words and the carriage return of a CRLF file is dropped,
    // while the blank inside the quotes stays in its word.
    SplitLine split = splitScriptLine("type  1029\t\"1 234\"\r");
    ASSERT_TRUE(split.error.empty());
    ASSERT_EQ(split.words.size(), 3u);
    EXPECT_EQ(split.words[0].text, L"type");
    EXPECT_FALSE(split.words[0].quoted);
    EXPECT_EQ(split.words[2].text, L"1 234");
    EXPECT_TRUE(split.words[2].quoted);

    // Both words have the text null; only the quoted flag lets a command tell the bare word from a
    // string that happens to read the same.
    EXPECT_EQ(splitScriptLine("clipboard null").words[1].quoted, false);
    EXPECT_EQ(splitScriptLine("clipboard \"null\"").words[1].quoted, true);
    EXPECT_TRUE(splitScriptLine("   ").words.empty());
    EXPECT_FALSE(splitScriptLine("type 1029 \"open").error.empty());
    // A closing quote must end the word, so text stuck to it is an error and not a second word.
    EXPECT_FALSE(splitScriptLine("type 1029 \"a\"b").error.empty());
}

// The largest int, 2147483647, is accepted and one more is refused instead of wrapping round.
// Signs, exponents and trailing letters are refused too, and so are digits in quotes.
TEST(CommandLineTest, CountsAreWholeNonNegativeNumbersThatFit) {
    EXPECT_EQ(parseCount(Word{L"1029", false}), 1029);
    EXPECT_EQ(parseCount(Word{L"0", false}), 0);
    EXPECT_EQ(parseCount(Word{L"2147483647", false}), 2147483647);
    for (const wchar_t* bad : {L"", L"-1", L"+1", L"1e3", L"12x", L"2147483648", L"99999999999"}) {
        EXPECT_FALSE(parseCount(Word{bad, false})) << bad;
    }
    EXPECT_FALSE(parseCount(Word{L"12", true}));
}

}  // namespace
}  // namespace tallimer::drive
