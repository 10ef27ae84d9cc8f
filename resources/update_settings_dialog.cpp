#include "resources/dialogs.h"
#include "resources/ids.h"

namespace tallimer::resources {
namespace {

namespace st = style;
using K = ControlKind;

// Each label above its box, the full width of the screen for long addresses.
constexpr ControlTemplate kUpdateSettingsControls[] = {
    {kUpdateSettingsTitle, K::Static, L"Currency Update Settings", {6, 4, 228, 20}},
    {kUrlLabel, K::Static, L"URL:", {6, 30, 228, 14}},
    {kUrlBox, K::Edit, L"", {6, 46, 228, 21}, st::kBorder},
    {kConnectionLabel, K::Static, L"Connection:", {6, 74, 228, 14}},
    // Three fixed connections and up to ten phonebook entries.
    {kConnectionList, K::DropDownList, L"", {6, 90, 228, 200}},
    {kHangUpCheck, K::CheckBox, L"Hang up when done.", {6, 120, 228, 18}},
};

constexpr DialogTemplate kUpdateSettings{
    kDlgUpdateSettings, L"Currency Update Settings", {0, 0, 240, 320}, kUpdateSettingsControls};

}  // namespace

const DialogTemplate& updateSettingsDialog() {
    return kUpdateSettings;
}

}  // namespace tallimer::resources
