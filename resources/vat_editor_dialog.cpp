/*
 * Describes the VAT editor's dialog as constant data. It opens in the browsing state: the picker
 * shows and the name box is hidden, the percentage box, Apply and Discard are disabled, and New,
 * Edit and Delete can be used.
 */
#include "resources/dialogs.h"
#include "resources/ids.h"

namespace tallimer::resources {
namespace {

namespace st = style;
using K = ControlKind;

// The name picker (browsing) and the name box (entering) share a place.
constexpr ControlTemplate kVatEditorControls[] = {
    {kVatNameLabel, K::Static, L"Name:", {8, 8, 224, 14}},
    {kVatNameBox, K::Edit, L"", {8, 24, 224, 21}, st::kHidden | st::kBorder},
    {kVatNamePicker, K::DropDownList, L"", {8, 24, 224, 120}, st::kSorted},
    {-1, K::Static, L"Percentage:", {8, 52, 224, 14}},
    {kVatPercentBox, K::Edit, L"", {8, 68, 224, 21}, st::kDisabled | st::kBorder},
    {kVatApply, K::PushButton, L"Apply Changes", {8, 98, 108, 22}, st::kDisabled},
    {kVatDiscard, K::PushButton, L"Discard Changes", {124, 98, 108, 22}, st::kDisabled},
    {kVatNew, K::PushButton, L"New", {8, 126, 70, 22}},
    {kVatEdit, K::PushButton, L"Edit", {85, 126, 70, 22}},
    {kVatDelete, K::PushButton, L"Delete", {162, 126, 70, 22}},
};

// Both button rows end at 232: 124 + 108 above, 162 + 70 below.
constexpr DialogTemplate kVatEditor{
    kDlgVatEditor, L"Edit VAT", {0, 0, 240, 320}, kVatEditorControls};

}  // namespace

const DialogTemplate& vatEditorDialog() {
    return kVatEditor;
}

}  // namespace tallimer::resources
