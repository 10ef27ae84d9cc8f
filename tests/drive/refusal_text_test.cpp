/*
 * Asks a small dialog why it would refuse an action and checks the sentence made from the answer.
 * The refusal only names the broken rule, so refusalText is also given the dialog, the action, the
 * control and, for a selection, the item index.
 */
#include <gtest/gtest.h>

#include <string>

#include "drive/refusal_text.h"

namespace tallimer::drive {
namespace {

namespace style = resources::style;
using platform::ControlKind;
using platform::UserAction;

constexpr int kReadOnly = 10;
constexpr int kDigits = 11;
constexpr int kList = 12;

const resources::ControlTemplate kControls[] = {
    {kReadOnly, ControlKind::Edit, L"", {}, style::kReadOnly},
    {kDigits, ControlKind::Edit, L"", {}, style::kNumber},
    {kList, ControlKind::DropDownList, L"", {}},
};
const resources::DialogTemplate kTemplate{900, L"Refusals", {0, 0, 240, 320}, kControls};

// The texts the script answers give for the refusals of the edit boxes and lists, which the
// converter screen's own controls never reach.
TEST(RefusalTextTest, EditAndListRefusalsNameTheControl) {
    platform::Dialog dialog{kTemplate, nullptr, nullptr};
    // One item gives the message below its count of 1; the 3 in it is the index asked for.
    dialog.addItem(kList, L"only");
    EXPECT_EQ(refusalText(dialog, dialog.typeRefusal(kReadOnly, L"1"), UserAction::Type, kReadOnly),
              "control 10 is read-only");
    EXPECT_EQ(refusalText(dialog, dialog.typeRefusal(kDigits, L"1.5"), UserAction::Type, kDigits),
              "control 11 takes digits only");
    EXPECT_EQ(refusalText(dialog, dialog.selectRefusal(kList, 3), UserAction::Select, kList, 3),
              "control 12 has 1 items; there is no item 3");
    // The same kind of refusal needs words that fit the action, here the one for Spin on a control
    // that is a list.
    EXPECT_EQ(
        refusalText(dialog, dialog.userRefusal(UserAction::Spin, kList), UserAction::Spin, kList),
        "control 12 is not a spinner");
}

}  // namespace
}  // namespace tallimer::drive
