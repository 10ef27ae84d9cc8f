#include "resources/dialogs.h"
#include "resources/ids.h"
#include "resources/keypad_geometry.h"

namespace tallimer::resources {
namespace {

namespace st = style;
using K = ControlKind;

// Template rectangles are those of a 240 x 320 portrait screen in the classic look; the
// screen's layout code moves and shows the controls for every other shape and look.
//
// Keypad: display and memory indicator at the left, then rows of keys; the memory keys stand
// in their own column. Its places are the portrait placement of keypad_geometry.h.
constexpr KeypadPlacement kAt = kPortraitKeypad;
constexpr int kKeyW = kKeySize;
constexpr int kKeyH = kKeySize;

constexpr ControlTemplate key(int id, const wchar_t* label, int row, int k) {
    const int width = k == 4 ? kRightColumnKeyWidth : kKeyW;
    return ControlTemplate{
        id, K::PushButton, label, {kAt.firstKeyX + kKeySpacing * k, kAt.rowY[row], width, kKeyH}};
}
constexpr ControlTemplate memoryKey(int id, const wchar_t* label, int row) {
    return ControlTemplate{id, K::PushButton, label, {kAt.memoryKeyX, kAt.rowY[row], 25, kKeyH}};
}
constexpr ControlTemplate imageKey(int id, int slot, int bitmap) {
    return ControlTemplate{
        id, K::ImageButton, L"", {kAt.imageKeyX[slot], kAt.imageKeyY, 15, 16}, st::kNone, bitmap};
}

constexpr ControlTemplate kConverterControls[] = {
    // Converter panel: the classic coloured panel and the new layout's bitmap behind the tabs.
    {kConverterPanel, K::Static, L"", {6, 4, 229, 133}},
    {kPanelPicture, K::Picture, L"", {5, 4, 229, 133}, st::kHidden, kBmpPanelPortrait},
    {kTabs, K::Tab, L"", {6, 4, 229, 24}},
    {kCategoryPicker, K::DropDownList, L"", {115, 12, 108, 200}, st::kHidden},

    // "From" row.
    {kFromGroup, K::GroupBox, L"From", {9, 33, 222, 44}},
    {kFromLabel, K::Static, L"From:", {14, 33, 33, 19}, st::kHidden},
    {kFromUnitLabel, K::Static, L"", {14, 52, 33, 14}, st::kHidden},
    {kValueBox, K::Edit, L"0", {19, 48, 93, 21}, st::kBorder},
    {kSourcePicker, K::DropDownList, L"", {115, 48, 108, 200}},

    // "To" row.
    {kToGroup, K::GroupBox, L"To", {9, 82, 222, 48}},
    {kToLabel, K::Static, L"To:", {14, 72, 33, 19}, st::kHidden},
    {kToUnitLabel, K::Static, L"", {14, 116, 33, 14}, st::kHidden},
    {kResult, K::Static, L"", {19, 101, 93, 14}, st::kSelectable},
    {kTargetPicker, K::DropDownList, L"", {115, 97, 108, 200}},
    {kCustomTarget, K::Static, L"", {115, 97, 108, 20}, st::kHidden},
    {kVatResult, K::Static, L"", {19, 109, 93, 14}, st::kHidden | st::kSelectable},
    {kVatPicker, K::DropDownList, L"", {115, 106, 108, 100}, st::kHidden},

    // Other calculations and the note, left of the keypad.
    {kDatesButton, K::PushButton, L"Dates", {9, 144, 88, 16}},
    {kClothingButton, K::PushButton, L"Clothing", {9, 162, 88, 16}},
    {kTipsButton, K::PushButton, L"Tips", {9, 180, 88, 16}},
    {kRomanButton, K::PushButton, L"Roman Numeral", {9, 198, 88, 16}},
    {kAreaCodesButton, K::PushButton, L"Area Codes", {9, 216, 88, 16}},
    {kNote, K::Static, L"", {9, 235, 62, 28}, st::kMultiLine | st::kBorder},
    {kNoteButton, K::PushButton, L"...", {73, 235, 24, 28}},
    {kPortraitNote, K::Static, L"", {5, 142, 95, 72}, st::kMultiLine | st::kHidden},
    {kPortraitNote2, K::Static, L"", {5, 216, 95, 48}, st::kMultiLine | st::kHidden},

    // Image buttons: the new layout's vertical labels and the square screen's keypad fold.
    {kDatesImage, K::ImageButton, L"", {2, 72, 17, 34}, st::kHidden, kBmpDatesUp},
    {kClothingImage, K::ImageButton, L"", {2, 107, 17, 41}, st::kHidden, kBmpClothingUp},
    {kTipsImage, K::ImageButton, L"", {2, 6, 17, 25}, st::kHidden, kBmpTipsUp},
    {kRomanImage, K::ImageButton, L"", {2, 32, 17, 39}, st::kHidden, kBmpRomanUp},
    {kAreaCodesImage, K::ImageButton, L"", {2, 149, 17, 34}, st::kHidden, kBmpAreaCodesUp},
    {kHideKeypad, K::ImageButton, L"", {87, 66, 15, 16}, st::kHidden, kBmpHideKeypadUp},
    {kShowKeypad, K::ImageButton, L"", {167, 139, 67, 47}, st::kHidden, kBmpShowKeypadUp},

    // Calculator. The keypad panel frames the keypad while it is unfolded on a square screen.
    {kKeypadPanel, K::Static, L"", {85, 64, 200, 200}, st::kHidden | st::kBorder},
    {kDisplay,
     K::Static,
     L"0",
     {kAt.displayX, kAt.displayY, kDisplayWidth, 24},
     st::kAlignRight | st::kBorder},
    {kMemoryIndicator,
     K::Picture,
     L"",
     {kAt.indicatorX, kAt.indicatorY, 15, 16},
     st::kHidden,
     kBmpMemory},
    imageKey(kKeyPin, 0, kBmpPinUp),
    imageKey(kKeyToInput, 1, kBmpToInputUp),
    imageKey(kKeyToCalculator, 2, kBmpToCalculatorUp),
    imageKey(kKeyBackspace, 3, kBmpBackspaceUp),
    {kKeyClearEntry, K::PushButton, L"CE", {kAt.clearEntryX, kAt.clearY, kClearKeyWidth, kKeyH}},
    {kKeyClear, K::PushButton, L"C", {kAt.clearX, kAt.clearY, kClearKeyWidth, kKeyH}},
    memoryKey(kKeyMemoryClear, L"MC", 0),
    key(kKey7, L"7", 0, 0),
    key(kKey8, L"8", 0, 1),
    key(kKey9, L"9", 0, 2),
    key(kKeyDivide, L"\u00f7", 0, 3),
    key(kKeySqrt, L"Sqrt", 0, 4),
    memoryKey(kKeyMemoryRecall, L"MR", 1),
    key(kKey4, L"4", 1, 0),
    key(kKey5, L"5", 1, 1),
    key(kKey6, L"6", 1, 2),
    key(kKeyMultiply, L"\u00d7", 1, 3),
    key(kKeyNegate, L"+/-", 1, 4),
    memoryKey(kKeyMemoryAdd, L"M+", 2),
    key(kKey1, L"1", 2, 0),
    key(kKey2, L"2", 2, 1),
    key(kKey3, L"3", 2, 2),
    key(kKeySubtract, L"-", 2, 3),
    key(kKeyReciprocal, L"1/x", 2, 4),
    memoryKey(kKeyMemorySubtract, L"M-", 3),
    key(kKey0, L"0", 3, 0),
    key(kKeyPoint, L".", 3, 1),
    key(kKeyPercent, L"%", 3, 2),
    key(kKeyAdd, L"+", 3, 3),
    key(kKeyEquals, L"=", 3, 4),
};

constexpr DialogTemplate kConverter{
    kDlgConverter, L"Tallimer", {0, 0, 240, 320}, kConverterControls};

}  // namespace

const DialogTemplate& converterDialog() {
    return kConverter;
}

}  // namespace tallimer::resources
