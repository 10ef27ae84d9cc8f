/*
 * Opens the converter on portrait, landscape and square screens, in the classic and the new look,
 * and compares where controls stand, which are visible, and their pictures and colours. The look
 * and the first screen size are set before run(), because the dialog is laid out as it opens. A
 * setScreen() inside the lambda instead turns the screen under the open dialog. Settings and
 * screen size stay in force for later runs in the same test.
 */
#include <gtest/gtest.h>

#include "app/converter/converter_screen.h"
#include "resources/ids.h"
#include "tests/app/app_fixture.h"

// The converter screen drives the layout rules: at start, after a category change, on a
// rotation and for the keypad's fold buttons; the rules themselves are tested on their own.
namespace tallimer::app::testing {
namespace {

namespace res = resources;
using platform::Dialog;
using platform::MemoryPlatform;
using platform::Rect;

TEST_F(AppTest, StartUpLaysOutTheChosenLookAndShowsThePinState) {
    // Both settings are read as the app starts, so they have to stand before run().
    setNumber(L"NewLayout", 0);
    setNumber(L"IsPinned", 0);
    run([](MemoryPlatform&, Dialog& dialog) {
        // Classic portrait: tabs over the yellow panel, the text buttons and note at the left.
        EXPECT_TRUE(dialog.isVisible(res::kTabs));
        EXPECT_TRUE(dialog.isVisible(res::kConverterPanel));
        EXPECT_FALSE(dialog.isVisible(res::kCategoryPicker));
        EXPECT_TRUE(dialog.isVisible(res::kDatesButton));
        EXPECT_EQ(dialog.text(res::kNote), L"Welcome to Tallimer.");
        EXPECT_EQ(dialog.rect(res::kDisplay).x, 103);
        EXPECT_EQ(dialog.rect(res::kDisplay).y, 144);
        EXPECT_EQ(dialog.find(res::kKeyPin)->bitmap, res::kBmpPinUp);
    });
    // The same two settings turned round: a second start has to show the other pin picture and the
    // other look, which proves that neither was fixed.
    setNumber(L"IsPinned", 1);
    setNumber(L"NewLayout", 1);
    run([](MemoryPlatform&, Dialog& dialog) {
        EXPECT_EQ(dialog.find(res::kKeyPin)->bitmap, res::kBmpPinnedUp);
        EXPECT_FALSE(dialog.isVisible(res::kTabs));
        EXPECT_TRUE(dialog.isVisible(res::kCategoryPicker));
        EXPECT_EQ(dialog.find(res::kPanelPicture)->bitmap, res::kBmpPanelPortrait);
    });
}

TEST_F(AppTest, TheScreenAnswersTheLooksColours) {
    using platform::Colour;
    for (const bool newLayout : {true, false}) {
        setNumber(L"NewLayout", newLayout ? 1 : 0);
        const Colour background = newLayout ? Colour{128, 128, 128} : Colour{255, 255, 255};
        const Colour panel = newLayout ? Colour{0, 0, 0} : Colour{255, 255, 0};
        run([&](MemoryPlatform&, Dialog& dialog) {
            // The colours are asked of the dialog's handler directly, so nothing has to be drawn
            // for this test.
            const platform::DialogHandler& screen = *dialog.handler();
            EXPECT_EQ(screen.dialogBackground(dialog), background);
            const auto display = screen.controlColours(dialog, res::kDisplay);
            // An empty answer means that the platform's own colours are used. The ASSERT has to
            // come before the value is read.
            ASSERT_TRUE(display.has_value());
            EXPECT_EQ(display->background, (Colour{0, 0, 0}));
            const auto group = screen.controlColours(dialog, res::kFromGroup);
            ASSERT_TRUE(group.has_value());
            // The display is black in both looks, but a group takes the colour of the panel behind
            // it: black in the new look, yellow in the classic one.
            EXPECT_EQ(group->background, panel);
        });
    }
    // A monochrome display keeps the platform's colours on the keys.
    platform.setScreen({240, 320, 4, 96});
    run([](MemoryPlatform&, Dialog& dialog) {
        EXPECT_FALSE(dialog.handler()->controlColours(dialog, res::kKeyClear).has_value());
    });
}

TEST_F(AppTest, CurrencyRaisesTheToRowOnEveryCategoryChange) {
    // Without rates the Currency category is not offered, and it could not be chosen below.
    writeCurrencyFile();
    run([](MemoryPlatform&, Dialog& dialog) {
        chooseCategory(dialog, kCurrencyTab);
        // 48 + 39 = 87 against 48 + 53 = 101 for Length: the row goes up by 14. The picker moves
        // by the same 14, from 97 to 83, so the two stay in line.
        EXPECT_EQ(dialog.rect(res::kResult).y, 48 + 39);
        EXPECT_EQ(dialog.rect(res::kTargetPicker).y, 48 + 35);
        // The way back matters as much: a row that was only ever raised would stay at 87 here.
        chooseCategory(dialog, kLengthTab);
        EXPECT_EQ(dialog.rect(res::kResult).y, 48 + 53);
        EXPECT_EQ(dialog.rect(res::kTargetPicker).y, 48 + 49);
    });
    // Landscape rows have fixed places whatever the category.
    platform.setScreen({320, 240, 16, 96});
    run([](MemoryPlatform&, Dialog& dialog) {
        chooseCategory(dialog, kCurrencyTab);
        EXPECT_EQ(dialog.rect(res::kResult), (Rect{59, 121, 93, 14}));
        EXPECT_EQ(dialog.rect(res::kTargetPicker), (Rect{59, 98, 108, 140}));
    });
}

TEST_F(AppTest, ARotationRefreshesTheConversionSoTheNoteMovesToTheNewShapesNoteBox) {
    setNumber(L"NewLayout", 1);
    run([](MemoryPlatform& platform, Dialog& dialog) {
        // The new look's portrait has a note box of its own; landscape shows the usual one.
        dialog.userType(res::kValueBox, L"12");
        const std::wstring note = dialog.text(res::kPortraitNote);
        // An empty note would make the comparisons below hold even if nothing had been moved.
        ASSERT_FALSE(note.empty());
        // Turns the screen while the dialog is open. The note has to be written again, because the
        // control that held it is not the one landscape shows.
        platform.setScreen({320, 240, 16, 96});
        EXPECT_TRUE(dialog.isVisible(res::kNote));
        EXPECT_EQ(dialog.text(res::kNote), note);
        // Emptied by hand, so the text found after turning back must have been written anew and is
        // not left over from the first portrait layout.
        dialog.setText(res::kPortraitNote, L"");
        platform.setScreen({240, 320, 16, 96});
        EXPECT_TRUE(dialog.isVisible(res::kPortraitNote));
        EXPECT_EQ(dialog.text(res::kPortraitNote), note);
        EXPECT_EQ(dialog.text(res::kValueBox), L"12");  // the value stays
    });
}

TEST_F(AppTest, OnASquareScreenTheKeypadFoldsAndUnfoldsWithItsButtons) {
    // Neither height nor width leaves room for converter and keypad together, so the screen opens
    // with the keypad folded.
    platform.setScreen({240, 240, 16, 96});
    run([](MemoryPlatform&, Dialog& dialog) {
        EXPECT_FALSE(dialog.isVisible(res::kDisplay));
        EXPECT_FALSE(dialog.isVisible(res::kKey5));
        EXPECT_FALSE(dialog.isVisible(res::kKeypadPanel));
        ASSERT_TRUE(dialog.userClick(res::kShowKeypad));
        EXPECT_TRUE(dialog.isVisible(res::kDisplay));
        EXPECT_TRUE(dialog.isVisible(res::kKeypadPanel));
        // The panel behind the keys has to come and go with them; left visible after folding, it
        // would cover part of the converter.
        EXPECT_EQ(dialog.rect(res::kKeypadPanel), (Rect{85, 64, 200, 200}));
        EXPECT_TRUE(dialog.isVisible(res::kKey5));
        EXPECT_TRUE(dialog.isVisible(res::kHideKeypad));
        ASSERT_TRUE(dialog.userClick(res::kHideKeypad));
        EXPECT_FALSE(dialog.isVisible(res::kDisplay));
        EXPECT_FALSE(dialog.isVisible(res::kKey5));
        EXPECT_FALSE(dialog.isVisible(res::kKeypadPanel));
    });
}

}  // namespace
}  // namespace tallimer::app::testing
