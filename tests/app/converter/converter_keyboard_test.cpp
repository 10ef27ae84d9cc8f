/*
 * Sends key presses to a running converter and checks who uses them: the calculator, a shortcut or
 * the control with the focus. A press carries the id of the focused control, and userKey returns
 * true when the dialog used the key and false when it is left to that control. The value box is
 * the dividing line, since typing there must edit its text, while the same keys elsewhere work the
 * calculator.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/converter/converter_screen.h"
#include "resources/ids.h"
#include "tests/app/app_fixture.h"

namespace tallimer::app::testing {
namespace {

namespace res = resources;
using platform::Dialog;
using platform::KeyPress;
using platform::MemoryPlatform;
using platform::NamedKey;

// These helpers build a press from the named key, the character, the Control state and the focus.
// The focus defaults to the display, which counts as outside the value box.
KeyPress typed(wchar_t c, int focus = res::kDisplay) {
    return KeyPress{NamedKey::None, c, false, focus};
}
KeyPress named(NamedKey key, int focus = res::kDisplay) {
    return KeyPress{key, 0, false, focus};
}
KeyPress withControl(wchar_t c, int focus = res::kDisplay) {
    return KeyPress{NamedKey::None, c, true, focus};
}

// Types each character of `text` as a key; true when every one was used.
bool typeKeys(Dialog& dialog, std::wstring_view text) {
    bool allUsed = true;
    for (const wchar_t c : text) {
        // The key is sent before the earlier outcome is looked at. With the operands swapped, the
        // short circuit would stop sending keys after the first unused one.
        allUsed = dialog.userKey(typed(c)) && allUsed;
    }
    return allUsed;
}

TEST_F(AppTest, TheKeyboardWorksTheCalculatorOutsideTheValueBox) {
    // Keeps the calculator's figures out of the value box, so the test deals with the display
    // alone.
    setNumber(L"IsPinned", 0);
    run([](MemoryPlatform&, Dialog& dialog) {
        struct Case {
            std::wstring keys;
            std::wstring display;
        };
        // Percent turns the second operand into a share of the first: 200+10% shows 20, which is
        // 10 percent of 200, and the sum is not worked out yet.
        const Case cases[] = {
            {L"12+3=", L"15"},  {L"7*6=", L"42"},    {L"9/4=", L"2.25"},
            {L"10-12=", L"-2"}, {L"200+10%", L"20"}, {L"1.5", L"1.5"},
        };
        for (const Case& sequence : cases) {
            ASSERT_TRUE(dialog.userKey(named(NamedKey::Escape)));  // C
            EXPECT_TRUE(typeKeys(dialog, sequence.keys));
            EXPECT_EQ(dialog.text(res::kDisplay), sequence.display);
        }
        // The last case left 1.5, so removing the 5 shows 1, without a dangling point.
        ASSERT_TRUE(dialog.userKey(named(NamedKey::Backspace)));
        EXPECT_EQ(dialog.text(res::kDisplay), L"1");
        typeKeys(dialog, L"+2");
        ASSERT_TRUE(dialog.userKey(named(NamedKey::Enter)));
        EXPECT_EQ(dialog.text(res::kDisplay), L"3");
        typeKeys(dialog, L"*5");
        // Clears the entry but keeps the pending multiplication, so 3 * 4 gives 12. A full clear
        // would have left just the 4.
        ASSERT_TRUE(dialog.userKey(named(NamedKey::Delete)));  // CE: the 5 goes
        typeKeys(dialog, L"4=");
        EXPECT_EQ(dialog.text(res::kDisplay), L"12");

        // Keys that mean nothing to the calculator go on to the control.
        for (const wchar_t other : {L'a', L' ', L',', L'x', L'\0'}) {
            EXPECT_FALSE(dialog.userKey(typed(other))) << static_cast<int>(other);
        }
        EXPECT_FALSE(dialog.userKey(withControl(L'a')));
        EXPECT_EQ(dialog.text(res::kDisplay), L"12");
    });
}

TEST_F(AppTest, CopyAndPasteShortcutsUseTheCalculatorOutsideTheValueBox) {
    setNumber(L"IsPinned", 0);
    run([](MemoryPlatform& p, Dialog& dialog) {
        typeKeys(dialog, L"6*7=");
        // The focus is on a picker, yet the copy still takes the calculator's figure.
        ASSERT_TRUE(dialog.userKey(withControl(L'c', res::kSourcePicker)));
        EXPECT_EQ(p.clipboardContents(), L"42");
        p.setClipboardContents(L"2.5");
        // A capital V works like a small one, as when Shift or Caps Lock is on.
        ASSERT_TRUE(dialog.userKey(withControl(L'V')));
        EXPECT_EQ(dialog.text(res::kDisplay), L"2.50000");
        EXPECT_FALSE(p.clipboardOpen());
    });
}

// Covers digits, operators, editing keys and both clipboard shortcuts. A false return leaves each
// key to the box, and the unchanged display and clipboard show that nothing was done on the side.
TEST_F(AppTest, TheValueBoxKeepsItsKeys) {
    run([](MemoryPlatform& p, Dialog& dialog) {
        p.setClipboardContents(L"theirs");
        for (const KeyPress& key :
             {typed(L'5', res::kValueBox), typed(L'+', res::kValueBox),
              named(NamedKey::Enter, res::kValueBox), named(NamedKey::Escape, res::kValueBox),
              named(NamedKey::Backspace, res::kValueBox), named(NamedKey::Delete, res::kValueBox),
              withControl(L'c', res::kValueBox), withControl(L'v', res::kValueBox)}) {
            EXPECT_FALSE(dialog.userKey(key));
        }
        EXPECT_EQ(dialog.text(res::kDisplay), L"0");
        EXPECT_EQ(p.clipboardContents(), L"theirs");
    });
}

TEST_F(AppTest, CtrlSSwapsTheUnitsFromAnyControlAndTheMenuBarShowsEveryShortcut) {
    run([](MemoryPlatform&, Dialog& dialog) {
        // Two different units, as swapping equal ones would show no change.
        dialog.userSelect(res::kSourcePicker, 1);
        dialog.userSelect(res::kTargetPicker, 3);
        for (const int focus : {res::kValueBox, res::kSourcePicker, res::kDisplay}) {
            SCOPED_TRACE(focus);
            // Read again in each round, because every swap turns the pair round for the next one.
            // Unlike copy and paste, this shortcut also works from the value box.
            const int source = dialog.selection(res::kSourcePicker);
            const int target = dialog.selection(res::kTargetPicker);
            ASSERT_TRUE(dialog.userKey(withControl(L's', focus)));
            EXPECT_EQ(dialog.selection(res::kSourcePicker), target);
            EXPECT_EQ(dialog.selection(res::kTargetPicker), source);
        }
        ASSERT_NE(dialog.menuBar(), nullptr);
        // The vector comparison fixes the order of the shortcuts as well as their letters.
        const std::vector<platform::MenuShortcut> expected{{res::kCmdCopyFromCalculator, L'c'},
                                                           {res::kCmdPasteToCalculator, L'v'},
                                                           {res::kCmdSwapUnits, L's'}};
        EXPECT_EQ(dialog.menuBar()->shortcuts(), expected);
    });
}

TEST_F(AppTest, TheTabKeyVisitsTheConverterAndTheImageKeysButNoKeypadKey) {
    run([](MemoryPlatform&, Dialog& dialog) {
        const std::vector<int>& order = dialog.tabOrder();
        ASSERT_FALSE(order.empty());
        EXPECT_EQ(order.front(), res::kValueBox);
        for (const int id : order) {
            const platform::Control* control = dialog.find(id);
            ASSERT_NE(control, nullptr) << id;
            // Keypad keys are push buttons, so leaving that kind out keeps the Tab key from
            // walking through the whole keypad.
            EXPECT_NE(control->kind, platform::ControlKind::PushButton) << id;
        }
        // The image keys say what they do.
        for (const int id : {res::kKeyPin, res::kKeyToInput, res::kKeyToCalculator}) {
            EXPECT_NE(std::find(order.begin(), order.end(), id), order.end()) << id;
            EXPECT_FALSE(dialog.find(id)->toolTip.empty()) << id;
        }
    });
}

TEST_F(AppTest, KeysReachOnlyTheTopmostEnabledDialog) {
    runSteps({
        [](MemoryPlatform&, Dialog& dialog) { dialog.userCommand(res::kCmdAbout); },
        [](MemoryPlatform& p, Dialog& about) {
            // The front of the list is the dialog opened first, which here is the converter lying
            // under the box.
            Dialog& converter = *p.dialogs().front();
            EXPECT_FALSE(converter.userKey(typed(L'7')));  // disabled under the About box
            EXPECT_FALSE(about.userKey(typed(L'7')));      // the box has no keys of its own
            about.userCommand(res::kCmdOk);
            // Neither press of 7 reached the calculator, not even the one sent straight to the
            // converter.
            EXPECT_EQ(converter.text(res::kDisplay), L"0");
        },
    });
}

}  // namespace
}  // namespace tallimer::app::testing
