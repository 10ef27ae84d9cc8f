/*
 * Lays out converter dialogs with layoutScreen and its helpers and compares the rectangles,
 * visibility, stacking order and bitmaps they end up with against tables or against a second
 * dialog. A test fills a ScreenLayoutState, lays out a new ConverterDialog and reads it back;
 * templateRect supplies the size of controls that are moved but not resized. The table test covers
 * shapes, looks and categories, and the later tests cover the keypad block, its folding, repeated
 * layouts, screen bounds, the target row and the pin key. Where a helper is tested by itself,
 * layoutScreen has run on the dialog first.
 */
#include "app/converter/screen_layout.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <ostream>
#include <string>
#include <vector>

#include "layout_fixture.h"

namespace tallimer::app::layout {
namespace {

namespace res = resources;
using resources::Rect;
using testing::ConverterDialog;
using testing::stateFor;

constexpr int kKeep = -1;  // the control keeps its template size

// Expected rectangle of one control. Width and height fall back to the template separately, so
// {kSourcePicker, 115, 48} checks a move that must leave both sizes as they were.
struct Placement {
    int id;
    int x;
    int y;
    int w = kKeep;
    int h = kKeep;
};

// One row of the layout table. The shown and hidden lists need not cover the whole screen: a
// control in neither list has no visibility check in that case.
struct LayoutCase {
    // Becomes the last part of the test's name, so it must be unique and made of letters, digits
    // and underscores only.
    std::string name;
    Orientation orientation;
    bool newLayout;
    CategoryId category;
    std::vector<Placement> placements;
    std::vector<int> shown;
    std::vector<int> hidden;
};

// Both ends are included, and first greater than last gives an empty list. The result follows the
// numbering in the resource ids, so an id inserted between the two ends joins the list without a
// change here.
std::vector<int> ids(int first, int last) {
    std::vector<int> result;
    for (int id = first; id <= last; ++id) {
        result.push_back(id);
    }
    return result;
}

// Joins two lists of ids, keeping their order and duplicates. The left one is taken by value, so
// the named groups below are not changed when they appear in a sum.
std::vector<int> operator+(std::vector<int> a, const std::vector<int>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Landscape, both looks: rows at the left edge h of the pickers.
std::vector<Placement> landscapeRows(int h) {
    // With h = 68 the labels start at x = 28, with h = 59 at 19. The category picker starts at h -
    // 40 and is 148 wide, so it ends at h + 108, level with the unit pickers. The note alone does
    // not follow h. The target picker and the custom target share one position and differ only in
    // height.
    return {{res::kFromLabel, h - 40, 43},        {res::kToLabel, h - 40, 98},
            {res::kValueBox, h, 65, 93, 21},      {res::kSourcePicker, h, 43, 108, 140},
            {res::kResult, h, 121, 93, 14},       {res::kTargetPicker, h, 98, 108, 140},
            {res::kCustomTarget, h, 98, 108, 20}, {res::kVatResult, h, 162, 93, 14},
            {res::kVatPicker, h, 139, 108, 140},  {res::kCategoryPicker, h - 40, 12, 148, 200},
            {res::kNote, 186, 126, 128, 56}};
}

// Portrait and square share the rows; the target picker's drop height and the note differ.
std::vector<Placement> stackedRows(bool currency, int pickerHeight, Rect note) {
    // Currency moves only two controls: the result goes up from 101 to 87 and the target picker
    // from 97 to 82. The labels and the note are listed even for cases that hide them, so the
    // layout has to place hidden controls too.
    return {{res::kFromLabel, 14, 33, 33, 19},
            {res::kToLabel, 14, 72, 33, 19},
            {res::kValueBox, 19, 48, 93, 21},
            {res::kSourcePicker, 115, 48},
            {res::kResult, 19, currency ? 87 : 101, 93, 14},
            {res::kTargetPicker, 115, currency ? 82 : 97, 108, pickerHeight},
            {res::kCustomTarget, 115, 97, 108, 20},
            {res::kVatResult, 19, 109, 93, 14},
            {res::kVatPicker, 115, 106},
            {res::kNote, note.x, note.y, note.w, note.h}};
}

// This group and the next are ranges of ids, so they hold only while the resource numbers between
// their ends belong to the same group.
const std::vector<int> kTextButtons = ids(res::kDatesButton, res::kNoteButton);
const std::vector<int> kVerticalLabels = ids(res::kDatesImage, res::kAreaCodesImage);
const std::vector<int> kFoldButtons = {res::kHideKeypad, res::kShowKeypad};
const std::vector<int> kGroupBoxes = {res::kFromGroup, res::kToGroup};
const std::vector<int> kRowLabels = {res::kFromLabel, res::kToLabel};
const std::vector<int> kPortraitNotes = {res::kPortraitNote, res::kPortraitNote2};
const std::vector<int> kUnitLabels = {res::kFromUnitLabel, res::kToUnitLabel};

// Builds the table from shared rows plus what a look or shape adds. Each shape has a length case
// for both looks with long visibility lists, and one currency case with short ones. On portrait
// and square screens, currency swaps the group boxes for the row labels; in landscape the labels
// are shown for length as well.
std::vector<LayoutCase> layoutCases() {
    using namespace category;
    // The classic look has vertical images in the strip from x = 2 to 19, and its panel starts at
    // 23.
    std::vector<Placement> landscapeClassic = landscapeRows(68);
    landscapeClassic.insert(landscapeClassic.end(), {{res::kConverterPanel, 23, 6, 158, 176},
                                                     {res::kTipsImage, 2, 6, 17, 25},
                                                     {res::kRomanImage, 2, 32, 17, 39},
                                                     {res::kDatesImage, 2, 72, 17, 34},
                                                     {res::kClothingImage, 2, 107, 17, 41},
                                                     {res::kAreaCodesImage, 2, 149, 17, 34}});
    // Without the vertical images the rows stand 9 further left, on the picture instead of the
    // panel control.
    std::vector<Placement> landscapeNew = landscapeRows(59);
    landscapeNew.push_back({res::kPanelPicture, 5, 6, 174, 176});

    const Rect portraitNote{9, 235, 62, 28};
    const Rect squareNote{8, 139, 153, 47};
    // Both looks use a panel of the same size, one unit apart in x. Only the new look gets a place
    // for the category picker, because the classic look hides it on these shapes and shows the
    // tabs instead.
    auto withPanel = [](std::vector<Placement> rows, bool newLayout) {
        if (newLayout) {
            rows.push_back({res::kPanelPicture, 5, 4, 229, 133});
            rows.push_back({res::kCategoryPicker, 115, 12, 108, 200});
        } else {
            rows.push_back({res::kConverterPanel, 6, 4, 229, 133});
        }
        return rows;
    };
    // The button stands beside the square note, which ends at 8 + 153 = 161, at the same y and
    // height. Its right edge, 167 + 67 = 234, meets that of the panel picture, 5 + 229.
    auto withShowKeypad = [](std::vector<Placement> rows) {
        rows.push_back({res::kShowKeypad, 167, 139, 67, 47});
        return rows;
    };

    // Hidden in landscape whatever the look. The tabs are among them, so the category picker is in
    // the shown list for both looks.
    const std::vector<int> landscapeHidden = kTextButtons + kPortraitNotes + kGroupBoxes +
                                             kUnitLabels + kFoldButtons +
                                             std::vector<int>{res::kTabs};
    const std::vector<int> landscapeShown =
        kRowLabels + std::vector<int>{res::kNote, res::kCategoryPicker};
    const std::vector<int> classicTop = {res::kTabs, res::kConverterPanel};
    const std::vector<int> newTop = {res::kPanelPicture, res::kCategoryPicker};

    return {
        {"LandscapeClassic", Orientation::Landscape, false, kLength, landscapeClassic,
         landscapeShown + kVerticalLabels + std::vector<int>{res::kConverterPanel},
         landscapeHidden + std::vector<int>{res::kPanelPicture}},
        {"LandscapeNew", Orientation::Landscape, true, kLength, landscapeNew,
         landscapeShown + std::vector<int>{res::kPanelPicture},
         landscapeHidden + kVerticalLabels + std::vector<int>{res::kConverterPanel}},
        {"LandscapeCurrency", Orientation::Landscape, true, kCurrency, landscapeNew, landscapeShown,
         kGroupBoxes},
        {"PortraitClassic", Orientation::Portrait, false, kLength,
         withPanel(stackedRows(false, 200, portraitNote), false),
         classicTop + kTextButtons + kGroupBoxes + std::vector<int>{res::kNote},
         kVerticalLabels + kFoldButtons + kPortraitNotes + kRowLabels + kUnitLabels +
             std::vector<int>{res::kPanelPicture, res::kCategoryPicker}},
        {"PortraitNew", Orientation::Portrait, true, kLength,
         withPanel(stackedRows(false, 200, portraitNote), true),
         newTop + kPortraitNotes + kGroupBoxes,
         kVerticalLabels + kFoldButtons + kTextButtons + kRowLabels + kUnitLabels +
             std::vector<int>{res::kTabs, res::kConverterPanel, res::kNote}},
        {"PortraitCurrency", Orientation::Portrait, true, kCurrency,
         withPanel(stackedRows(true, 200, portraitNote), true), kRowLabels, kGroupBoxes},
        {"SquareClassic", Orientation::Square, false, kLength,
         withShowKeypad(withPanel(stackedRows(false, 100, squareNote), false)),
         classicTop + kGroupBoxes + std::vector<int>{res::kNote, res::kShowKeypad},
         kVerticalLabels + kTextButtons + kPortraitNotes + kRowLabels + kUnitLabels +
             std::vector<int>{res::kPanelPicture, res::kCategoryPicker, res::kHideKeypad}},
        {"SquareNew", Orientation::Square, true, kLength,
         withShowKeypad(withPanel(stackedRows(false, 100, squareNote), true)),
         newTop + kGroupBoxes + std::vector<int>{res::kNote, res::kShowKeypad},
         kVerticalLabels + kTextButtons + kPortraitNotes + kRowLabels + kUnitLabels +
             std::vector<int>{res::kTabs, res::kConverterPanel, res::kHideKeypad}},
        {"SquareCurrency", Orientation::Square, false, kCurrency,
         withPanel(stackedRows(true, 100, squareNote), false), kRowLabels, kGroupBoxes},
    };
}

// GoogleTest finds this overload through the parameter's namespace and prints the case name in its
// messages; without it the struct would appear as raw bytes.
void PrintTo(const LayoutCase& c, std::ostream* out) {
    *out << c.name;
}

class LayoutTableTest : public ::testing::TestWithParam<LayoutCase> {};

// The checks are EXPECTs, so one run reports every control that is out of place in a case, not
// just the first.
TEST_P(LayoutTableTest, PlacesShowsAndHidesTheControls) {
    const LayoutCase& c = GetParam();
    ConverterDialog dialog;
    layoutScreen(*dialog, stateFor(c.orientation, c.newLayout, c.category));

    for (const Placement& p : c.placements) {
        const Rect sized = dialog.templateRect(p.id);
        // Each size is resolved by itself: a kKeep width takes the template's width even where the
        // height is given.
        const Rect expected{p.x, p.y, p.w == kKeep ? sized.w : p.w, p.h == kKeep ? sized.h : p.h};
        EXPECT_EQ(dialog->rect(p.id), expected) << "control " << p.id;
    }
    for (const int id : c.shown) {
        EXPECT_TRUE(dialog->isVisible(id)) << "control " << id << " should be shown";
    }
    for (const int id : c.hidden) {
        EXPECT_FALSE(dialog->isVisible(id)) << "control " << id << " should be hidden";
    }
}

// The last argument names each test after its case, such as
// PlacesShowsAndHidesTheControls/LandscapeClassic, in place of a running number.
INSTANTIATE_TEST_SUITE_P(EveryShapeAndLook, LayoutTableTest, ::testing::ValuesIn(layoutCases()),
                         [](const auto& info) { return info.param.name; });

// The keypad block in each shape: display, indicator, the four image keys, CE and C, the
// memory column and the four rows of five keys, all moved without resizing.
struct KeypadCase {
    Orientation orientation;
    Rect display;  // only x, y used
    // The indicator has no x of its own: it is expected at the display's x.
    int indicatorY;
    // In the order pin, to input, to calculator, backspace, which must match imageKeys in the
    // test.
    std::array<int, 4> imageKeyX;
    // Shared by the four image keys, CE and C.
    int topRowY;
    int clearEntryX;
    int clearX;
    int memoryX;
    // Each value serves a row of five keys and the memory key beside it.
    std::array<int, 4> rowY;
    int firstKeyX;
};

// Sideways the block keeps its spacing in each shape: portrait is landscape moved 83 left, and
// square is portrait moved 2 right and 75 up. From landscape to portrait the keys go down 137 but
// the display 138, so a single offset does not give all the y values.
const KeypadCase kKeypadCases[] = {
    {Orientation::Landscape,
     {186, 6},
     34,
     {201, 219, 237, 255},
     33,
     273,
     295,
     186,
     {52, 70, 88, 106},
     212},
    {Orientation::Portrait,
     {103, 144},
     171,
     {118, 136, 154, 172},
     170,
     190,
     212,
     103,
     {189, 207, 225, 243},
     129},
    {Orientation::Square,
     {105, 69},
     96,
     {120, 138, 156, 174},
     95,
     192,
     214,
     105,
     {114, 132, 150, 168},
     131},
};

// The arrays give the keys row by row as they lie on the keypad, with k as the row and j as the
// column. The square case checks positions while the keypad is still folded, so hidden keys must
// be placed as well.
TEST(KeypadPlacement, EveryKeyInEachShapeKeepsItsSize) {
    const int rows[4][5] = {
        {res::kKey7, res::kKey8, res::kKey9, res::kKeyDivide, res::kKeySqrt},
        {res::kKey4, res::kKey5, res::kKey6, res::kKeyMultiply, res::kKeyNegate},
        {res::kKey1, res::kKey2, res::kKey3, res::kKeySubtract, res::kKeyReciprocal},
        {res::kKey0, res::kKeyPoint, res::kKeyPercent, res::kKeyAdd, res::kKeyEquals}};
    const int memoryKeys[4] = {res::kKeyMemoryClear, res::kKeyMemoryRecall, res::kKeyMemoryAdd,
                               res::kKeyMemorySubtract};
    const int imageKeys[4] = {res::kKeyPin, res::kKeyToInput, res::kKeyToCalculator,
                              res::kKeyBackspace};
    for (const bool newLayout : {false, true}) {
        for (const KeypadCase& c : kKeypadCases) {
            SCOPED_TRACE("orientation " + nameOf(c.orientation) + " new " +
                         std::to_string(newLayout));
            ConverterDialog dialog;
            layoutScreen(*dialog, stateFor(c.orientation, newLayout));
            // Takes the size from the template, so a key that was stretched or shrunk fails here
            // even if its corner is right.
            auto expectAt = [&](int id, int x, int y) {
                const Rect sized = dialog.templateRect(id);
                EXPECT_EQ(dialog->rect(id), (Rect{x, y, sized.w, sized.h})) << "control " << id;
            };
            expectAt(res::kDisplay, c.display.x, c.display.y);
            expectAt(res::kMemoryIndicator, c.display.x, c.indicatorY);
            for (int k = 0; k < 4; ++k) {
                expectAt(imageKeys[k], c.imageKeyX[k], c.topRowY);
                expectAt(memoryKeys[k], c.memoryX, c.rowY[k]);
                for (int j = 0; j < 5; ++j) {
                    // Columns are 18 apart: in portrait the five keys of a row start at 129, 147,
                    // 165, 183 and 201.
                    expectAt(rows[k][j], c.firstKeyX + 18 * j, c.rowY[k]);
                }
            }
            expectAt(res::kKeyClearEntry, c.clearEntryX, c.topRowY);
            expectAt(res::kKeyClear, c.clearX, c.topRowY);
            // The right column, the red key row and the display end on one line.
            const auto rightEdge = [&](int id) { return dialog->rect(id).x + dialog->rect(id).w; };
            // The edge is computed from the rectangles after the layout. In all three shapes C
            // starts 11 to the right of the last column (295 against 212 + 72 = 284 in landscape),
            // so the keys of that column must be 11 wider than C for the edges to meet.
            for (const int id : {res::kDisplay, res::kKeySqrt, res::kKeyNegate, res::kKeyReciprocal,
                                 res::kKeyEquals}) {
                EXPECT_EQ(rightEdge(id), rightEdge(res::kKeyClear)) << "control " << id;
            }
        }
    }
}

// Every control the keypad folds away with, in the order they are raised.
const std::vector<int> kFoldingControlIds =
    std::vector<int>{res::kDisplay,       res::kHideKeypad,    res::kMemoryIndicator,
                     res::kKeyPin,        res::kKeyToInput,    res::kKeyToCalculator,
                     res::kKeyBackspace,  res::kKeyClearEntry, res::kKeyClear,
                     res::kKeyMemoryClear} +
    ids(res::kKey7, res::kKeySqrt) + std::vector<int>{res::kKeyMemoryRecall} +
    ids(res::kKey4, res::kKeyNegate) + std::vector<int>{res::kKeyMemoryAdd} +
    ids(res::kKey1, res::kKeyReciprocal) + std::vector<int>{res::kKeyMemorySubtract} +
    ids(res::kKey0, res::kKeyEquals);

// Position in the stack, counted from the bottom, so a larger index lies further up. An id that is
// not in the stack gives the size of the list, which compares as above everything else.
int stackIndex(const platform::Dialog& dialog, int id) {
    const auto& order = dialog.stackingOrder();
    return static_cast<int>(std::find(order.begin(), order.end(), id) - order.begin());
}

// Goes through one dialog's life on a square screen: laid out folded, unfolded, memory indicator
// switched on, folded again. stateFor leaves calculatorHidden at its default, so the first checks
// also show that a new state means folded.
TEST(KeypadFolding, SquareScreenStartsFoldedAndFoldsBothWays) {
    ConverterDialog dialog;
    ScreenLayoutState state = stateFor(Orientation::Square, true);
    layoutScreen(*dialog, state);
    for (const int id : kFoldingControlIds) {
        EXPECT_FALSE(dialog->isVisible(id)) << "folded: control " << id;
    }
    EXPECT_FALSE(dialog->isVisible(res::kKeypadPanel));
    EXPECT_TRUE(dialog->isVisible(res::kShowKeypad));

    // Unfold (command 1201): the bordered panel on top, the keys above it.
    state.calculatorHidden = false;
    layoutKeypadPanel(*dialog, state);
    EXPECT_TRUE(dialog->isVisible(res::kKeypadPanel));
    EXPECT_EQ(dialog->rect(res::kKeypadPanel), (Rect{85, 64, 200, 200}));
    const Rect foldButton = dialog.templateRect(res::kHideKeypad);
    // The fold button sits 2 in and 2 down from the panel's corner at 85, 64.
    EXPECT_EQ(dialog->rect(res::kHideKeypad), (Rect{87, 66, foldButton.w, foldButton.h}));
    const int panelLevel = stackIndex(*dialog, res::kKeypadPanel);
    for (const int id : kFoldingControlIds) {
        // The memory indicator stays hidden although the keypad is open, because its own flag is
        // not set yet.
        EXPECT_EQ(dialog->isVisible(id), id != res::kMemoryIndicator) << "control " << id;
        EXPECT_GT(stackIndex(*dialog, id), panelLevel) << "control " << id;
    }
    // The unfold button is not hidden but covered: its rectangle, 167, 139 with size 67 by 47,
    // lies inside the panel's, so the panel has to be above it.
    EXPECT_LT(stackIndex(*dialog, res::kShowKeypad), panelLevel);
    // The keys keep the order they were raised in.
    for (std::size_t i = 1; i < kFoldingControlIds.size(); ++i) {
        // Comparing neighbours is enough to fix the order of the whole list.
        EXPECT_LT(stackIndex(*dialog, kFoldingControlIds[i - 1]),
                  stackIndex(*dialog, kFoldingControlIds[i]));
    }

    // Memory not 0: the indicator comes back with the keypad, and goes with it.
    state.memoryIndicatorShown = true;
    layoutKeypadPanel(*dialog, state);
    EXPECT_TRUE(dialog->isVisible(res::kMemoryIndicator));

    // Fold again (command 1200).
    state.calculatorHidden = true;
    layoutKeypadPanel(*dialog, state);
    EXPECT_FALSE(dialog->isVisible(res::kKeypadPanel));
    // The indicator's flag is still set here, so this also checks that folding wins over it.
    for (const int id : kFoldingControlIds) {
        EXPECT_FALSE(dialog->isVisible(id)) << "folded again: control " << id;
    }
    EXPECT_TRUE(dialog->isVisible(res::kShowKeypad));
}

// Here the state is already unfolded when the whole screen is laid out. Placing the other controls
// must not leave the panel or the keys beneath the unfold button.
TEST(KeypadFolding, SquareLayoutKeepsAnUnfoldedKeypadOnTop) {
    ConverterDialog dialog;
    ScreenLayoutState state = stateFor(Orientation::Square, false);
    state.calculatorHidden = false;
    layoutScreen(*dialog, state);
    EXPECT_TRUE(dialog->isVisible(res::kKeypadPanel));
    EXPECT_TRUE(dialog->isVisible(res::kKey5));
    EXPECT_TRUE(dialog->isVisible(res::kShowKeypad));
    EXPECT_GT(stackIndex(*dialog, res::kKeypadPanel), stackIndex(*dialog, res::kShowKeypad));
    EXPECT_GT(stackIndex(*dialog, res::kKey5), stackIndex(*dialog, res::kKeypadPanel));
}

// A keypad folded away on a square screen must not stay lost when the screen turns.
TEST(KeypadFolding, OtherShapesAlwaysShowTheKeypad) {
    for (const Orientation orientation : {Orientation::Landscape, Orientation::Portrait}) {
        ConverterDialog dialog;
        // Starts from the folded square layout, so the keys are really hidden before the turn and
        // the next layout has to show them again.
        layoutScreen(*dialog, stateFor(Orientation::Square, true));
        ScreenLayoutState state = stateFor(orientation, true);
        // Set on purpose: outside the square shape this flag must have no effect.
        state.calculatorHidden = true;
        state.memoryIndicatorShown = true;
        layoutScreen(*dialog, state);
        for (const int id : kFoldingControlIds) {
            // The fold button alone stays hidden, as there is nothing to fold in these shapes; the
            // indicator shows because its flag is set.
            EXPECT_EQ(dialog->isVisible(id), id != res::kHideKeypad)
                << "orientation " << orientation << " control " << id;
        }
        EXPECT_FALSE(dialog->isVisible(res::kKeypadPanel));
        EXPECT_FALSE(dialog->isVisible(res::kShowKeypad));

        // A stray fold command outside the square screen changes nothing.
        layoutKeypadPanel(*dialog, state);
        // The state still asks for a hidden keypad, so this key would vanish if layoutKeypadPanel
        // did not look at the orientation.
        EXPECT_TRUE(dialog->isVisible(res::kKey5));
        state.memoryIndicatorShown = false;
        layoutScreen(*dialog, state);
        EXPECT_FALSE(dialog->isVisible(res::kMemoryIndicator));
    }
}

// Index 0 is the bottom of the stack. The order is required in the new look too, where the tabs
// are hidden but keep their place just above the panel.
TEST(TopPanel, SitsDirectlyBehindTheTabsAtTheBottomOfTheStack) {
    struct Case {
        Orientation orientation;
        bool newLayout;
        int panel;
    };
    for (const Case c : {Case{Orientation::Portrait, false, res::kConverterPanel},
                         Case{Orientation::Portrait, true, res::kPanelPicture},
                         Case{Orientation::Square, false, res::kConverterPanel},
                         Case{Orientation::Square, true, res::kPanelPicture}}) {
        ConverterDialog dialog;
        layoutScreen(*dialog, stateFor(c.orientation, c.newLayout));
        const auto& order = dialog->stackingOrder();
        // Stops the test before the two lookups below if the stack is too short for them.
        ASSERT_GE(order.size(), 2u);
        EXPECT_EQ(order[0], c.panel);
        EXPECT_EQ(order[1], res::kTabs);
    }
}

// The square screen shares the portrait picture. Laying out landscape first means the portrait and
// square cases pass only if the second layout really changes the bitmap.
TEST(PanelPicture, ShowsThePanelDrawnForTheShape) {
    for (const auto& [orientation, bitmap] :
         {std::pair{Orientation::Landscape, res::kBmpPanelLandscape},
          std::pair{Orientation::Portrait, res::kBmpPanelPortrait},
          std::pair{Orientation::Square, res::kBmpPanelPortrait}}) {
        ConverterDialog dialog;
        layoutScreen(*dialog, stateFor(Orientation::Landscape, true));  // the other picture first
        layoutScreen(*dialog, stateFor(orientation, true));
        const platform::Control* picture = dialog->find(res::kPanelPicture);
        ASSERT_NE(picture, nullptr);
        EXPECT_EQ(picture->bitmap, bitmap) << "orientation " << orientation;
    }
}

// Laying out again after any other shape or look gives exactly what a fresh layout gives, so
// turning the screen leaves nothing behind.
TEST(Relayout, MatchesAFreshLayoutFromEveryEarlierShapeAndLook) {
    // Three shapes, two looks and two categories give 12 states, so 144 pairs are tried below.
    // Pairs of equal states are among them, which checks that repeating a layout changes nothing.
    std::vector<ScreenLayoutState> states;
    for (const Orientation orientation :
         {Orientation::Landscape, Orientation::Portrait, Orientation::Square}) {
        for (const bool newLayout : {false, true}) {
            for (const CategoryId category : {category::kLength, category::kCurrency}) {
                states.push_back(stateFor(orientation, newLayout, category));
            }
        }
    }
    for (const ScreenLayoutState& target : states) {
        ConverterDialog fresh;
        layoutScreen(*fresh, target);
        for (const ScreenLayoutState& before : states) {
            ConverterDialog dialog;
            layoutScreen(*dialog, before);
            layoutScreen(*dialog, target);
            for (const platform::Control& expected : fresh->controls()) {
                const platform::Control* actual = dialog->find(expected.id);
                ASSERT_NE(actual, nullptr);
                const std::string where =
                    "control " + std::to_string(expected.id) + " from " +
                    nameOf(before.orientation) + "/" + std::to_string(before.newLayout) + "/" +
                    std::to_string(before.currentCategory) + " to " + nameOf(target.orientation) +
                    "/" + std::to_string(target.newLayout) + "/" +
                    std::to_string(target.currentCategory);
                EXPECT_EQ(actual->visible, expected.visible) << where;
                // A hidden control may keep the rectangle and bitmap of an earlier layout, since
                // neither is seen. Its visibility must match all the same. The stacking order is
                // not compared.
                if (expected.visible) {
                    EXPECT_EQ(actual->rect, expected.rect) << where;
                    EXPECT_EQ(actual->bitmap, expected.bitmap) << where;
                }
            }
        }
    }
}

// Every shown control fits on the screen of its shape; drop-down lists (whose height includes
// the dropped list) and the keypad's panel (clipped by the screen's edge) aside.
TEST(ScreenBounds, ShownControlsFitTheScreen) {
    struct Shape {
        Orientation orientation;
        int width;
        int height;
    };
    for (const Shape shape :
         {Shape{Orientation::Landscape, 320, 240}, Shape{Orientation::Portrait, 240, 320},
          Shape{Orientation::Square, 240, 240}}) {
        for (const bool newLayout : {false, true}) {
            // Both values are tried because an unfolded keypad on the square screen puts many more
            // controls inside the bounds check.
            for (const bool calculatorHidden : {false, true}) {
                ConverterDialog dialog;
                ScreenLayoutState state = stateFor(shape.orientation, newLayout);
                state.calculatorHidden = calculatorHidden;
                layoutScreen(*dialog, state);
                for (const platform::Control& control : dialog->controls()) {
                    // On the square screen the keypad panel reaches 85 + 200 = 285 across and 64 +
                    // 200 = 264 down, past 240 both ways, so it could not pass.
                    if (!control.visible || control.kind == res::ControlKind::DropDownList ||
                        control.id == res::kKeypadPanel) {
                        continue;
                    }
                    const Rect r = control.rect;
                    // Edges may touch: a control that ends exactly at the screen's width or height
                    // still fits.
                    EXPECT_TRUE(r.x >= 0 && r.y >= 0 && r.x + r.w <= shape.width &&
                                r.y + r.h <= shape.height)
                        << "control " << control.id << " in shape " << shape.orientation;
                }
            }
        }
    }
}

// The result is measured from the value box and the picker from the source picker, each with its
// own offset. For currency that gives 60 + 39 = 99 and 58 + 35 = 93, for weight and the custom
// category 113 and 107.
TEST(PlaceTargetRow, PutsTheToRowAtItsOffsetBelowTheFromRow) {
    struct Case {
        CategoryId category;
        int resultOffset;
        int pickerOffset;
    };
    for (const Orientation orientation : {Orientation::Portrait, Orientation::Square}) {
        for (const Case c : {Case{category::kCurrency, 39, 35}, Case{category::kWeight, 53, 49},
                             Case{category::kCustom, 53, 49}}) {
            ConverterDialog dialog;
            // Laid out for length first, so the later call alone has to move the row when the
            // category changes.
            layoutScreen(*dialog, stateFor(orientation, true, category::kLength));
            // The offsets follow wherever the upper controls are.
            dialog->setRect(res::kValueBox, {19, 60, 93, 21});
            // Its y differs from the value box's, so an offset taken from the wrong control would
            // show up.
            dialog->setRect(res::kSourcePicker, {115, 58, 108, 200});
            // Saved before the call because x, width and height must come through unchanged; only
            // y may move.
            const Rect result = dialog->rect(res::kResult);
            const Rect picker = dialog->rect(res::kTargetPicker);

            placeTargetRow(*dialog, stateFor(orientation, true, c.category));
            EXPECT_EQ(dialog->rect(res::kResult),
                      (Rect{result.x, 60 + c.resultOffset, result.w, result.h}));
            EXPECT_EQ(dialog->rect(res::kTargetPicker),
                      (Rect{picker.x, 58 + c.pickerOffset, picker.w, picker.h}));
        }
    }
}

// In landscape the rows do not depend on the category, so a change to currency must leave both
// rectangles exactly as they were.
TEST(PlaceTargetRow, LeavesTheLandscapeRowsAlone) {
    ConverterDialog dialog;
    layoutScreen(*dialog, stateFor(Orientation::Landscape, false, category::kLength));
    const Rect result = dialog->rect(res::kResult);
    const Rect picker = dialog->rect(res::kTargetPicker);
    placeTargetRow(*dialog, stateFor(Orientation::Landscape, false, category::kCurrency));
    EXPECT_EQ(dialog->rect(res::kResult), result);
    EXPECT_EQ(dialog->rect(res::kTargetPicker), picker);
}

// layoutScreen with isPinned set must leave the right bitmap without a separate call to
// showPinState. The two direct calls then switch to unpinned and back, so both changes of picture
// are checked on a dialog that is already laid out.
TEST(PinKey, ShowsThePinFromAboveWhilePinned) {
    ConverterDialog dialog;
    ScreenLayoutState state = stateFor(Orientation::Portrait, true);
    state.isPinned = true;
    layoutScreen(*dialog, state);
    EXPECT_EQ(dialog->find(res::kKeyPin)->bitmap, res::kBmpPinnedUp);
    showPinState(*dialog, false);
    EXPECT_EQ(dialog->find(res::kKeyPin)->bitmap, res::kBmpPinUp);
    showPinState(*dialog, true);
    EXPECT_EQ(dialog->find(res::kKeyPin)->bitmap, res::kBmpPinnedUp);
}

}  // namespace
}  // namespace tallimer::app::layout
