#include "app/converter/screen_layout.h"

#include <array>
#include <initializer_list>

#include "app/tools/tool_table.h"
#include "resources/ids.h"
#include "resources/keypad_geometry.h"

namespace tallimer::app::layout {
namespace {

namespace res = resources;
using platform::Dialog;
using resources::Rect;

constexpr bool isLandscape(Orientation orientation) {
    return orientation == Orientation::Landscape;
}

using resources::KeypadPlacement;
using resources::kImageKeys;
using resources::kKeyRows;
using resources::kKeySpacing;
using resources::kLandscapeKeypad;
using resources::kMemoryKeys;
using resources::kPortraitKeypad;
using resources::kSquareKeypad;

// Every control that folds away with the keypad, in the order they are raised above its panel.
// One line per row of the keypad.
// clang-format off
constexpr std::array<int, 33> kFoldingControls = {
    res::kDisplay, res::kHideKeypad, res::kMemoryIndicator,
    res::kKeyPin, res::kKeyToInput, res::kKeyToCalculator, res::kKeyBackspace,
    res::kKeyClearEntry, res::kKeyClear,
    res::kKeyMemoryClear, res::kKey7, res::kKey8, res::kKey9, res::kKeyDivide, res::kKeySqrt,
    res::kKeyMemoryRecall, res::kKey4, res::kKey5, res::kKey6, res::kKeyMultiply, res::kKeyNegate,
    res::kKeyMemoryAdd, res::kKey1, res::kKey2, res::kKey3, res::kKeySubtract, res::kKeyReciprocal,
    res::kKeyMemorySubtract, res::kKey0, res::kKeyPoint, res::kKeyPercent, res::kKeyAdd,
    res::kKeyEquals,
};
// clang-format on

void showAll(Dialog& dialog, std::initializer_list<int> ids, bool shown) {
    for (const int id : ids) {
        dialog.show(id, shown);
    }
}

// The classic look's text buttons left of the keypad: the tools and the note's "...".
void showTextButtons(Dialog& dialog, bool shown) {
    for (const ToolRow& tool : toolRows()) {
        dialog.show(tool.button, shown);
    }
    dialog.show(res::kNoteButton, shown);
}

void showToolImages(Dialog& dialog, bool shown) {
    for (const ToolRow& tool : toolRows()) {
        dialog.show(tool.image, shown);
    }
}

void setRect(Dialog& dialog, int id, int x, int y, int w, int h) {
    dialog.setRect(id, Rect{x, y, w, h});
}

// Moves a control and gives it back its template size, which another shape may have changed
// (the landscape rows shorten the drop-down lists), so a layout never depends on the one before.
void move(Dialog& dialog, int id, int x, int y) {
    const Rect size = dialog.templateRect(id);
    if (size.w != 0 || size.h != 0) {
        setRect(dialog, id, x, y, size.w, size.h);
        return;
    }
    dialog.move(id, x, y);
}

void placeKeypad(Dialog& dialog, const KeypadPlacement& at) {
    move(dialog, res::kDisplay, at.displayX, at.displayY);
    move(dialog, res::kMemoryIndicator, at.indicatorX, at.indicatorY);
    for (std::size_t k = 0; k < kImageKeys.size(); ++k) {
        move(dialog, kImageKeys[k], at.imageKeyX[k], at.imageKeyY);
    }
    move(dialog, res::kKeyClearEntry, at.clearEntryX, at.clearY);
    move(dialog, res::kKeyClear, at.clearX, at.clearY);
    for (std::size_t row = 0; row < kKeyRows.size(); ++row) {
        move(dialog, kMemoryKeys[row], at.memoryKeyX, at.rowY[row]);
        for (std::size_t k = 0; k < kKeyRows[row].size(); ++k) {
            move(dialog, kKeyRows[row][k], at.firstKeyX + kKeySpacing * static_cast<int>(k),
                 at.rowY[row]);
        }
    }
}

// Portrait and square: the converter panel (the new look's picture or the classic coloured
// panel) at the top, directly behind the tab control, which goes to the bottom of the stack.
void placeTopPanel(Dialog& dialog, bool newLayout) {
    dialog.lower(res::kTabs);
    if (newLayout) {
        dialog.show(res::kTabs, false);
        dialog.show(res::kConverterPanel, false);
        setRect(dialog, res::kPanelPicture, 5, 4, 229, 133);
        dialog.placeBehind(res::kPanelPicture, res::kTabs);
        dialog.setBitmap(res::kPanelPicture, res::kBmpPanelPortrait);
        dialog.show(res::kPanelPicture, true);
        setRect(dialog, res::kCategoryPicker, 115, 12, 108, 200);
        dialog.show(res::kCategoryPicker, true);
    } else {
        setRect(dialog, res::kConverterPanel, 6, 4, 229, 133);
        dialog.placeBehind(res::kConverterPanel, res::kTabs);
        dialog.show(res::kConverterPanel, true);
        dialog.show(res::kPanelPicture, false);
        dialog.show(res::kCategoryPicker, false);
        dialog.show(res::kTabs, true);
    }
}

// Portrait and square: the "From" row above the "To" row, the To row higher for Currency.
void placeRows(Dialog& dialog, const ScreenLayoutState& state, int targetPickerHeight) {
    setRect(dialog, res::kFromLabel, 14, 33, 33, 19);
    setRect(dialog, res::kToLabel, 14, 72, 33, 19);
    setRect(dialog, res::kValueBox, 19, 48, 93, 21);
    move(dialog, res::kSourcePicker, 115, 48);
    const bool currency = state.currentCategory == category::kCurrency;
    showAll(dialog, {res::kFromGroup, res::kToGroup}, !currency);
    showAll(dialog, {res::kFromLabel, res::kToLabel}, currency);
    if (currency) {
        setRect(dialog, res::kResult, 19, 87, 93, 14);
        setRect(dialog, res::kTargetPicker, 115, 82, 108, targetPickerHeight);
    } else {
        setRect(dialog, res::kResult, 19, 101, 93, 14);
        setRect(dialog, res::kTargetPicker, 115, 97, 108, targetPickerHeight);
    }
    showAll(dialog, {res::kFromUnitLabel, res::kToUnitLabel}, false);
    setRect(dialog, res::kCustomTarget, 115, 97, 108, 20);
    setRect(dialog, res::kVatResult, 19, 109, 93, 14);
    move(dialog, res::kVatPicker, 115, 106);
}

void layoutLandscape(Dialog& dialog, const ScreenLayoutState& state) {
    // Left edge of the unit pickers and value boxes; the labels stand 40 pixels left of it.
    const int h = state.newLayout ? 59 : 68;

    dialog.show(res::kTabs, false);
    if (state.newLayout) {
        dialog.show(res::kConverterPanel, false);
        setRect(dialog, res::kPanelPicture, 5, 6, 174, 176);
        dialog.setBitmap(res::kPanelPicture, res::kBmpPanelLandscape);
        dialog.show(res::kPanelPicture, true);
    } else {
        setRect(dialog, res::kConverterPanel, 23, 6, 158, 176);
        dialog.show(res::kConverterPanel, true);
        dialog.show(res::kPanelPicture, false);
    }

    placeKeypad(dialog, kLandscapeKeypad);
    layoutKeypadPanel(dialog, state);

    showTextButtons(dialog, false);
    showAll(dialog,
            {res::kPortraitNote, res::kPortraitNote2, res::kFromGroup, res::kToGroup,
             res::kFromUnitLabel, res::kToUnitLabel},
            false);
    showAll(dialog, {res::kNote, res::kFromLabel, res::kToLabel}, true);
    move(dialog, res::kFromLabel, h - 40, 43);
    move(dialog, res::kToLabel, h - 40, 98);

    setRect(dialog, res::kValueBox, h, 65, 93, 21);
    setRect(dialog, res::kSourcePicker, h, 43, 108, 140);
    setRect(dialog, res::kResult, h, 121, 93, 14);
    setRect(dialog, res::kTargetPicker, h, 98, 108, 140);
    setRect(dialog, res::kCustomTarget, h, 98, 108, 20);
    setRect(dialog, res::kVatResult, h, 162, 93, 14);
    setRect(dialog, res::kVatPicker, h, 139, 108, 140);
    setRect(dialog, res::kCategoryPicker, h - 40, 12, 148, 200);
    dialog.show(res::kCategoryPicker, true);
    setRect(dialog, res::kNote, 186, 126, 128, 56);

    // The classic look keeps the other calculations as vertical labels along the left edge,
    // each where its template puts it.
    if (!state.newLayout) {
        for (const ToolRow& tool : toolRows()) {
            dialog.setRect(tool.image, dialog.templateRect(tool.image));
        }
    }
    showToolImages(dialog, !state.newLayout);
    showAll(dialog, {res::kHideKeypad, res::kShowKeypad}, false);
}

void layoutPortrait(Dialog& dialog, const ScreenLayoutState& state) {
    placeTopPanel(dialog, state.newLayout);

    placeKeypad(dialog, kPortraitKeypad);
    layoutKeypadPanel(dialog, state);

    showToolImages(dialog, false);
    showAll(dialog, {res::kHideKeypad, res::kShowKeypad}, false);
    // The new look shows the note in the wide boxes at the left instead of the text buttons.
    showAll(dialog, {res::kPortraitNote, res::kPortraitNote2}, state.newLayout);
    showTextButtons(dialog, !state.newLayout);
    dialog.show(res::kNote, !state.newLayout);

    placeRows(dialog, state, 200);
    setRect(dialog, res::kNote, 9, 235, 62, 28);
}

void layoutSquare(Dialog& dialog, const ScreenLayoutState& state) {
    layoutKeypadPanel(dialog, state);
    placeTopPanel(dialog, state.newLayout);

    placeKeypad(dialog, kSquareKeypad);
    setRect(dialog, res::kShowKeypad, 167, 139, 67, 47);
    dialog.show(res::kShowKeypad, true);

    showToolImages(dialog, false);
    showAll(dialog, {res::kPortraitNote, res::kPortraitNote2}, false);
    showTextButtons(dialog, false);
    dialog.show(res::kNote, true);

    placeRows(dialog, state, 100);
    setRect(dialog, res::kNote, 8, 139, 153, 47);
}

}  // namespace

void layoutScreen(Dialog& dialog, const ScreenLayoutState& state) {
    if (isLandscape(state.orientation)) {
        layoutLandscape(dialog, state);
    } else if (state.orientation == Orientation::Square) {
        layoutSquare(dialog, state);
    } else {
        layoutPortrait(dialog, state);
    }
    showPinState(dialog, state.isPinned);
}

void layoutKeypadPanel(Dialog& dialog, const ScreenLayoutState& state) {
    // Only a square screen lacks the room to show the keypad beside the converter; on the
    // other shapes it is always shown, even if it was folded away before the screen turned.
    const bool square = state.orientation == Orientation::Square;
    const bool folded = square && state.calculatorHidden;
    if (square && !folded) {
        setRect(dialog, res::kKeypadPanel, 85, 64, 200, 200);
        dialog.raise(res::kKeypadPanel);
        dialog.show(res::kKeypadPanel, true);
        move(dialog, res::kHideKeypad, 87, 66);
        dialog.raise(res::kHideKeypad);
    } else {
        dialog.show(res::kKeypadPanel, false);
    }

    for (const int id : kFoldingControls) {
        bool shown = !folded;
        if (id == res::kMemoryIndicator) {
            shown = shown && state.memoryIndicatorShown;
        } else if (id == res::kHideKeypad) {
            shown = shown && square;  // the fold-away button belongs to the square screen's panel
        }
        dialog.show(id, shown);
        dialog.raise(id);
    }
}

void placeTargetRow(Dialog& dialog, const ScreenLayoutState& state) {
    if (isLandscape(state.orientation)) {
        return;
    }
    const bool currency = state.currentCategory == category::kCurrency;
    auto placeBelow = [&](int id, int upper, int offset) {
        const Rect own = dialog.rect(id);
        dialog.setRect(id, Rect{own.x, dialog.rect(upper).y + offset, own.w, own.h});
    };
    placeBelow(res::kResult, res::kValueBox, currency ? 39 : 53);
    placeBelow(res::kTargetPicker, res::kSourcePicker, currency ? 35 : 49);
}

void showPinState(Dialog& dialog, bool isPinned) {
    dialog.setBitmap(res::kKeyPin, isPinned ? res::kBmpPinnedUp : res::kBmpPinUp);
}

}  // namespace tallimer::app::layout
