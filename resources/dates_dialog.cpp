/*
 * Lays out the days between dates screen as constant data: two date pickers and a count that
 * starts empty.
 */
#include "resources/dialogs.h"
#include "resources/ids.h"

namespace tallimer::resources {
namespace {

namespace st = style;
using K = ControlKind;

// The count is right aligned in a field that ends at 160 (80 + 80), so its last digit stays next
// to the word Days at 166.
constexpr ControlTemplate kDatesControls[] = {
    {kDatesTitle, K::Static, L"Days Between Dates", {8, 6, 224, 18}},
    {-1, K::Static, L"Start date:", {8, 37, 70, 14}},
    {kStartDate, K::DatePicker, L"", {80, 33, 120, 22}},
    {-1, K::Static, L"End date:", {8, 67, 70, 14}},
    {kEndDate, K::DatePicker, L"", {80, 63, 120, 22}},
    {-1, K::Static, L"Difference:", {8, 101, 70, 14}},
    {kDayCount, K::Static, L"", {80, 99, 80, 18}, st::kAlignRight},
    {-1, K::Static, L"Days", {166, 101, 40, 14}},
};

constexpr DialogTemplate kDates{kDlgDates, L"Days Between Dates", {0, 0, 240, 320}, kDatesControls};

}  // namespace

const DialogTemplate& datesDialog() {
    return kDates;
}

}  // namespace tallimer::resources
