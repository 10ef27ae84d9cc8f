#include "resources/dialogs.h"
#include "resources/ids.h"

namespace tallimer::resources {
namespace {

using K = ControlKind;

// Labels in a column at the left, their drop-downs beside them, the check boxes below; all
// within the top 170 pixels, so a landscape or square screen shows them too.
constexpr ControlTemplate kGeneralSettingsControls[] = {
    {kGeneralTitle, K::Static, L"General Settings", {6, 4, 228, 20}},
    {-1, K::Static, L"Precision:", {6, 32, 104, 14}},
    {kPrecisionList, K::DropDownList, L"", {112, 29, 122, 100}},
    {kStartupTabLabel, K::Static, L"Default startup tab:", {6, 58, 104, 14}},
    {kStartupTabList, K::DropDownList, L"", {112, 55, 122, 200}},
    {kShortLabelsCheck, K::CheckBox, L"Use abbreviated tab names", {6, 84, 228, 18}},
    {kCommasCheck, K::CheckBox, L"Use commas to separate numbers", {6, 106, 228, 18}},
    {kClassicLayoutCheck,
     K::CheckBox,
     L"Use classic TLM layout and color scheme",
     {6, 128, 228, 18}},
    {kOldToolbarCheck, K::CheckBox, L"Use pre-Windows Mobile 5 Toolbar", {6, 150, 228, 18}},
};

constexpr DialogTemplate kGeneralSettings{
    kDlgGeneralSettings, L"General Settings", {0, 0, 240, 320}, kGeneralSettingsControls};

}  // namespace

const DialogTemplate& generalSettingsDialog() {
    return kGeneralSettings;
}

}  // namespace tallimer::resources
