#pragma once

#include <array>
#include <string_view>

#include "resources/ids.h"

// The program's bitmaps are SVG drawings in resources/images, one file per bitmap number, drawn
// at the bitmap's size in layout pixels (their viewBox), so a backend can render them crisp at
// any scale. Header only, so that every backend can read the table without linking the screens.
namespace tallimer::resources::images {

struct BitmapFile {
    int id = 0;
    std::string_view fileName;
    int width = 0;  // layout pixels
    int height = 0;
};

inline constexpr std::array<BitmapFile, 30> kBitmapFiles = {{
    // Toolbar strips: three 16 x 16 images side by side (swap units, decimal to fraction,
    // update currency rates).
    {resources::kBmpToolbarMono, "toolbar_mono.svg", 48, 16},
    {resources::kBmpToolbarColour, "toolbar_colour.svg", 48, 16},
    {resources::kBmpLogo, "logo.svg", 224, 80},
    // Keys of the calculator: red when up, black when pressed.
    {resources::kBmpPinUp, "pin_up.svg", 15, 16},
    {resources::kBmpPinDown, "pin_down.svg", 15, 16},
    {resources::kBmpPinnedUp, "pinned_up.svg", 15, 16},
    {resources::kBmpPinnedDown, "pinned_down.svg", 15, 16},
    {resources::kBmpToInputUp, "to_input_up.svg", 15, 16},
    {resources::kBmpToInputDown, "to_input_down.svg", 15, 16},
    {resources::kBmpToCalculatorUp, "to_calculator_up.svg", 15, 16},
    {resources::kBmpToCalculatorDown, "to_calculator_down.svg", 15, 16},
    {resources::kBmpBackspaceUp, "backspace_up.svg", 15, 16},
    {resources::kBmpBackspaceDown, "backspace_down.svg", 15, 16},
    {resources::kBmpMemory, "memory_indicator.svg", 15, 16},
    // Vertical labels of the other calculations, on purple.
    {resources::kBmpTipsUp, "tips_up.svg", 17, 25},
    {resources::kBmpTipsDown, "tips_down.svg", 17, 25},
    {resources::kBmpRomanUp, "roman_up.svg", 17, 39},
    {resources::kBmpRomanDown, "roman_down.svg", 17, 39},
    {resources::kBmpDatesUp, "dates_up.svg", 17, 34},
    {resources::kBmpDatesDown, "dates_down.svg", 17, 34},
    {resources::kBmpClothingUp, "clothing_up.svg", 17, 41},
    {resources::kBmpClothingDown, "clothing_down.svg", 17, 41},
    {resources::kBmpAreaCodesUp, "area_codes_up.svg", 17, 34},
    {resources::kBmpAreaCodesDown, "area_codes_down.svg", 17, 34},
    // Folding the keypad away on a square screen and bringing it back.
    {resources::kBmpHideKeypadUp, "hide_keypad_up.svg", 15, 16},
    {resources::kBmpHideKeypadDown, "hide_keypad_down.svg", 15, 16},
    {resources::kBmpShowKeypadUp, "show_keypad_up.svg", 67, 47},
    {resources::kBmpShowKeypadDown, "show_keypad_down.svg", 67, 47},
    // The new look's converter panels.
    {resources::kBmpPanelPortrait, "panel_portrait.svg", 229, 133},
    {resources::kBmpPanelLandscape, "panel_landscape.svg", 174, 176},
}};

inline constexpr int kToolbarImageSize = 16;
inline constexpr int kToolbarImageCount = 3;

// The drawing of that bitmap, or nullptr when there is none.
constexpr const BitmapFile* findBitmapFile(int bitmapId) {
    for (const BitmapFile& file : kBitmapFiles) {
        if (file.id == bitmapId) {
            return &file;
        }
    }
    return nullptr;
}

// File name inside resources/images; empty when the bitmap has no drawing.
constexpr std::string_view bitmapFileName(int bitmapId) {
    const BitmapFile* file = findBitmapFile(bitmapId);
    return file != nullptr ? file->fileName : std::string_view{};
}

// An image button shows one bitmap while released and another while held down; the pin key
// has a second pair for the pinned state.
struct ButtonImagePair {
    int up = 0;
    int down = 0;
};

inline constexpr std::array<ButtonImagePair, 12> kButtonImagePairs = {{
    {resources::kBmpPinUp, resources::kBmpPinDown},
    {resources::kBmpPinnedUp, resources::kBmpPinnedDown},
    {resources::kBmpToInputUp, resources::kBmpToInputDown},
    {resources::kBmpToCalculatorUp, resources::kBmpToCalculatorDown},
    {resources::kBmpBackspaceUp, resources::kBmpBackspaceDown},
    {resources::kBmpDatesUp, resources::kBmpDatesDown},
    {resources::kBmpClothingUp, resources::kBmpClothingDown},
    {resources::kBmpTipsUp, resources::kBmpTipsDown},
    {resources::kBmpRomanUp, resources::kBmpRomanDown},
    {resources::kBmpAreaCodesUp, resources::kBmpAreaCodesDown},
    {resources::kBmpHideKeypadUp, resources::kBmpHideKeypadDown},
    {resources::kBmpShowKeypadUp, resources::kBmpShowKeypadDown},
}};

// The bitmap an image button shows while pressed, given the one it shows released (the
// control's bitmap); a bitmap without a pressed image is shown as it is.
constexpr int pressedBitmap(int upBitmap) {
    for (const ButtonImagePair& pair : kButtonImagePairs) {
        if (pair.up == upBitmap) {
            return pair.down;
        }
    }
    return upBitmap;
}

}  // namespace tallimer::resources::images
