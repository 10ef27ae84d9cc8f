/*
 * Holds the keypad's pixel layout as compile-time data: coordinates for each of the three screen
 * shapes, the key sizes, and tables saying which key sits in which place. Key tables and
 * coordinates go together by index, so entry i of a key table belongs at entry i of the matching
 * coordinate array. Widths that are not listed are derived from the portrait numbers, and static
 * assertions compare them with other shapes while compiling.
 */
#pragma once

#include <array>

#include "resources/ids.h"

namespace tallimer::resources {

// The keypad is placed as a block, but its offsets differ by a pixel between the shapes, so
// each shape lists its own numbers. The dialog template is drawn at the portrait placement.
struct KeypadPlacement {
    int displayX, displayY;
    int indicatorX, indicatorY;
    std::array<int, 4> imageKeyX;  // pin, display to input, output to calculator, backspace
    int imageKeyY;
    // CE and C stand in the image keys' row: clearY equals imageKeyY in all three shapes, and CE
    // starts one key step (18) after the last image key.
    int clearEntryX, clearX, clearY;
    int memoryKeyX;
    std::array<int, 4> rowY;  // also the memory keys' rows
    int firstKeyX;
};

// Below the display this shape sits a pixel lower than the others: its first key row is 46 under
// displayY, against 45 in portrait and square.
inline constexpr KeypadPlacement kLandscapeKeypad{.displayX = 186,
                                                  .displayY = 6,
                                                  .indicatorX = 186,
                                                  .indicatorY = 34,
                                                  .imageKeyX = {201, 219, 237, 255},
                                                  .imageKeyY = 33,
                                                  .clearEntryX = 273,
                                                  .clearX = 295,
                                                  .clearY = 33,
                                                  .memoryKeyX = 186,
                                                  .rowY = {52, 70, 88, 106},
                                                  .firstKeyX = 212};
// The shared widths further down are measured on this shape, so changing displayX, firstKeyX or
// clearX here affects them for all shapes.
inline constexpr KeypadPlacement kPortraitKeypad{.displayX = 103,
                                                 .displayY = 144,
                                                 .indicatorX = 103,
                                                 .indicatorY = 171,
                                                 .imageKeyX = {118, 136, 154, 172},
                                                 .imageKeyY = 170,
                                                 .clearEntryX = 190,
                                                 .clearX = 212,
                                                 .clearY = 170,
                                                 .memoryKeyX = 103,
                                                 .rowY = {189, 207, 225, 243},
                                                 .firstKeyX = 129};
inline constexpr KeypadPlacement kSquareKeypad{.displayX = 105,
                                               .displayY = 69,
                                               .indicatorX = 105,
                                               .indicatorY = 96,
                                               .imageKeyX = {120, 138, 156, 174},
                                               .imageKeyY = 95,
                                               .clearEntryX = 192,
                                               .clearX = 214,
                                               .clearY = 95,
                                               .memoryKeyX = 105,
                                               .rowY = {114, 132, 150, 168},
                                               .firstKeyX = 131};

// Keys are 17 x 17 pixels, 18 apart.
inline constexpr int kKeySize = 17;
// The entries of rowY and imageKeyX are this far apart too, but written out by hand, so they must
// change along with it.
inline constexpr int kKeySpacing = 18;
inline constexpr int kClearKeyWidth = 20;  // CE and C

// The keypad's right edge is one line: the right column of keys and the display end where
// the C key does, the keys' places as every shape has them.
constexpr int keypadRightEdge(const KeypadPlacement& at) {
    return at.clearX + kClearKeyWidth;
}
// The fifth column takes what is left up to the right edge: 232 - (129 + 4 * 18) = 31 pixels,
// against 17 for an ordinary key.
inline constexpr int kRightColumnKeyWidth =
    keypadRightEdge(kPortraitKeypad) - (kPortraitKeypad.firstKeyX + 4 * kKeySpacing);
inline constexpr int kDisplayWidth = keypadRightEdge(kPortraitKeypad) - kPortraitKeypad.displayX;
// Measuring from the first key is enough, because the four column steps before the right column
// are the same: 315 - 212 and 232 - 129 both give 103.
static_assert(keypadRightEdge(kLandscapeKeypad) - kLandscapeKeypad.firstKeyX ==
                  keypadRightEdge(kPortraitKeypad) - kPortraitKeypad.firstKeyX,
              "the right column is as wide in every shape");
static_assert(keypadRightEdge(kSquareKeypad) - kSquareKeypad.displayX == kDisplayWidth &&
                  keypadRightEdge(kLandscapeKeypad) - kLandscapeKeypad.displayX == kDisplayWidth,
              "the display is as wide in every shape");

// Must keep the order of imageKeyX.
inline constexpr std::array<int, 4> kImageKeys = {kKeyPin, kKeyToInput, kKeyToCalculator,
                                                  kKeyBackspace};
inline constexpr std::array<int, 4> kMemoryKeys = {kKeyMemoryClear, kKeyMemoryRecall, kKeyMemoryAdd,
                                                   kKeyMemorySubtract};
// Row r belongs at rowY[r] and column c at firstKeyX + c * kKeySpacing, so kKeyEquals in portrait
// lies at 201, 243.
inline constexpr std::array<std::array<int, 5>, 4> kKeyRows = {{
    {kKey7, kKey8, kKey9, kKeyDivide, kKeySqrt},
    {kKey4, kKey5, kKey6, kKeyMultiply, kKeyNegate},
    {kKey1, kKey2, kKey3, kKeySubtract, kKeyReciprocal},
    {kKey0, kKeyPoint, kKeyPercent, kKeyAdd, kKeyEquals},
}};

}  // namespace tallimer::resources
