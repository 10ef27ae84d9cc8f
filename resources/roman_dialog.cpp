/*
 * Describes the Roman numeral dialog as constant data: one input, one result line and a button for
 * each direction.
 */
#include "resources/dialogs.h"
#include "resources/ids.h"

namespace tallimer::resources {
namespace {

namespace st = style;
using K = ControlKind;

// Full rows span 8 to 232 and the buttons 28 to 212, so both are centred in the 240 pixel width.
constexpr ControlTemplate kRomanControls[] = {
    {kRomanTitle, K::Static, L"Roman Numeral Conversion", {8, 6, 224, 18}},
    {-1, K::Static, L"Roman or Arabic Number:", {8, 32, 224, 14}},
    {kRomanInput, K::Edit, L"", {8, 48, 224, 21}, st::kBorder},
    {kRomanResult, K::Static, L"", {8, 76, 224, 16}, st::kAlignCenter},
    {kRomanToArabic, K::PushButton, L"Convert Roman to Arabic", {28, 100, 184, 22}},
    {kArabicToRoman, K::PushButton, L"Convert Arabic to Roman", {28, 128, 184, 22}},
};

constexpr DialogTemplate kRoman{kDlgRoman, L"Roman Numerals", {0, 0, 240, 320}, kRomanControls};

}  // namespace

const DialogTemplate& romanDialog() {
    return kRoman;
}

}  // namespace tallimer::resources
