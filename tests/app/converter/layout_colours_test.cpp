/*
 * Checks the colour rules of the converter screen for the classic and the new look: the six-colour
 * record of a look, the text and background pair controlColours derives for a control, the tab
 * colours and the dialog background. Pairs that do not depend on the look sit in one table, which
 * both the colour-screen and the monochrome test walk, so an id added there is checked in both.
 * Controls that follow the look are compared with fields of the record from layoutColoursFor,
 * whose values the first test pins.
 */
#include "app/converter/layout_colours.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "resources/ids.h"

namespace tallimer::app::layout::colours_test {
namespace {

namespace res = resources;
using platform::Colour;
using platform::ControlColours;

constexpr Colour kWhite{255, 255, 255};
constexpr Colour kBlack{0, 0, 0};
constexpr Colour kGrey{128, 128, 128};
constexpr Colour kYellow{255, 255, 0};

// The braces fill LayoutColours in the order its fields are declared, so reordering those fields
// changes what each colour here stands for.
TEST(LayoutColours, EachLookHasItsSixColours) {
    EXPECT_EQ(layoutColoursFor(false),
              (LayoutColours{kWhite, kYellow, kYellow, kBlack, kBlack, kBlack}));
    EXPECT_EQ(layoutColoursFor(true),
              (LayoutColours{kGrey, kBlack, Colour{216, 233, 255}, kBlack, kBlack, kGrey}));
}

// Two empty pairs count as equal, an empty and a filled one do not. After the first check both are
// filled or both empty, so testing a alone is enough before b is read.
bool sameColours(const std::optional<ControlColours>& a, const std::optional<ControlColours>& b) {
    if (a.has_value() != b.has_value()) {
        return false;
    }
    return !a || (a->text == b->text && a->background == b->background);
}

// A group of controls that share one expected pair; an empty pair means controlColours must return
// nothing for them.
struct ColourCase {
    std::vector<int> ids;
    std::optional<ControlColours> colours;  // on a colour screen
};

// The fixed colours, the same in both looks.
std::vector<ColourCase> fixedColourCases() {
    const Colour blue{0, 0, 255};
    const Colour red{255, 0, 0};
    const Colour darkGrey{54, 54, 54};
    const Colour noteBlue{21, 66, 139};
    return {
        {{res::kKeyDivide, res::kKeySqrt, res::kKeyMultiply, res::kKeyNegate, res::kKeySubtract,
          res::kKeyReciprocal, res::kKeyPercent, res::kKeyAdd, res::kKeyEquals},
         ControlColours{kWhite, blue}},
        {{res::kKeyClear, res::kKeyClearEntry}, ControlColours{kWhite, red}},
        {{res::kKey7, res::kKey8, res::kKey9, res::kKey4, res::kKey5, res::kKey6, res::kKey1,
          res::kKey2, res::kKey3, res::kKey0, res::kKeyPoint},
         ControlColours{kWhite, darkGrey}},
        {{res::kKeyMemoryClear, res::kKeyMemoryRecall, res::kKeyMemoryAdd, res::kKeyMemorySubtract,
          res::kDatesButton, res::kClothingButton, res::kTipsButton, res::kRomanButton,
          res::kAreaCodesButton, res::kNoteButton},
         ControlColours{kWhite, darkGrey}},
        {{res::kValueBox, res::kDisplay}, ControlColours{kWhite, kBlack}},
        {{res::kSourcePicker, res::kTargetPicker}, ControlColours{kBlack, kWhite}},
        {{res::kNote, res::kPortraitNote, res::kPortraitNote2}, ControlColours{noteBlue, kWhite}},
        // Not coloured by the screen: the platform draws them.
        {{res::kCategoryPicker, res::kVatPicker, res::kPanelPicture, res::kKeypadPanel,
          res::kKeyPin, res::kMemoryIndicator, res::kDatesImage, res::kShowKeypad},
         std::nullopt},
    };
}

// Kept apart from the fixed cases because the expected pair, label text on the panel colour, has
// to be taken from the look under test.
const std::vector<int> kPanelControls = {
    res::kConverterPanel, res::kFromGroup,   res::kToGroup, res::kFromLabel, res::kToLabel,
    res::kFromUnitLabel,  res::kToUnitLabel, res::kResult,  res::kVatResult, res::kCustomTarget};

TEST(ControlColours, ColourScreenUsesTheFixedAndTheLookColours) {
    for (const bool newLayout : {false, true}) {
        const LayoutColours look = layoutColoursFor(newLayout);
        for (const ColourCase& c : fixedColourCases()) {
            for (const int id : c.ids) {
                EXPECT_TRUE(sameColours(controlColours(id, look, true), c.colours))
                    << "control " << id << " new look " << newLayout;
            }
        }
        for (const int id : kPanelControls) {
            EXPECT_TRUE(sameColours(controlColours(id, look, true),
                                    ControlColours{look.labelText, look.panelColour}))
                << "control " << id << " new look " << newLayout;
        }
    }
}

// Without a colour display even the controls with fixed colours must get no pair.
TEST(ControlColours, MonochromeScreenKeepsPlatformColoursButTheTabs) {
    for (const bool newLayout : {false, true}) {
        const LayoutColours look = layoutColoursFor(newLayout);
        for (const ColourCase& c : fixedColourCases()) {
            for (const int id : c.ids) {
                EXPECT_FALSE(controlColours(id, look, false).has_value()) << "control " << id;
            }
        }
        for (const int id : kPanelControls) {
            EXPECT_FALSE(controlColours(id, look, false).has_value()) << "control " << id;
        }
        // The tabs are in neither list, so they are checked here with the display flag both ways:
        // their pair must not depend on it.
        for (const bool colourDisplay : {false, true}) {
            EXPECT_TRUE(sameColours(controlColours(res::kTabs, look, colourDisplay),
                                    ControlColours{look.tabText, look.tabColour}));
        }
    }
}

// The classic look is yellow for the strip and for both kinds of tab, so it cannot tell these
// apart. The new look can: black behind the selected tab, 216, 233, 255 behind the others.
TEST(TabColours, SelectedTabTakesThePanelColour) {
    const LayoutColours classic = layoutColoursFor(false);
    const TabColours classicTabs = tabColours(classic);
    EXPECT_EQ(classicTabs.background, kYellow);
    EXPECT_EQ(classicTabs.selected.background, kYellow);
    EXPECT_EQ(classicTabs.selected.text, kBlack);
    EXPECT_EQ(classicTabs.unselected.background, kYellow);

    const TabColours newTabs = tabColours(layoutColoursFor(true));
    EXPECT_EQ(newTabs.background, kBlack);
    EXPECT_EQ(newTabs.selected.background, kBlack);
    EXPECT_EQ(newTabs.selected.text, kBlack);
    EXPECT_EQ(newTabs.unselected.background, (Colour{216, 233, 255}));
    EXPECT_EQ(newTabs.unselected.text, kBlack);
}

// White occurs once in the classic record, as its first value, so the classic check settles which
// field is used; grey occurs twice in the new one.
TEST(DialogBackground, ComesFromTheLook) {
    EXPECT_EQ(dialogBackground(layoutColoursFor(false)), kWhite);
    EXPECT_EQ(dialogBackground(layoutColoursFor(true)), kGrey);
}

}  // namespace
}  // namespace tallimer::app::layout::colours_test
