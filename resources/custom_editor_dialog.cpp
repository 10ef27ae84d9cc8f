/*
 * Describes the custom conversion editor as constant data, starting out browsing. Each hidden box
 * shares its place with a visible picker or label, so code that switches to editing has to hide
 * one and show the other, or the two overlap. The value box starts both hidden and disabled, so
 * showing it is not enough to let the user type. The notes box is visible from the start but
 * disabled.
 */
#include "resources/dialogs.h"
#include "resources/ids.h"

namespace tallimer::resources {
namespace {

namespace st = style;
using K = ControlKind;

// Browsing shows the picker and the two labels; editing shows the three boxes in their places.
constexpr ControlTemplate kCustomEditorControls[] = {
    {kEditorSourceLabel, K::Static, L"Source Unit:", {8, 6, 224, 14}},
    {kEditorSourcePicker, K::DropDownList, L"", {8, 22, 224, 120}, st::kSorted},
    {kEditorNameBox, K::Edit, L"", {8, 22, 224, 21}, st::kHidden | st::kBorder},
    {-1, K::Static, L"Equals:", {8, 48, 224, 14}},
    {kCustomFactorLabel, K::Static, L"", {12, 66, 220, 16}},
    {kEditorValueBox, K::Edit, L"", {8, 64, 224, 21}, st::kHidden | st::kDisabled | st::kBorder},
    {kEditorBaseLabel, K::Static, L"Base Unit:", {8, 90, 224, 14}},
    {kCustomBaseUnitLabel, K::Static, L"", {12, 108, 220, 16}},
    {kCustomBaseUnitBox, K::Edit, L"", {8, 106, 224, 21}, st::kHidden | st::kBorder},
    {-1, K::Static, L"Notes:", {8, 132, 224, 14}},
    {kCustomNotes, K::Edit, L"", {8, 148, 224, 44}, st::kMultiLine | st::kDisabled | st::kBorder},
    {kEditorApply, K::PushButton, L"Apply Changes", {8, 198, 108, 22}, st::kDisabled},
    {kEditorDiscard, K::PushButton, L"Discard Changes", {124, 198, 108, 22}, st::kDisabled},
    {kEditorNew, K::PushButton, L"New", {8, 226, 70, 22}},
    {kEditorEdit, K::PushButton, L"Edit", {85, 226, 70, 22}},
    {kEditorDelete, K::PushButton, L"Delete", {162, 226, 70, 22}},
};

// The two browsing labels start 4 pixels right of their boxes, yet both end at 232 (12 + 220 and 8
// + 224).
constexpr DialogTemplate kCustomEditor{
    kDlgCustomEditor, L"Edit Custom Conversions", {0, 0, 240, 320}, kCustomEditorControls};

}  // namespace

const DialogTemplate& customEditorDialog() {
    return kCustomEditor;
}

}  // namespace tallimer::resources
