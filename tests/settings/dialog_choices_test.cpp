/*
 * Checks how the lists in the settings dialogs translate between stored values and item positions.
 * The general choices offset a number by a constant, so precision 4 becomes item 2 and category 17
 * becomes item 18. The connection choices put three fixed names before the phonebook and look up
 * the stored name in the result. In both groups a position of -1 means that no item is chosen.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "settings/connection_choices.h"
#include "settings/general_choices.h"

namespace tallimer {
namespace {

TEST(GeneralChoicesTest, PrecisionItemsMapToTwoToFivePlacesAndNoItemToFive) {
    EXPECT_EQ(precisionItems(),
              (std::vector<std::wstring>{L"2 places", L"3 places", L"4 places", L"5 places"}));
    EXPECT_EQ(precisionItem(4), 2);
    EXPECT_EQ(precisionItem(2), 0);
    EXPECT_EQ(precisionItem(9), -1);  // a hand-edited registry: nothing shown as chosen
    // Item plus two gives the places, so item 3 gives 5. Positions outside 0 to 3 give 5 instead
    // of an extrapolated number.
    EXPECT_EQ(precisionFromItem(0), 2);
    EXPECT_EQ(precisionFromItem(3), 5);
    EXPECT_EQ(precisionFromItem(-1), 5);
    EXPECT_EQ(precisionFromItem(4), 5);
}

TEST(GeneralChoicesTest, StartupListAlwaysOffersNoneAndAllEighteenCategories) {
    for (const bool currencyLoaded : {true, false}) {
        // The tab count drops to 17 without currency data, yet the list keeps its 19 entries: the
        // none entry plus 18 categories. Item numbers therefore mean the same category in both
        // runs.
        const std::vector<std::wstring> items =
            startupTabItems(currencyLoaded ? 18 : 17, currencyLoaded);
        ASSERT_EQ(items.size(), 19u);
        EXPECT_EQ(items[0], L"<None>");
        EXPECT_EQ(items[1], L"Area");
        EXPECT_EQ(items[17], L"Custom");
        EXPECT_EQ(items[18], L"Currency");
    }
    EXPECT_EQ(startupTabItem(-1), 0);
    EXPECT_EQ(startupTabItem(17), 18);
    EXPECT_EQ(startupCategoryFromItem(0), -1);
    EXPECT_EQ(startupCategoryFromItem(18), 17);
}

const std::vector<std::wstring> kFixed{L"Mobile Channel", L"Internet Connection",
                                       L"Mobile Favorites"};

TEST(ConnectionChoicesTest, FixedConnectionsComeFirstThenThePhonebookInItsOrder) {
    const std::vector<std::wstring> phonebook{L"Work dial-up", L"Home modem"};
    const ConnectionChoices choices = connectionChoices(phonebook, L"Home modem");
    std::vector<std::wstring> expected = kFixed;
    expected.insert(expected.end(), phonebook.begin(), phonebook.end());
    EXPECT_EQ(choices.items, expected);
    EXPECT_EQ(choices.selection, 4);
}

TEST(ConnectionChoicesTest, SelectionFollowsTheStoredName) {
    // Ten entries still fit beside the fixed three, making 13 items; with eleven the phonebook is
    // left out. The name j is absent here, so its case falls back to item 1, while c sits at 3 + 2
    // = 5.
    const std::vector<std::wstring> ten{L"a", L"b", L"c", L"d", L"e",
                                        L"f", L"g", L"h", L"i", L"Internet Connection"};
    const std::vector<std::wstring> eleven{L"a", L"b", L"c", L"d", L"e", L"f",
                                           L"g", L"h", L"i", L"j", L"k"};
    const std::vector<std::wstring> none;
    struct Case {
        const std::vector<std::wstring>* phonebook;
        std::wstring stored;
        std::size_t itemCount;
        int selection;
    };
    const Case cases[] = {
        {&none, L"Mobile Favorites", 3, 2},
        {&none, L"Internet Connection", 3, 1},
        {&none, L"Gone modem", 3, 1},  // a connection no longer listed
        {&none, L"", 3, 1},
        {&ten, L"j", 13, 1},
        {&ten, L"c", 13, 5},
        // An entry named like a fixed connection: the fixed one wins.
        {&ten, L"Internet Connection", 13, 1},
        // Too many entries to list: none shown, only a fixed name is selected.
        {&eleven, L"c", 3, -1},
        {&eleven, L"Internet Connection", 3, 1},
        {&eleven, L"Mobile Channel", 3, 0},
    };
    for (const Case& c : cases) {
        const ConnectionChoices choices = connectionChoices(*c.phonebook, c.stored);
        EXPECT_EQ(choices.items.size(), c.itemCount)
            << std::string(c.stored.begin(), c.stored.end());
        // The stored name labels a failing case. Narrowing it character by character is enough
        // because these names are plain ASCII.
        EXPECT_EQ(choices.selection, c.selection) << std::string(c.stored.begin(), c.stored.end());
        EXPECT_TRUE(std::equal(kFixed.begin(), kFixed.end(), choices.items.begin()));
    }
}

}  // namespace
}  // namespace tallimer
