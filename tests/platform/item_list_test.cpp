#include "platform/item_list.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tallimer::platform {
namespace {

std::vector<std::wstring> textsOf(const ItemList& items) {
    std::vector<std::wstring> texts;
    for (std::size_t i = 0; i < items.size(); ++i) {
        texts.push_back(items.text(i));
    }
    return texts;
}

// One-byte and wide items side by side through every change: each keeps its exact text
// and its data.
TEST(ItemListTest, MixedTextsKeepTheirCharactersAndDataThroughEveryChange) {
    const std::wstring wide = L"\u20ac Euro \U0001F4B6";  // beyond one byte, and beyond 16 bits
    const std::wstring latin1 = L"Caf\u00e9";
    ItemList items;
    items.append(L"Acres");
    items.append(wide, 7);
    items.append(L"");
    items.insert(0, latin1);
    items.insert(2, L"Hectares", -3);
    EXPECT_EQ(textsOf(items),
              (std::vector<std::wstring>{latin1, L"Acres", L"Hectares", wide, L""}));
    EXPECT_EQ(items.data(0), 0);
    EXPECT_EQ(items.data(2), -3);
    EXPECT_EQ(items.data(3), 7);
    EXPECT_EQ(items.textView(3).size(), wide.size());
    EXPECT_EQ(items.textView(0)[3], L'\u00e9');

    items.erase(1);
    EXPECT_EQ(textsOf(items), (std::vector<std::wstring>{latin1, L"Hectares", wide, L""}));
    EXPECT_EQ(items.data(2), 7);

    items.reorder({2, 0, 3, 1});
    EXPECT_EQ(textsOf(items), (std::vector<std::wstring>{wide, latin1, L"", L"Hectares"}));
    EXPECT_EQ(items.data(0), 7);
    EXPECT_EQ(items.data(3), -3);

    items.setData(2, 11);
    EXPECT_EQ(items.data(2), 11);
    items.clear();
    EXPECT_TRUE(items.empty());
    items.append(L"again");
    EXPECT_EQ(items.data(0), 0);  // no data left over from before
}

// A view tells from the revision alone whether the items changed, across lists too.
TEST(ItemListTest, EveryChangeGivesARevisionNoOtherListHas) {
    ItemList first;
    ItemList second;
    EXPECT_EQ(first.revision(), second.revision());  // both empty: the same content
    first.append(L"a");
    second.append(L"a");
    EXPECT_NE(first.revision(), second.revision());
    const auto revision = first.revision();
    (void)first.text(0);
    EXPECT_EQ(first.revision(), revision);  // reading changes nothing
    first.erase(0);
    EXPECT_NE(first.revision(), revision);
}

}  // namespace
}  // namespace tallimer::platform
