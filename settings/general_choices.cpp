/*
 * Converts between drop-down positions and stored settings by fixed offsets: a precision is its
 * item plus 2, a category its item minus 1.
 */
#include "settings/general_choices.h"

#include "core/category_id.h"
#include "core/unit_catalogue.h"

namespace tallimer {

namespace {
constexpr int kLowestPrecision = 2;
constexpr int kHighestPrecision = 5;
}  // namespace

std::vector<std::wstring> precisionItems() {
    std::vector<std::wstring> items;
    for (int places = kLowestPrecision; places <= kHighestPrecision; ++places) {
        items.push_back(std::to_wstring(places) + L" places");
    }
    return items;
}

int precisionItem(int precision) {
    if (precision < kLowestPrecision || precision > kHighestPrecision) {
        return -1;
    }
    return precision - kLowestPrecision;
}

int precisionFromItem(int item) {
    // No selection, item -1, gives 1, which is below 2 and so falls back to 5; item 3 gives 5
    // directly.
    const int precision = item + kLowestPrecision;
    if (precision < kLowestPrecision || precision > kHighestPrecision) {
        return kHighestPrecision;
    }
    return precision;
}

std::vector<std::wstring> startupTabItems(int tabCount, bool currencyLoaded) {
    std::vector<std::wstring> items{L"<None>"};
    for (CategoryId id = 0; id < tabCount && id < kCategoryCount; ++id) {
        items.emplace_back(UnitCatalogue::categoryName(id));
    }
    // Items map to categories by position alone, so Currency lands on its own id only when the
    // tabs above are exactly the categories before it.
    if (!currencyLoaded) {
        items.emplace_back(UnitCatalogue::categoryName(category::kCurrency));
    }
    return items;
}

int startupTabItem(int startupCategory) {
    return startupCategory + 1;
}

int startupCategoryFromItem(int item) {
    return item - 1;
}

}  // namespace tallimer
