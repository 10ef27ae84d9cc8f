#include "resources/dialogs.h"
#include "resources/ids.h"

namespace tallimer::resources {
namespace {

namespace st = style;
using K = ControlKind;

// Each row: the code at the left, what it serves beside it. The place under the area code row
// gets three lines, so long names of several states still show whole.
constexpr ControlTemplate kAreaCodesControls[] = {
    {kCodesTitle, K::Static, L"Area and Country Codes", {8, 6, 224, 18}},
    {-1, K::Static, L"Area code:", {8, 32, 224, 14}},
    {kAreaCodePicker, K::DropDownList, L"", {8, 48, 62, 200}},
    {kPlacePicker, K::DropDownList, L"", {74, 48, 158, 200}, st::kSorted},
    {kPlaceText, K::Static, L"", {8, 74, 224, 42}, st::kMultiLine},
    {-1, K::Static, L"Country code:", {8, 124, 224, 14}},
    {kCountryCodePicker, K::DropDownList, L"", {8, 140, 62, 200}},
    {kCountryPicker, K::DropDownList, L"", {74, 140, 158, 200}, st::kSorted},
};

constexpr DialogTemplate kAreaCodes{
    kDlgAreaCodes, L"Area and Country Codes", {0, 0, 240, 320}, kAreaCodesControls};

}  // namespace

const DialogTemplate& areaCodesDialog() {
    return kAreaCodes;
}

}  // namespace tallimer::resources
