/*
 * Checks the templates of the tool dialogs against a table of expected controls and against the
 * space on the screen. The first test looks up each dialog by its id and compares caption and
 * controls with the table; the second takes only the ids from the table and checks the rectangles
 * in the templates. A control that is added, removed or relabelled in a template therefore needs
 * the same change in toolDialogs, while moving one concerns only the second test.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "resources/dialogs.h"
#include "resources/ids.h"

namespace tallimer::resources {
namespace {

using K = ControlKind;

// What one control must be. Styles left out mean none, and matches compares them for equality, so
// an extra style on the control fails the test too.
struct Expected {
    int id;
    ControlKind kind;
    std::wstring_view text;
    unsigned styles = style::kNone;
};

// One dialog with its full set of controls. Their order is free, because each is searched for, but
// their number must agree with the template.
struct ToolDialog {
    int id;
    std::wstring_view caption;
    std::vector<Expected> controls;
};

// Every tool dialog with its numbered controls and labels, as the screens address them.
const std::vector<ToolDialog>& toolDialogs() {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid. Labels with the id -1 are told apart by their text.
    static const std::vector<ToolDialog> dialogs = {
        {kDlgClothing,
         L"Clothing Conversion",
         {{kClothingTitle, K::Static, L"Clothing Conversion"},
          {kGarmentKind, K::DropDownList, L""},
          {kSizeUs, K::DropDownList, L""},
          {kSizeEurope, K::DropDownList, L""},
          {kSizeUk, K::DropDownList, L""},
          {kSizeJapan, K::DropDownList, L""},
          {-1, K::Static, L"US"},
          {-1, K::Static, L"Europe"},
          {-1, K::Static, L"UK"},
          {-1, K::Static, L"Japan"}}},
        {kDlgDates,
         L"Days Between Dates",
         {{kDatesTitle, K::Static, L"Days Between Dates"},
          {kStartDate, K::DatePicker, L""},
          {kEndDate, K::DatePicker, L""},
          {kDayCount, K::Static, L"", style::kAlignRight},
          {-1, K::Static, L"Start date:"},
          {-1, K::Static, L"End date:"},
          {-1, K::Static, L"Difference:"},
          {-1, K::Static, L"Days"}}},
        {kDlgRoman,
         L"Roman Numerals",
         {{kRomanTitle, K::Static, L"Roman Numeral Conversion"},
          {-1, K::Static, L"Roman or Arabic Number:"},
          {kRomanInput, K::Edit, L"", style::kBorder},
          {kRomanResult, K::Static, L"", style::kAlignCenter},
          {kRomanToArabic, K::PushButton, L"Convert Roman to Arabic"},
          {kArabicToRoman, K::PushButton, L"Convert Arabic to Roman"}}},
        {kDlgAreaCodes,
         L"Area and Country Codes",
         {{kCodesTitle, K::Static, L"Area and Country Codes"},
          {-1, K::Static, L"Area code:"},
          {kAreaCodePicker, K::DropDownList, L""},
          {kPlacePicker, K::DropDownList, L"", style::kSorted},
          {kPlaceText, K::Static, L"", style::kMultiLine},
          {-1, K::Static, L"Country code:"},
          {kCountryCodePicker, K::DropDownList, L""},
          {kCountryPicker, K::DropDownList, L"", style::kSorted}}},
        {kDlgTips,
         L"Tip Calculator",
         {{kTipTitle, K::Static, L"Tip Calculator"},
          {-1, K::Static, L"Sub total:"},
          {kSubTotal, K::Edit, L"", style::kBorder},
          {-1, K::Static, L"Tip %:"},
          {kTipPercent, K::Edit, L"", style::kBorder},
          {kTipPercentSpin, K::Spinner, L"Spin1", style::kHorizontal},
          {kTipAmount, K::Static, L"(0.00)"},
          {-1, K::Static, L"# people:"},
          {kPeople, K::Edit, L"", style::kBorder},
          {kPeopleSpin, K::Spinner, L"Spin2", style::kHorizontal},
          {kRoundTotals, K::CheckBox, L"Round totals"},
          {kTotalBillLabel, K::Static, L"Total bill:"},
          {kTotalBill, K::Static, L"0.0"},
          {kPerPersonLabel, K::Static, L"Total/person:"},
          {kPerPerson, K::Static, L"0.0"}}},
    };
    return dialogs;
}

// The id alone is not enough, because several labels of a dialog share -1. Position and size are
// left out here.
bool matches(const ControlTemplate& control, const Expected& expected) {
    return control.id == expected.id && control.kind == expected.kind &&
           control.text == expected.text && control.styles == expected.styles;
}

TEST(ToolDialogTemplates, HoldExactlyTheirControlsWithKindTextAndStyle) {
    for (const ToolDialog& tool : toolDialogs()) {
        const DialogTemplate* dialog = findDialog(tool.id);
        // Must stop the test on null, since the next lines read through the pointer.
        ASSERT_NE(dialog, nullptr) << tool.id;
        EXPECT_EQ(dialog->id, tool.id);
        EXPECT_EQ(dialog->caption, tool.caption);
        // Together with the single match required below, equal sizes rule out extra controls: the
        // entries of a dialog all differ, so n entries match n different controls and none is left
        // over.
        ASSERT_EQ(dialog->controls.size(), tool.controls.size()) << tool.id;
        for (const Expected& expected : tool.controls) {
            const auto count = std::count_if(
                dialog->controls.begin(), dialog->controls.end(),
                [&](const ControlTemplate& control) { return matches(control, expected); });
            // A count of 0 means that the control is missing or differs in id, kind, text or
            // style; 2 or more means a duplicate. The text is narrowed character by character for
            // the message, which works because the table holds plain ASCII.
            EXPECT_EQ(count, 1) << tool.id << ": control " << expected.id << " "
                                << std::string(expected.text.begin(), expected.text.end());
        }
    }
}

// A closed drop-down list covers its first line only; the rest of its rectangle is the list
// that opens over the dialog.
Rect closedRect(const ControlTemplate& control) {
    Rect rect = control.rect;
    if (control.kind == K::DropDownList) {
        // A list 100 high counts as 20, and one lower than 20 keeps its own height.
        rect.h = std::min(rect.h, 20);
    }
    return rect;
}

// The comparisons are strict, so controls that only touch do not overlap: one that ends at x = 100
// may stand beside one that starts there.
bool overlap(const Rect& a, const Rect& b) {
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

TEST(ToolDialogTemplates, ControlsFitAPortraitScreenWithoutCovering) {
    // The device's screen less its title and menu bars.
    constexpr int kClientWidth = 240;
    constexpr int kClientHeight = 268;
    for (const ToolDialog& tool : toolDialogs()) {
        const DialogTemplate& dialog = *findDialog(tool.id);
        for (std::size_t i = 0; i < dialog.controls.size(); ++i) {
            const ControlTemplate& control = dialog.controls[i];
            // The closed size is used for the screen limits as well, so the part of a list that
            // opens may reach below the bottom edge.
            const Rect rect = closedRect(control);
            EXPECT_GE(rect.x, 0) << tool.id << "/" << control.id;
            EXPECT_GE(rect.y, 0) << tool.id << "/" << control.id;
            // Ending exactly on the edge is allowed: x = 200 with a width of 40 still fits into
            // 240.
            EXPECT_LE(rect.x + rect.w, kClientWidth) << tool.id << "/" << control.id;
            EXPECT_LE(rect.y + rect.h, kClientHeight) << tool.id << "/" << control.id;
            // Starting at i + 1 takes each pair once and keeps a control from being compared with
            // itself.
            for (std::size_t j = i + 1; j < dialog.controls.size(); ++j) {
                EXPECT_FALSE(overlap(rect, closedRect(dialog.controls[j])))
                    << tool.id << ": " << control.id << " and " << dialog.controls[j].id;
            }
        }
    }
}

}  // namespace
}  // namespace tallimer::resources
