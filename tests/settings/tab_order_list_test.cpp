/*
 * Covers the list in which the user arranges the category tabs. tabOrderNames turns an order of
 * category ids into names, and tabOrderFromNames turns the edited names back, refusing a list that
 * is not a complete arrangement. The move functions calculate the new position and which buttons
 * stay enabled; they work on positions alone and do not touch the names.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/unit_catalogue.h"
#include "settings/tab_order_list.h"

namespace tallimer {
namespace {

// Each name stands at the position of its id, so a test can swap or replace entries and know the
// resulting ids.
std::vector<std::wstring> allNamesInIdOrder() {
    std::vector<std::wstring> names;
    for (CategoryId id = 0; id < kCategoryCount; ++id) {
        names.emplace_back(UnitCatalogue::categoryName(id));
    }
    return names;
}

TEST(TabOrderListTest, ListsTheTabsInOrderAndEndsWithCurrencyWhileItHasNoTab) {
    CategoryList reversed{};
    for (int position = 0; position < kCategoryCount; ++position) {
        // Position 0 gets 18 - 1 - 0 = 17, which is Currency, and position 17 gets 0, which is
        // Area.
        reversed[static_cast<std::size_t>(position)] = kCategoryCount - 1 - position;
    }
    const std::vector<std::wstring> shown = tabOrderNames(reversed, 18, true);
    ASSERT_EQ(shown.size(), 18u);
    EXPECT_EQ(shown.front(), L"Currency");
    EXPECT_EQ(shown.back(), L"Area");

    // Without currency data the screen keeps Currency last and shows 17 tabs.
    CategoryList withoutCurrency = builtInTabOrder();
    // The tab count is 17, but 18 names are expected: Currency stays in the list so that the saved
    // order remains complete.
    const std::vector<std::wstring> listed = tabOrderNames(withoutCurrency, 17, false);
    ASSERT_EQ(listed.size(), 18u);
    EXPECT_EQ(listed[16], L"Custom");
    EXPECT_EQ(listed[17], L"Currency");
}

TEST(TabOrderListTest, AdoptsOnlyAListNamingEveryCategoryOnce) {
    std::vector<std::wstring> names = allNamesInIdOrder();
    std::swap(names[0], names[17]);  // Currency first
    const std::optional<CategoryList> order = tabOrderFromNames(names);
    ASSERT_TRUE(order.has_value());
    // The result maps a position to a category id, so the swap shows as 17 in front and 0 at the
    // end, while position 7 is untouched.
    EXPECT_EQ((*order)[0], 17);
    EXPECT_EQ((*order)[17], 0);
    EXPECT_EQ((*order)[7], 7);

    std::vector<std::wstring> shortList = allNamesInIdOrder();
    shortList.pop_back();
    // This list still has 18 entries, but Area appears twice and category 3 is missing, so
    // checking the length alone would not catch it.
    std::vector<std::wstring> twice = allNamesInIdOrder();
    twice[3] = L"Area";
    std::vector<std::wstring> unknown = allNamesInIdOrder();
    unknown[5] = L"force";  // the comparison is exact
    for (const auto& refused : {shortList, twice, unknown}) {
        EXPECT_FALSE(tabOrderFromNames(refused).has_value());
    }
}

TEST(TabOrderListTest, SelectionEnablesUpAboveTheTopAndDownAboveTheBottom) {
    EXPECT_EQ(moveButtonsFor(-1, 18), (MoveButtons{false, false}));
    EXPECT_EQ(moveButtonsFor(0, 18), (MoveButtons{false, true}));
    EXPECT_EQ(moveButtonsFor(9, 18), (MoveButtons{true, true}));
    EXPECT_EQ(moveButtonsFor(17, 18), (MoveButtons{true, false}));
    // Valid positions end at 17. One past the end disables both buttons, just like -1 for no
    // selection.
    EXPECT_EQ(moveButtonsFor(18, 18), (MoveButtons{false, false}));
}

TEST(TabOrderListTest, UpAndDownMoveOnePlaceAndGreyTheButtonAtTheEnd) {
    struct Case {
        bool up;
        int from;
        int to;
        MoveButtons after;
    };
    // The expected buttons describe the position after the move: going up from 1 reaches 0, where
    // only down is left. At either end the item stays where it is, and with no selection the
    // position remains -1.
    const Case cases[] = {
        {true, 5, 4, {true, true}},     {true, 1, 0, {false, true}},
        {true, 0, 0, {false, true}},    {true, -1, -1, {false, false}},
        {false, 5, 6, {true, true}},    {false, 16, 17, {true, false}},
        {false, 17, 17, {true, false}}, {false, -1, -1, {false, false}},
    };
    for (const Case& c : cases) {
        const ItemMove move = c.up ? moveUp(c.from, 18) : moveDown(c.from, 18);
        EXPECT_EQ(move.to, c.to) << (c.up ? "up from " : "down from ") << c.from;
        EXPECT_EQ(move.buttons, c.after) << (c.up ? "up from " : "down from ") << c.from;
    }
}

}  // namespace
}  // namespace tallimer
