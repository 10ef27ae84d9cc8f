#include "settings/settings_lists.h"

#include <gtest/gtest.h>

namespace tallimer {
namespace {

TEST(TabOrder, UsesOnlyAnArrangementOfAllEighteenCategories) {
    const CategoryList builtIn = builtInTabOrder();
    const CategoryList reversed = {17, 16, 15, 14, 13, 12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1, 0};
    EXPECT_EQ(parseTabOrder(L"17,16,15,14,13,12,11,10,9,8,7,6,5,4,3,2,1,0"), reversed);
    struct Case {
        const wchar_t* label;
        const wchar_t* text;
    };
    const Case ignored[] = {
        {L"empty", L""},
        {L"one missing", L"17,16,15,14,13,12,11,10,9,8,7,6,5,4,3,2,1"},
        // Same sum (153) and all in range, but 0 twice and 3 missing: still not an order.
        {L"3 and 4 as 0 and 7", L"0,1,2,0,7,5,6,7,8,9,10,11,12,13,14,15,16,17"},
        {L"out of range", L"18,1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,-1"},
        {L"nineteen", L"0,1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,0"},
        {L"trailing comma", L"0,1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,"},
        {L"words", L"a,b,c"},
    };
    for (const Case& c : ignored) {
        EXPECT_EQ(parseTabOrder(c.text), builtIn) << c.label;
    }
    // Pieces read like C's integer conversion: blanks and a sign before the digits.
    EXPECT_EQ(parseTabOrder(L" 17,+16,15,14,13,12,11,10,9,8,7,6,5,4,3,2,1,0x"), reversed);
}

TEST(PickList, TakesEighteenNumbersAndFlagsAnyOtherCount) {
    const PickList full = parsePickList(L"1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,x");
    EXPECT_FALSE(full.wrongCount);
    EXPECT_EQ(full.indices[0], 1);
    EXPECT_EQ(full.indices[16], 17);
    EXPECT_EQ(full.indices[17], 0);  // not a number

    const PickList empty = parsePickList(L"");
    EXPECT_FALSE(empty.wrongCount);
    EXPECT_EQ(empty.indices, CategoryList{});

    const PickList seventeen = parsePickList(L"1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17");
    EXPECT_TRUE(seventeen.wrongCount);
    EXPECT_EQ(seventeen.indices, CategoryList{});
    EXPECT_TRUE(parsePickList(std::wstring(100000, L',')).wrongCount);
}

TEST(CategoryListText, FormatsEighteenNumbersWithCommasAndReadsBack) {
    CategoryList picks{};
    picks[0] = 3;
    picks[17] = -1;
    const std::wstring text = formatCategoryList(picks);
    EXPECT_EQ(text, L"3,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,-1");
    EXPECT_EQ(parsePickList(text).indices, picks);
}

TEST(LastTab, PacksCategoryAndBothIndices) {
    EXPECT_EQ(packLastTab(12, 1, 2), 786690u);
    const LastConversion last = unpackLastTab(786690);
    EXPECT_EQ(last.category, 12);
    EXPECT_EQ(last.sourceIndex, 1);
    EXPECT_EQ(last.targetIndex, 2);
    // No category: saved with both indices 0.
    EXPECT_EQ(packLastTab(kNoCategory, 5, 6), 18u << 16);
    // Indices that do not fit their 8 bits resume at the first row rather than a wrong one.
    EXPECT_EQ(packLastTab(17, 300, -1), 17u << 16);
    // Only the lowest three bytes count; a category byte past 18 means none.
    const LastConversion high = unpackLastTab(0xFF0C0102u);
    EXPECT_EQ(high.category, 12);
    EXPECT_EQ(unpackLastTab(0x00630000u).category, kNoCategory);
}

}  // namespace
}  // namespace tallimer
