/*
 * Describes the tip calculator's dialog as constant data, which tipDialog hands out by reference.
 */
#include "resources/dialogs.h"
#include "resources/ids.h"

namespace tallimer::resources {
namespace {

namespace st = style;
using K = ControlKind;

// Labels in the left column, boxes in the middle, the spinners' arrows right of their boxes.
constexpr int kBoxX = 84;
// The boxes with a spinner are 50 wide and end at 84 + 50 = 134, leaving 2 pixels before the
// arrows.
constexpr int kSpinX = 136;

// A label beside a box starts 4 pixels lower than the box (35 against 31) to bring the two texts
// level. The tip amount at 170 clears the spinner, which ends at 136 + 30 = 166.
constexpr ControlTemplate kTipControls[] = {
    {kTipTitle, K::Static, L"Tip Calculator", {8, 6, 224, 18}},
    {-1, K::Static, L"Sub total:", {8, 35, 74, 14}},
    {kSubTotal, K::Edit, L"", {kBoxX, 31, 96, 21}, st::kBorder},
    {-1, K::Static, L"Tip %:", {8, 62, 74, 14}},
    {kTipPercent, K::Edit, L"", {kBoxX, 58, 50, 21}, st::kBorder},
    {kTipPercentSpin, K::Spinner, L"Spin1", {kSpinX, 58, 30, 21}, st::kHorizontal},
    {kTipAmount, K::Static, L"(0.00)", {170, 62, 66, 14}},
    {-1, K::Static, L"# people:", {8, 89, 74, 14}},
    {kPeople, K::Edit, L"", {kBoxX, 85, 50, 21}, st::kBorder},
    {kPeopleSpin, K::Spinner, L"Spin2", {kSpinX, 85, 30, 21}, st::kHorizontal},
    {kRoundTotals, K::CheckBox, L"Round totals", {kBoxX, 112, 120, 16}},
    {kTotalBillLabel, K::Static, L"Total bill:", {8, 138, 74, 14}},
    {kTotalBill, K::Static, L"0.0", {kBoxX, 138, 150, 14}},
    {kPerPersonLabel, K::Static, L"Total/person:", {8, 158, 74, 14}},
    {kPerPerson, K::Static, L"0.0", {kBoxX, 158, 150, 14}},
};

constexpr DialogTemplate kTip{kDlgTips, L"Tip Calculator", {0, 0, 240, 320}, kTipControls};

}  // namespace

const DialogTemplate& tipDialog() {
    return kTip;
}

}  // namespace tallimer::resources
