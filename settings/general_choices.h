#pragma once

#include <string>
#include <vector>

namespace tallimer {

// The two drop-downs of General Settings and how their items map to the settings.

// "2 places" to "5 places".
std::vector<std::wstring> precisionItems();
// The item showing `precision`; -1 (none) for a stored precision outside 2..5.
int precisionItem(int precision);
// The precision an item stands for; no item (or one past the list) gives 5.
int precisionFromItem(int item);

// "<None>", then every category in id order: the first `tabCount` shown as tabs, and
// "Currency" while no currency data is loaded (it has no tab then, yet can still be the
// category to open).
std::vector<std::wstring> startupTabItems(int tabCount, bool currencyLoaded);
// "<None>" (item 0) stands for -1, resume the last conversion; item n for category n - 1.
int startupTabItem(int startupCategory);
int startupCategoryFromItem(int item);

}  // namespace tallimer
