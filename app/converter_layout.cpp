/*
 * Connects the converter screen to the layout functions: each layout call gathers the screen's
 * members into a fresh ScreenLayoutState, and does nothing while there is no dialog. Colours take
 * another path: setLayoutColours stores the set for the current look and the two colour queries
 * answer from it, so it must run again whenever newLayout changes.
 */
#include "app/converter_screen.h"

namespace tallimer::app {

layout::ScreenLayoutState ConverterScreen::layoutState() const {
    layout::ScreenLayoutState state;
    state.orientation = screenOrientation();
    state.newLayout = newLayout;
    state.currentCategory = currentCategory;
    state.calculatorHidden = calculatorHidden;
    state.memoryIndicatorShown = memoryIndicatorShown;
    state.isPinned = isPinned;
    return state;
}

// calculatorHidden may stay true on the other shapes, where the keypad is shown all the same, so
// the flag alone does not mean folded.
bool ConverterScreen::keypadFolded() const {
    return calculatorHidden && screenOrientation() == kSquare;
}

void ConverterScreen::layoutScreen() {
    if (dialog_ == nullptr) {
        return;
    }
    // Taken once, so the shape remembered below is the one just laid out.
    const layout::ScreenLayoutState state = layoutState();
    layout::layoutScreen(*dialog_, state);
    // Remembered so a rotation lays the screen out again only when the shape really changed.
    layoutOrientation = state.orientation;
}

void ConverterScreen::layoutKeypadPanel() {
    if (dialog_ != nullptr) {
        layout::layoutKeypadPanel(*dialog_, layoutState());
    }
}

void ConverterScreen::placeTargetRow() {
    if (dialog_ != nullptr) {
        layout::placeTargetRow(*dialog_, layoutState());
    }
}

void ConverterScreen::setLayoutColours() {
    layoutColours = layout::layoutColoursFor(newLayout);
}

std::optional<platform::ControlColours> ConverterScreen::controlColours(const platform::Dialog&,
                                                                        int id) const {
    return layout::controlColours(id, layoutColours, colourDisplay);
}

std::optional<platform::Colour> ConverterScreen::dialogBackground(const platform::Dialog&) const {
    return layout::dialogBackground(layoutColours);
}

}  // namespace tallimer::app
