#pragma once

#include "app/converter/orientation.h"
#include "core/category_id.h"
#include "platform/dialog.h"

namespace tallimer::app::layout {

// What the converter screen's layout depends on. The converter screen fills it from its own
// members for every call; the functions below keep no state of their own.
struct ScreenLayoutState {
    Orientation orientation = Orientation::Portrait;
    bool newLayout = true;
    CategoryId currentCategory = kNoCategory;
    // Square screens only: the keypad is folded away behind the show-keypad button.
    bool calculatorHidden = true;
    // Memory is not 0, so the memory indicator belongs on screen with the keypad.
    bool memoryIndicatorShown = false;
    bool isPinned = false;
};

// Places, sizes, shows and stacks every control of the converter screen (dialog 154) for the
// state's shape, look and category. A control that is only moved keeps its size.
void layoutScreen(platform::Dialog& dialog, const ScreenLayoutState& state);

// Square screens: shows the keypad over its bordered panel, or folds it away.
void layoutKeypadPanel(platform::Dialog& dialog, const ScreenLayoutState& state);

// Outside landscape: puts the result below the value box and the target picker below the
// source picker, closer for Currency (whose labels replace the group boxes). Does nothing in
// landscape, where the rows have fixed places.
void placeTargetRow(platform::Dialog& dialog, const ScreenLayoutState& state);

// The pin key shows the pin from above while pinned and from the side otherwise.
void showPinState(platform::Dialog& dialog, bool isPinned);

}  // namespace tallimer::app::layout
