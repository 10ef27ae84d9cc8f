/*
 * Connects the screen to the layout functions. They work from a snapshot that layoutState builds
 * afresh for each call, so a flag such as calculatorHidden_ must be set before the layout that
 * should show it. Colours go another way: setLayoutColours stores a set chosen by the look, and
 * the colour queries answer from that stored set.
 */
#include "app/converter/converter_screen.h"

#include "resources/ids.h"

namespace tallimer::app {

layout::ScreenLayoutState ConverterScreen::layoutState() const {
    layout::ScreenLayoutState state;
    state.orientation = screenOrientation();
    state.newLayout = state_.settings().preferences.newLayout;
    state.currentCategory = state_.category();
    state.calculatorHidden = calculatorHidden_;
    state.memoryIndicatorShown = memoryIndicatorShown_;
    state.isPinned = state_.pinned();
    return state;
}

// Hiding the calculator folds the panel only on a square screen; in another orientation the flag
// stays set but this answers false.
bool ConverterScreen::keypadFolded() const {
    return calculatorHidden_ && screenOrientation() == Orientation::Square;
}

void ConverterScreen::layoutScreen() {
    if (dialog_ == nullptr) {
        return;
    }
    const layout::ScreenLayoutState state = layoutState();
    layout::layoutScreen(*dialog_, state);
    // Remembered so a rotation lays the screen out again only when the shape really changed.
    layoutOrientation_ = state.orientation;
}

// Lays out the keypad part alone and leaves layoutOrientation_ as it was, since the rest of the
// screen has not been placed for a new shape.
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
    // A changed newLayout preference reaches the colour queries only after this runs again.
    layoutColours_ = layout::layoutColoursFor(state_.settings().preferences.newLayout);
}

std::optional<platform::ControlColours> ConverterScreen::controlColours(const platform::Dialog&,
                                                                        int id) const {
    return layout::controlColours(id, layoutColours_, colourDisplay_);
}

std::optional<platform::Colour> ConverterScreen::dialogBackground(const platform::Dialog&) const {
    return layout::dialogBackground(layoutColours_);
}

std::optional<platform::TabColours> ConverterScreen::tabColours(const platform::Dialog&,
                                                                int id) const {
    if (id != resources::kTabs) {
        return std::nullopt;
    }
    // The tabs carry the look on every screen, monochrome ones included.
    const layout::TabColours tabs = layout::tabColours(layoutColours_);
    return platform::TabColours{tabs.background, tabs.selected, tabs.unselected};
}

}  // namespace tallimer::app
