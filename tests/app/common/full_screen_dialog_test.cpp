/*
 * Runs FullScreenDialog on the in-memory platform against a bare parent and child dialog, without
 * the converter screen or its loop. Opening disables the parent, sets up the child and may raise
 * the input panel; ending it, by close or by release, has to undo what touched the parent and the
 * panel. The object remembers whether it was the one that disabled the parent, and most checks
 * here turn on that memory.
 */
#include <gtest/gtest.h>

#include "app/common/full_screen_dialog.h"
#include "platform/memory/memory_platform.h"
#include "resources/ids.h"

namespace tallimer::app::testing {
namespace {

namespace res = resources;
using platform::Dialog;
using platform::MemoryPlatform;

constexpr int kTitle = 1104;
constexpr resources::ControlTemplate kChildControls[] = {
    {kTitle, platform::ControlKind::Static, L"General Settings", {4, 4, 200, 16}}};
// The parent needs no controls, as only its enabled state is looked at.
constexpr resources::DialogTemplate kParentTemplate{1, L"Parent", {0, 0, 240, 320}, {}};
constexpr resources::DialogTemplate kChildTemplate{2, L"Child", {0, 0, 100, 100}, kChildControls};

TEST(FullScreenDialogTest, DisablesOnlyAnEnabledParentAndGivesTheTitleItsFont) {
    MemoryPlatform platform;
    // An enabled parent is disabled and later enabled again. One that was already disabled must
    // stay disabled after the close, or closing this child would wake a window that something else
    // had blocked.
    for (const bool parentEnabled : {true, false}) {
        Dialog parent(kParentTemplate, nullptr, nullptr);
        parent.setEnabled(parentEnabled);
        Dialog child(kChildTemplate, nullptr, &parent);
        FullScreenDialog fullScreen;
        fullScreen.openFullScreenDialog(platform, child, {.titleId = kTitle});
        EXPECT_FALSE(parent.isEnabled());
        EXPECT_EQ(fullScreen.parentDisabled(), parentEnabled);
        EXPECT_TRUE(platform.isFullScreen(child));
        // The title's font equals the one built for 96 dots per inch, the resolution the in-memory
        // platform works at here.
        EXPECT_EQ(child.find(kTitle)->font, createTitleFont(96));
        ASSERT_NE(child.menuBar(), nullptr);
        EXPECT_EQ(child.menuBar()->resourceId(), res::kMenuBarDone);
        EXPECT_FALSE(platform.inputPanelShown());  // only the editors ask for it
        fullScreen.closeFullScreenDialog(platform, child, platform::kResultCancel);
        EXPECT_EQ(parent.isEnabled(), parentEnabled);
        EXPECT_TRUE(child.ended());
        EXPECT_EQ(child.result(), platform::kResultCancel);
    }
}

TEST(FullScreenDialogTest, TitleFontIsTenPointBoldTahoma) {
    EXPECT_EQ(createTitleFont(96), (platform::FontSpec{L"Tahoma", -13, 700}));
    EXPECT_EQ(createTitleFont(120), (platform::FontSpec{L"Tahoma", -16, 700}));
    EXPECT_EQ(createTitleFont(100), (platform::FontSpec{L"Tahoma", -13, 700}));  // -13.9 truncated
}

TEST(FullScreenDialogTest, TheInputPanelIsUpWhileAnEditorIsOpenAndDownAfterEitherEnd) {
    MemoryPlatform platform;
    // Both rounds share this parent, so the second one starts from the state the first one left.
    Dialog parent(kParentTemplate, nullptr, nullptr);
    // Closed by Done, or ended by the quit message (only the destroy hook runs).
    for (const bool closedByDone : {true, false}) {
        Dialog child(kChildTemplate, nullptr, &parent);
        FullScreenDialog fullScreen;
        fullScreen.openFullScreenDialog(platform, child, {.inputPanel = true});
        EXPECT_TRUE(platform.inputPanelShown());
        if (closedByDone) {
            fullScreen.closeFullScreenDialog(platform, child, platform::kResultOk);
        } else {
            // Release alone must lower the panel and enable the parent, because no close call
            // comes before it on this path.
            fullScreen.release(platform, child);
        }
        EXPECT_FALSE(platform.inputPanelShown());
        EXPECT_TRUE(parent.isEnabled());
    }
}

TEST(FullScreenDialogTest, AShellThatRefusesFullScreenGetsTheWarningAndTheDialogGoesOn) {
    MemoryPlatform platform;
    // Has to be set before the open call, which is where the platform is asked for full screen.
    platform.failFullScreen(true);
    Dialog parent(kParentTemplate, nullptr, nullptr);
    Dialog child(kChildTemplate, nullptr, &parent);
    FullScreenDialog fullScreen;
    fullScreen.openFullScreenDialog(platform, child, {.titleId = kTitle});
    ASSERT_EQ(platform.messages().size(), 1u);
    EXPECT_EQ(platform.messages()[0].caption, L"Error");
    EXPECT_EQ(platform.messages()[0].text,
              L"Warning: Making Fullscreen dialog failed during dialog init");
    EXPECT_EQ(platform.messages()[0].icon, platform::MessageIcon::None);
    EXPECT_FALSE(platform.isFullScreen(child));
    // The child keeps the rectangle of its template when it could not be enlarged.
    EXPECT_EQ(child.rect(), (resources::Rect{0, 0, 100, 100}));
    ASSERT_NE(child.menuBar(), nullptr);  // the set-up carries on
    EXPECT_FALSE(parent.isEnabled());
}

}  // namespace
}  // namespace tallimer::app::testing
