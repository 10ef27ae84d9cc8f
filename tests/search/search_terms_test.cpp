// What the desktop hands over, made into one query text, and result ids read back.
#include "search/search_terms.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "search/result_id.h"

namespace tallimer {
namespace {

TEST(SearchTermsTest, TermsAndLinesBecomeOneTidyQuery) {
    struct Case {
        std::vector<std::string> terms;
        std::string query;
    };
    const Case cases[] = {
        {{"10", "km", "to", "mi"}, "10 km to mi"},
        {{"  10 ", "", "km\tto\nmi  "}, "10 km to mi"},
        {{"5'3\"", "cm"}, "5'3\" cm"},
        {{"100", "\xE2\x82\xAC", "to", "$"}, "100 \xE2\x82\xAC to $"},  // UTF-8 kept whole
        {{"\x1B[31m10", "km\x7F"}, "[31m10 km"},  // controls never reach the engine
        {{}, ""},
        {{" ", "\t"}, ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(queryFromTerms(c.terms), c.query);
        std::string line;
        for (const std::string& term : c.terms) {
            line += term + " ";
        }
        EXPECT_EQ(queryFromLine(line), c.query) << line;
    }
}

TEST(SearchTermsTest, ALongTextIsCutShortOfAHalfCharacter) {
    // 511 ASCII bytes and a 3-byte euro sign: the sign does not fit and goes whole.
    const std::string almost(kMaxSearchQueryBytes - 1, '1');
    EXPECT_EQ(queryFromLine(almost + "\xE2\x82\xAC"), almost);
    // One that fits exactly stays.
    const std::string shorter(kMaxSearchQueryBytes - 3, '1');
    EXPECT_EQ(queryFromLine(shorter + "\xE2\x82\xAC" + "more"), shorter + "\xE2\x82\xAC");
    // A pasted page is cut, not kept.
    const std::vector<std::string> page(100000, "word");
    EXPECT_LE(queryFromTerms(page).size(), kMaxSearchQueryBytes);
}

TEST(ResultIdTest, AnIdGivesBackItsQueryAndTarget) {
    const std::string id = formatResultId({"1 mi to km, ft", 1});
    EXPECT_EQ(id, "1:1 mi to km, ft");
    const std::optional<ResultId> parsed = parseResultId(id);
    ASSERT_TRUE(parsed);
    EXPECT_EQ(parsed->query, "1 mi to km, ft");
    EXPECT_EQ(parsed->target, 1);
    // A query with colons of its own.
    EXPECT_EQ(parseResultId("0:1:30 h to min")->query, "1:30 h to min");
}

TEST(ResultIdTest, TextThatIsNoIdOfOursNamesNothing) {
    for (const char* text :
         {"", ":10 km to mi", "x:10 km", "1000:10 km to mi", "-1:10 km", "10 km to mi", "1"}) {
        EXPECT_FALSE(parseResultId(text)) << text;
    }
    // What follows the colon is read like a typed query: no controls get through.
    EXPECT_EQ(parseResultId("2:10\nkm\x1B")->query, "10 km");
}

}  // namespace
}  // namespace tallimer
