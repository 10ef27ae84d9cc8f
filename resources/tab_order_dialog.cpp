#include "resources/dialogs.h"
#include "resources/ids.h"

namespace tallimer::resources {
namespace {

namespace st = style;
using K = ControlKind;

// The list of categories at the left, the move buttons beside it. The list is no taller than
// a landscape screen leaves below the title; it scrolls through the 18 names.
constexpr ControlTemplate kTabOrderControls[] = {
    {kTabOrderTitle, K::Static, L"Tab Order", {6, 4, 228, 20}},
    {kTabOrderList, K::ListBox, L"", {6, 28, 150, 156}, st::kNotify | st::kBorder},
    {kMoveLabel, K::Static, L"Move:", {164, 28, 70, 14}},
    {kMoveUp, K::PushButton, L"Up", {164, 46, 70, 22}, st::kDisabled},
    {kMoveDown, K::PushButton, L"Down", {164, 72, 70, 22}, st::kDisabled},
};

constexpr DialogTemplate kTabOrder{kDlgTabOrder, L"Tab Order", {0, 0, 240, 320}, kTabOrderControls};

}  // namespace

const DialogTemplate& tabOrderDialog() {
    return kTabOrder;
}

}  // namespace tallimer::resources
