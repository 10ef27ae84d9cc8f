/*
 * Converts the tab order between category ids and the names a list shows, and works out where an
 * item goes when it is moved. Names lead back to ids by exact comparison with the catalogue, so a
 * list must carry the names unchanged. The move functions calculate a position and button states
 * but hold no list, so moving the item is left to the caller.
 */
#include "settings/tab_order_list.h"

#include "core/unit_catalogue.h"

namespace tallimer {

std::vector<std::wstring> tabOrderNames(const CategoryList& tabOrder, int tabCount,
                                        bool currencyLoaded) {
    std::vector<std::wstring> names;
    // The second bound keeps a tabCount above 18 from reading past the array.
    for (int position = 0; position < tabCount && position < kCategoryCount; ++position) {
        names.emplace_back(
            UnitCatalogue::categoryName(tabOrder[static_cast<std::size_t>(position)]));
    }
    // With 17 tabs this makes the 18 names tabOrderFromNames demands. Currency must not be among
    // the tabs already listed, or it would appear twice and the list would be refused.
    if (!currencyLoaded) {
        names.emplace_back(UnitCatalogue::categoryName(category::kCurrency));
    }
    return names;
}

std::optional<CategoryList> tabOrderFromNames(std::span<const std::wstring> names) {
    if (names.size() != static_cast<std::size_t>(kCategoryCount)) {
        return std::nullopt;
    }
    CategoryList order{};
    std::array<bool, kCategoryCount> seen{};
    for (std::size_t position = 0; position < names.size(); ++position) {
        CategoryId found = kNoCategory;
        for (CategoryId id = 0; id < kCategoryCount; ++id) {
            if (UnitCatalogue::categoryName(id) == names[position]) {
                found = id;
                break;
            }
        }
        // A name that is no category, or a category twice, would lose a tab for good.
        if (found == kNoCategory || seen[static_cast<std::size_t>(found)]) {
            return std::nullopt;
        }
        seen[static_cast<std::size_t>(found)] = true;
        order[position] = found;
    }
    return order;
}

MoveButtons moveButtonsFor(int position, int count) {
    if (position < 0 || position >= count) {
        return {};
    }
    return MoveButtons{position > 0, position < count - 1};
}

ItemMove moveUp(int position, int count) {
    if (position < 0 || position >= count) {
        return {};
    }
    if (position == 0) {
        return ItemMove{0, MoveButtons{false, true}};
    }
    const int to = position - 1;
    // An item that moved up has at least the one it passed below it, so Down is on.
    return ItemMove{to, MoveButtons{to > 0, true}};
}

ItemMove moveDown(int position, int count) {
    if (position < 0 || position >= count) {
        return {};
    }
    const int last = count - 1;
    if (position == last) {
        return ItemMove{last, MoveButtons{true, false}};
    }
    const int to = position + 1;
    // In a list of 4, moving position 2 gives 3, the last place, so Down goes off.
    return ItemMove{to, MoveButtons{true, to < last}};
}

}  // namespace tallimer
