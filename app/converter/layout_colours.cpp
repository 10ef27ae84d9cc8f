/*
 * Decides the colours of the converter screen in two steps: a look is chosen as a set of six
 * colours, then each control id is mapped to a text and fill pair. Only the tabs and the texts on
 * the converter panel take their pair from the look; keys, value boxes, pickers and notes have
 * fixed pairs in both looks. Nothing is stored here, so a change of look takes effect through the
 * set the caller passes in.
 */
#include "app/converter/layout_colours.h"

#include "app/tools/tool_table.h"
#include "resources/ids.h"

namespace tallimer::app::layout {
namespace {

namespace res = resources;
using platform::Colour;
using platform::ControlColours;

constexpr Colour kWhite{255, 255, 255};
constexpr Colour kBlack{0, 0, 0};
constexpr Colour kGrey{128, 128, 128};
constexpr Colour kYellow{255, 255, 0};
constexpr Colour kLightBlue{216, 233, 255};
constexpr Colour kRed{255, 0, 0};
constexpr Colour kBlue{0, 0, 255};
constexpr Colour kDarkGrey{54, 54, 54};
constexpr Colour kNoteBlue{21, 66, 139};

bool isOperatorKey(int id) {
    switch (id) {
        case res::kKeyDivide:
        case res::kKeySqrt:
        case res::kKeyMultiply:
        case res::kKeyNegate:
        case res::kKeySubtract:
        case res::kKeyReciprocal:
        case res::kKeyPercent:
        case res::kKeyAdd:
        case res::kKeyEquals:
            return true;
        default:
            return false;
    }
}

// The decimal point counts as a digit key, so it is coloured like the numbers.
bool isDigitKey(int id) {
    switch (id) {
        case res::kKey7:
        case res::kKey8:
        case res::kKey9:
        case res::kKey4:
        case res::kKey5:
        case res::kKey6:
        case res::kKey1:
        case res::kKey2:
        case res::kKey3:
        case res::kKey0:
        case res::kKeyPoint:
            return true;
        default:
            return false;
    }
}

bool isMemoryKeyOrTextButton(int id) {
    switch (id) {
        case res::kKeyMemoryClear:
        case res::kKeyMemoryRecall:
        case res::kKeyMemoryAdd:
        case res::kKeyMemorySubtract:
        case res::kNoteButton:
            return true;
        default: {
            const ToolRow* tool = findTool(id);
            // The row must hold this id as its classic button; a row found for another of its ids
            // does not count, and that control keeps the platform's colours.
            return tool != nullptr && tool->button == id;
        }
    }
}

// Everything drawn on the converter panel: the panel itself and the texts lying on it.
bool isOnConverterPanel(int id) {
    switch (id) {
        case res::kConverterPanel:
        case res::kFromGroup:
        case res::kToGroup:
        case res::kFromLabel:
        case res::kToLabel:
        case res::kFromUnitLabel:
        case res::kToUnitLabel:
        case res::kResult:
        case res::kVatResult:
        case res::kCustomTarget:
            return true;
        default:
            return false;
    }
}

}  // namespace

// The values are matched to the fields by position: dialog, panel, tab fill, selected tab text,
// tab text, label text. All six share one type, so a swapped pair would still compile.
LayoutColours layoutColoursFor(bool newLayout) {
    if (newLayout) {
        return {kGrey, kBlack, kLightBlue, kBlack, kBlack, kGrey};
    }
    return {kWhite, kYellow, kYellow, kBlack, kBlack, kBlack};
}

// The selected tab is filled with the panel's colour, as is the area behind the tabs, while the
// other tabs use the tab colour.
TabColours tabColours(const LayoutColours& colours) {
    return {colours.panelColour,
            {colours.selectedTabText, colours.panelColour},
            {colours.tabText, colours.tabColour}};
}

std::optional<ControlColours> controlColours(int id, const LayoutColours& colours,
                                             bool colourDisplay) {
    // The tabs carry the look even on a monochrome screen.
    if (id == res::kTabs) {
        // This test must stay ahead of the monochrome one, or the tabs would lose their colours
        // there.
        return tabColours(colours).unselected;
    }
    if (!colourDisplay) {
        return std::nullopt;
    }
    // From here on the first matching group wins, and each pair is text first, then fill.
    if (isOperatorKey(id)) {
        return ControlColours{kWhite, kBlue};
    }
    if (id == res::kKeyClear || id == res::kKeyClearEntry) {
        return ControlColours{kWhite, kRed};
    }
    if (isDigitKey(id) || isMemoryKeyOrTextButton(id)) {
        return ControlColours{kWhite, kDarkGrey};
    }
    if (id == res::kValueBox || id == res::kDisplay) {
        return ControlColours{kWhite, kBlack};
    }
    if (id == res::kSourcePicker || id == res::kTargetPicker) {
        return ControlColours{kBlack, kWhite};
    }
    if (id == res::kNote || id == res::kPortraitNote || id == res::kPortraitNote2) {
        return ControlColours{kNoteBlue, kWhite};
    }
    // In the new look the result is grey on black, in the classic one black on yellow.
    if (isOnConverterPanel(id)) {
        return ControlColours{colours.labelText, colours.panelColour};
    }
    return std::nullopt;
}

platform::Colour dialogBackground(const LayoutColours& colours) {
    return colours.dialogBackground;
}

}  // namespace tallimer::app::layout
