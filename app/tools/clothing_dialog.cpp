/*
 * Fills four size lists from the table of the chosen garment kind and keeps their selections on
 * one row. A change of kind goes through onCommand to fillSizeLists, which rebuilds the lists; a
 * change in a size list goes to matchSizes, which moves the other three. Both hold syncing_ while
 * they work, and matchSizes returns at once when it finds the flag set.
 */
#include "app/tools/clothing_dialog.h"

#include <array>

#include "resources/dialogs.h"
#include "resources/ids.h"
#include "tools/clothing_sizes.h"

namespace tallimer::app {
namespace {

namespace res = resources;

constexpr std::array<int, 4> kSizeLists = {res::kSizeUs, res::kSizeEurope, res::kSizeUk,
                                           res::kSizeJapan};

}  // namespace

ClothingDialog::ClothingDialog(platform::Platform& platform)
    : ToolDialog(platform, res::clothingDialog(), res::kGarmentKind, {}) {}

void ClothingDialog::onInit(platform::Dialog& dialog) {
    setUpDialog(dialog, {res::kClothingTitle});
    dialog.resetContent(res::kGarmentKind);
    for (std::wstring_view kind : tools::garmentKinds()) {
        dialog.addItem(res::kGarmentKind, kind);
    }
    dialog.select(res::kGarmentKind, 0);
    fillSizeLists(dialog, 0);
    syncing_ = false;
}

void ClothingDialog::onCommand(platform::Dialog& dialog, int id, int code) {
    if (endOnDone(dialog, id, code) || code != platform::notify::kSelectionChange) {
        return;
    }
    if (id == res::kGarmentKind) {
        const int kind = dialog.selection(res::kGarmentKind);
        // A selection outside the known kinds, such as a negative index, leaves the lists as they
        // are.
        if (kind >= 0 && kind < tools::kGarmentKindCount) {
            fillSizeLists(dialog, kind);
        }
        return;
    }
    for (int list : kSizeLists) {
        if (id == list) {
            matchSizes(dialog, id);
            return;
        }
    }
}

void ClothingDialog::fillSizeLists(platform::Dialog& dialog, int kind) {
    syncing_ = true;
    for (int list : kSizeLists) {
        dialog.resetContent(list);
    }
    // Each row adds one entry to each list, so an index means the same row in all four. matchSizes
    // relies on this: choosing index 2 in one list selects index 2 in the others.
    for (const tools::ClothingSizeRow& row : tools::clothingSizes(kind)) {
        dialog.addItem(res::kSizeUs, row.us);
        dialog.addItem(res::kSizeUk, row.uk);
        dialog.addItem(res::kSizeEurope, row.europe);
        dialog.addItem(res::kSizeJapan, row.japan);
    }
    for (int list : kSizeLists) {
        dialog.select(list, 0);
    }
    syncing_ = false;
    dialog.select(res::kSizeUs, 0);
}

void ClothingDialog::matchSizes(platform::Dialog& dialog, int changedList) {
    if (syncing_) {
        return;
    }
    syncing_ = true;
    // Sizes match by row, never by text: several rows may read "N/A".
    const int row = dialog.selection(changedList);
    for (int list : kSizeLists) {
        if (list != changedList) {
            dialog.select(list, row);
        }
    }
    syncing_ = false;
}

}  // namespace tallimer::app
