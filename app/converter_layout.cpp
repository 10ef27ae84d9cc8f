#include "app/converter_screen.h"

namespace tallimer::app {

void ConverterScreen::layoutScreen() {
    // Until the per-orientation placement exists, every control keeps its template rectangle
    // and visibility. Recording the orientation keeps rotations from asking again and again.
    layoutOrientation = screenOrientation();
}

void ConverterScreen::setLayoutColours() {
    const platform::Colour black{0, 0, 0};
    if (newLayout) {
        dialogBackground = {128, 128, 128};
        panelColour = black;
        tabColour = {216, 233, 255};
        labelText = {128, 128, 128};
    } else {
        dialogBackground = {255, 255, 255};
        panelColour = {255, 255, 0};
        tabColour = {255, 255, 0};
        labelText = black;
    }
    selectedTabText = black;
    tabText = black;
}

}  // namespace tallimer::app
