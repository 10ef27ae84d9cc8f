/*
 * Lets the user reorder the categories in a list box and writes the new order back only on Done.
 * onInit fills the list from tabOrder_, an Up or Down click passes through onCommand to
 * moveSelection, and done turns the list's texts back into an order. The list box is the working
 * copy, so tabOrder_, a reference to the opener's list, stays untouched until then.
 */
#include "app/dialogs/tab_order_dialog.h"

#include <string>
#include <vector>

#include "resources/dialogs.h"
#include "resources/ids.h"
#include "settings/tab_order_list.h"

namespace tallimer::app {

namespace res = resources;

namespace {

void showMoveButtons(platform::Dialog& dialog, MoveButtons buttons) {
    dialog.enable(res::kMoveUp, buttons.up);
    dialog.enable(res::kMoveDown, buttons.down);
}

}  // namespace

int TabOrderDialog::run(platform::Dialog* parent) {
    return platform_.runModal(res::tabOrderDialog(), *this, parent);
}

void TabOrderDialog::onInit(platform::Dialog& dialog) {
    openDialog(dialog, {.titleId = res::kTabOrderTitle});
    dialog.resetContent(res::kTabOrderList);
    for (const std::wstring& name :
         tabOrderNames(tabOrder_, tabs_.tabCount, tabs_.currencyLoaded)) {
        dialog.addItem(res::kTabOrderList, name);
    }
    // The fill selects no row, so the buttons start from the default MoveButtons; the first
    // selection notice in onCommand sets them by position.
    showMoveButtons(dialog, MoveButtons{});
    dialog.setFocus(res::kTabOrderList);
}

void TabOrderDialog::onCommand(platform::Dialog& dialog, int id, int code) {
    if (id == res::kTabOrderList) {
        if (code == platform::notify::kSelectionChange ||
            code == platform::notify::kSelectionCancel) {
            showMoveButtons(dialog, moveButtonsFor(dialog.selection(res::kTabOrderList),
                                                   dialog.itemCount(res::kTabOrderList)));
        }
        // The list's other notices end here too, so none is taken for a button click below.
        return;
    }
    if (code != platform::notify::kClicked) {
        return;
    }
    switch (id) {
        case res::kMoveUp:
            moveSelection(dialog, true);
            return;
        case res::kMoveDown:
            moveSelection(dialog, false);
            return;
        default:
            DoneCancelDialog::onCommand(dialog, id, code);
            return;
    }
}

void TabOrderDialog::moveSelection(platform::Dialog& dialog, bool up) {
    const int from = dialog.selection(res::kTabOrderList);
    const int count = dialog.itemCount(res::kTabOrderList);
    const ItemMove move = up ? moveUp(from, count) : moveDown(from, count);
    // A negative target, or one equal to from, means there is nothing to move.
    if (move.to >= 0 && move.to != from) {
        const std::wstring name = dialog.itemText(res::kTabOrderList, from);
        // The text was copied first because deleting the row loses it. In A B C D, moving C up (2
        // to 1) leaves A B D, and inserting at 1 gives A C B D. Moving B down (1 to 2) leaves A C
        // D, and inserting at 2 gives A C B D.
        dialog.deleteItem(res::kTabOrderList, from);
        dialog.insertItem(res::kTabOrderList, move.to, name);
        dialog.select(res::kTabOrderList, move.to);
    }
    showMoveButtons(dialog, move.buttons);
    // A button that went grey under the keyboard focus hands it to the list.
    if (!(up ? move.buttons.up : move.buttons.down)) {
        dialog.setFocus(res::kTabOrderList);
    }
}

void TabOrderDialog::done(platform::Dialog& dialog) {
    std::vector<std::wstring> names;
    for (int i = 0; i < dialog.itemCount(res::kTabOrderList); ++i) {
        names.push_back(dialog.itemText(res::kTabOrderList, i));
    }
    // Names that do not make up an order leave tabOrder_ as it was, yet the dialog still closes
    // with kResultOk.
    if (const std::optional<CategoryList> order = tabOrderFromNames(names)) {
        tabOrder_ = *order;
    }
    closeDialog(dialog, platform::kResultOk);
}

}  // namespace tallimer::app
