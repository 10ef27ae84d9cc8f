/*
 * Describes the currency editor as constant data and hands it out by reference. The template
 * starts out browsing: the source picker is visible and the name box hidden, while the value box,
 * Apply and Discard are disabled. Code that starts an edit has to change these states on the live
 * controls, since the table is constant. The kEditor ids are used by the custom editor too, so
 * they identify a control only within its own dialog.
 */
#include "resources/dialogs.h"
#include "resources/ids.h"

namespace tallimer::resources {
namespace {

namespace st = style;
using K = ControlKind;

// The top picker and the new currency's name box share a place; the editor shows one of them.
constexpr ControlTemplate kCurrencyEditorControls[] = {
    {kEditorSourceLabel, K::Static, L"Source Unit:", {8, 8, 224, 14}},
    {kEditorSourcePicker, K::DropDownList, L"", {8, 24, 224, 120}, st::kSorted},
    {kEditorNameBox, K::Edit, L"", {8, 24, 224, 21}, st::kHidden | st::kBorder},
    {-1, K::Static, L"Equals:", {8, 52, 224, 14}},
    {kEditorValueBox, K::Edit, L"", {8, 68, 224, 21}, st::kDisabled | st::kBorder},
    {kEditorBaseLabel, K::Static, L"Base Unit:", {8, 96, 224, 14}},
    {kCurrencyBasePicker, K::DropDownList, L"", {8, 112, 224, 120}, st::kSorted},
    {kCurrencySourceToBase, K::RadioButton, L"Source->Base", {8, 142, 108, 18}},
    {kCurrencyBaseToSource, K::RadioButton, L"Base->Source", {124, 142, 108, 18}},
    {kEditorApply, K::PushButton, L"Apply Changes", {8, 168, 108, 22}, st::kDisabled},
    {kEditorDiscard, K::PushButton, L"Discard Changes", {124, 168, 108, 22}, st::kDisabled},
    {kEditorNew, K::PushButton, L"New", {8, 196, 70, 22}},
    {kEditorEdit, K::PushButton, L"Edit", {85, 196, 70, 22}},
    {kEditorDelete, K::PushButton, L"Delete", {162, 196, 70, 22}},
};

// The lowest row of controls ends at 218 (196 + 22), inside the 320 pixel height given here.
constexpr DialogTemplate kCurrencyEditor{
    kDlgCurrencyEditor, L"Edit Currency Conversions", {0, 0, 240, 320}, kCurrencyEditorControls};

}  // namespace

const DialogTemplate& currencyEditorDialog() {
    return kCurrencyEditor;
}

}  // namespace tallimer::resources
