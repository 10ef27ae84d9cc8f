/*
 * Checks the order in which names are sorted for a reader. Characters are first turned into one or
 * two plain base letters, and names are compared by those; only when they read the same does the
 * exact text decide. The tests go from a whole sorted list, through single pairs that tie or
 * nearly tie, down to the letter table itself. The last one mixes packed texts with ordinary
 * strings in one comparison.
 */
#include "core/reading_order.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "core/packed_texts.h"

namespace tallimer {
namespace {

using Names = std::vector<std::wstring>;

// Takes the list by value, so sorting leaves the caller's copy as it was.
Names sortedForReading(Names names) {
    std::sort(names.begin(), names.end(),
              [](const std::wstring& a, const std::wstring& b) { return readsBefore(a, b); });
    return names;
}

TEST(ReadingOrder, AccentedNamesSortAmongTheirBaseLetters) {
    const Names expected = {L"Afghanistan",    L"\u00C5land Islands",
                            L"Albania",        L"C\u00F4te d'Ivoire",
                            L"Croatia",        L"Czechia",
                            L"\u00E9cu",       L"Euro",
                            L"R\u00E9union",   L"Rwanda",
                            L"\u0160ri Lanka", L"Sudan",
                            L"T\u00FCrkiye",   L"Tuvalu",
                            L"\u017Dloty",     L"Zloty Two"};
    // Reversing and then rotating by five gives a fixed disorder, so a failure repeats on the next
    // run.
    Names shuffled = expected;
    std::reverse(shuffled.begin(), shuffled.end());
    std::rotate(shuffled.begin(), shuffled.begin() + 5, shuffled.end());
    EXPECT_EQ(sortedForReading(shuffled), expected);
}

// "Strasse" and "Straße" both read as "strasse"; at the first difference "s" is 0x73 and "ß" is
// 0xDF, so "Strasse" goes first. "Straße" still precedes "Strassen", because the shorter reading
// is settled before the code units are looked at.
TEST(ReadingOrder, NamesEqualButForCaseOrAccentsAreOrderedByTheirExactText) {
    // Equal for reading; the code units decide, so the order never depends on arrival.
    const std::pair<std::wstring, std::wstring> before[] = {
        {L"Euro", L"euro"},
        {L"ecu", L"\u00E9cu"},
        {L"Strasse", L"Stra\u00DFe"},   // "ß" reads as "ss"
        {L"Aeble", L"\u00C6ble"},       // "Æ" reads as "ae"
        {L"Oeuvre", L"\u0152uvre"},     // "Œ" reads as "oe"
        {L"Stra\u00DFe", L"Strassen"},  // then the length decides
        {L"A", L"a"},
        {L"", L"a"},
    };
    // Both directions are checked because std::sort needs a consistent order: if a goes before b,
    // b must not go before a, and a text must equal itself.
    for (const auto& [first, second] : before) {
        EXPECT_LT(compareForReading(first, second), 0);
        EXPECT_GT(compareForReading(second, first), 0);
        EXPECT_EQ(compareForReading(first, first), 0);
    }
}

TEST(ReadingOrder, EveryLatin1AndExtendedALetterReadsAsItsBaseLetters) {
    const std::pair<std::wstring, std::wstring> letters[] = {
        {L"Aa\u00C0\u00C1\u00C2\u00C3\u00C4\u00C5\u00E0\u00E1\u00E2\u00E3\u00E4\u00E5"
         L"\u0100\u0101\u0102\u0103\u0104\u0105",
         L"a"},
        {L"\u00C6\u00E6", L"ae"},
        {L"Cc\u00C7\u00E7\u0106\u0107\u0108\u0109\u010A\u010B\u010C\u010D", L"c"},
        {L"Dd\u00D0\u00F0\u010E\u010F\u0110\u0111", L"d"},
        {L"Ee\u00C8\u00C9\u00CA\u00CB\u00E8\u00E9\u00EA\u00EB\u0112\u0113\u0114\u0115\u0116"
         L"\u0117\u0118\u0119\u011A\u011B",
         L"e"},
        {L"Gg\u011C\u011D\u011E\u011F\u0120\u0121\u0122\u0123", L"g"},
        {L"Hh\u0124\u0125\u0126\u0127", L"h"},
        {L"Ii\u00CC\u00CD\u00CE\u00CF\u00EC\u00ED\u00EE\u00EF\u0128\u0129\u012A\u012B\u012C"
         L"\u012D\u012E\u012F\u0130\u0131",
         L"i"},
        {L"\u0132\u0133", L"ij"},
        {L"Jj\u0134\u0135", L"j"},
        {L"Kk\u0136\u0137\u0138", L"k"},
        {L"Ll\u0139\u013A\u013B\u013C\u013D\u013E\u013F\u0140\u0141\u0142", L"l"},
        {L"Nn\u00D1\u00F1\u0143\u0144\u0145\u0146\u0147\u0148\u0149\u014A\u014B", L"n"},
        {L"Oo\u00D2\u00D3\u00D4\u00D5\u00D6\u00D8\u00F2\u00F3\u00F4\u00F5\u00F6\u00F8\u014C"
         L"\u014D\u014E\u014F\u0150\u0151",
         L"o"},
        {L"\u0152\u0153", L"oe"},
        {L"Rr\u0154\u0155\u0156\u0157\u0158\u0159", L"r"},
        {L"Ss\u015A\u015B\u015C\u015D\u015E\u015F\u0160\u0161\u017F", L"s"},
        {L"\u00DF", L"ss"},
        {L"Tt\u0162\u0163\u0164\u0165\u0166\u0167", L"t"},
        {L"\u00DE\u00FE", L"th"},
        {L"Uu\u00D9\u00DA\u00DB\u00DC\u00F9\u00FA\u00FB\u00FC\u0168\u0169\u016A\u016B\u016C"
         L"\u016D\u016E\u016F\u0170\u0171\u0172\u0173",
         L"u"},
        {L"Ww\u0174\u0175", L"w"},
        {L"Yy\u00DD\u00FD\u00FF\u0176\u0177\u0178", L"y"},
        {L"Zz\u0179\u017A\u017B\u017C\u017D\u017E", L"z"},
        // Signs stay themselves.
        {L"\u00D7", L"\u00D7"},
        {L"\u00F7", L"\u00F7"},
    };
    // A set, so a character listed twice counts once and cannot hide one that was left out.
    std::set<wchar_t> covered;
    for (const auto& [characters, base] : letters) {
        for (const wchar_t c : characters) {
            const ReadingLetters read = readingLetters(c);
            EXPECT_EQ(read.first, base[0]) << std::hex << static_cast<int>(c);
            // The second letter is 0 when a character reads as a single letter; "æ" gives 'a' and
            // then 'e'.
            EXPECT_EQ(read.second, base.size() > 1 ? base[1] : 0)
                << std::hex << static_cast<int>(c);
            // Plain ASCII letters are checked above but kept out of the count, which must come to
            // the 192 code points from 0xC0 to 0x17F.
            if (c >= 0xC0 && c <= 0x17F) {
                covered.insert(c);
            }
        }
    }
    EXPECT_EQ(covered.size(), 0x17Fu - 0xC0u + 1u);  // the whole table
}

TEST(ReadingOrder, ComparesPackedListTextsLikeStrings) {
    PackedTexts texts;
    ASSERT_TRUE(texts.append(L"R\u00E9union"));
    ASSERT_TRUE(texts.append(L"Rwanda"));
    EXPECT_TRUE(readsBefore(texts.at(0), texts.at(1)));
    // "Réunio" is a prefix of "Réunion" and so goes first.
    EXPECT_TRUE(readsBefore(std::wstring_view(L"R\u00E9unio"), texts.at(0)));
    // Equal texts must give false, since the comparison is strict.
    EXPECT_FALSE(readsBefore(texts.at(1), std::wstring(L"Rwanda")));
}

}  // namespace
}  // namespace tallimer
