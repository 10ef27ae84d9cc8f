/*
 * Looks up items in a dialog's list by text or by selection, giving a zero-based index or -1.
 */
#include "app/editors/picker_search.h"

#include <cwctype>

namespace tallimer::app {
namespace {

bool equalsIgnoringCase(const platform::ItemList::TextView& a, std::wstring_view b) {
    // Equal lengths are needed before the loop, which indexes both texts with one counter.
    if (a.size() != b.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (std::towlower(static_cast<wint_t>(a[i])) != std::towlower(static_cast<wint_t>(b[i]))) {
            return false;
        }
    }
    return true;
}

}  // namespace

int findExactItem(const platform::Dialog& dialog, int id, std::wstring_view text) {
    const platform::Control* control = dialog.find(id);
    if (control == nullptr) {
        return -1;
    }
    // Items are tried in list order, so of two that differ only in case, the upper one is found.
    for (std::size_t i = 0; i < control->items.size(); ++i) {
        if (equalsIgnoringCase(control->items.textView(i), text)) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

int selectedOrFirst(const platform::Dialog& dialog, int id) {
    const int selected = dialog.selection(id);
    if (selected >= 0) {
        return selected;
    }
    // With no selection, a list of three items gives 0 and an empty one gives -1.
    return dialog.itemCount(id) > 0 ? 0 : -1;
}

}  // namespace tallimer::app
