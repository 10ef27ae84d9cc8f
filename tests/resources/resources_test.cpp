/*
 * Pins down the dialog templates, menu bars and toolbar as the rest of the program expects them.
 * Most dialog tests hold a table of expected controls and compare it with the template found by
 * its id, with the counts compared too so that an extra control is noticed. Further checks cover
 * geometry: controls must fit the smallest screen meant for them and must not overlap unless they
 * take turns in one place. The menu tests build a MenuBar from its template and look at its
 * buttons and popups, including whether the old and the newer bar offer the same commands.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <span>
#include <string>

#include "platform/menu.h"
#include "resources/dialogs.h"
#include "resources/ids.h"
#include "resources/menu_bars.h"
#include "resources/strings.h"

namespace tallimer::resources {
namespace {

// Returns the first control with the id, or nullptr. Labels without an id of their own share -1,
// so a search for -1 reaches just the first of them. The pointer refers into the template and is
// good for as long as that is.
const ControlTemplate* findControl(const DialogTemplate& dialog, int id) {
    for (const ControlTemplate& control : dialog.controls) {
        if (control.id == id) {
            return &control;
        }
    }
    return nullptr;
}

TEST(ConverterDialogTest, HoldsEveryControlOnceWithItsKindTextAndBitmap) {
    struct Expected {
        int id;
        ControlKind kind;
        std::wstring_view text;
        int bitmap;
    };
    using K = ControlKind;
    // A bitmap of 0 means the control has none. The multiply and divide keys carry the real signs
    // U+00D7 and U+00F7, not the letter x and a slash. The rows may stand in any order here, since
    // controls are looked up by id.
    const Expected expected[] = {
        {kTabs, K::Tab, L"", 0},
        {kCategoryPicker, K::DropDownList, L"", 0},
        {kSourcePicker, K::DropDownList, L"", 0},
        {kTargetPicker, K::DropDownList, L"", 0},
        {kVatPicker, K::DropDownList, L"", 0},
        {kValueBox, K::Edit, L"0", 0},
        {kResult, K::Static, L"", 0},
        {kCustomTarget, K::Static, L"", 0},
        {kVatResult, K::Static, L"", 0},
        {kNote, K::Static, L"", 0},
        {kPortraitNote, K::Static, L"", 0},
        {kPortraitNote2, K::Static, L"", 0},
        {kFromGroup, K::GroupBox, L"From", 0},
        {kToGroup, K::GroupBox, L"To", 0},
        {kFromLabel, K::Static, L"From:", 0},
        {kToLabel, K::Static, L"To:", 0},
        {kFromUnitLabel, K::Static, L"", 0},
        {kToUnitLabel, K::Static, L"", 0},
        {kConverterPanel, K::Static, L"", 0},
        {kPanelPicture, K::Picture, L"", kBmpPanelPortrait},
        {kKeypadPanel, K::Static, L"", 0},
        {kDatesButton, K::PushButton, L"Dates", 0},
        {kClothingButton, K::PushButton, L"Clothing", 0},
        {kTipsButton, K::PushButton, L"Tips", 0},
        {kRomanButton, K::PushButton, L"Roman Numeral", 0},
        {kAreaCodesButton, K::PushButton, L"Area Codes", 0},
        {kNoteButton, K::PushButton, L"...", 0},
        {kDatesImage, K::ImageButton, L"", kBmpDatesUp},
        {kClothingImage, K::ImageButton, L"", kBmpClothingUp},
        {kTipsImage, K::ImageButton, L"", kBmpTipsUp},
        {kRomanImage, K::ImageButton, L"", kBmpRomanUp},
        {kAreaCodesImage, K::ImageButton, L"", kBmpAreaCodesUp},
        {kHideKeypad, K::ImageButton, L"", kBmpHideKeypadUp},
        {kShowKeypad, K::ImageButton, L"", kBmpShowKeypadUp},
        {kDisplay, K::Static, L"0", 0},
        {kMemoryIndicator, K::Picture, L"", kBmpMemory},
        {kKeyPin, K::ImageButton, L"", kBmpPinUp},
        {kKeyToInput, K::ImageButton, L"", kBmpToInputUp},
        {kKeyToCalculator, K::ImageButton, L"", kBmpToCalculatorUp},
        {kKeyBackspace, K::ImageButton, L"", kBmpBackspaceUp},
        {kKey0, K::PushButton, L"0", 0},
        {kKey1, K::PushButton, L"1", 0},
        {kKey2, K::PushButton, L"2", 0},
        {kKey3, K::PushButton, L"3", 0},
        {kKey4, K::PushButton, L"4", 0},
        {kKey5, K::PushButton, L"5", 0},
        {kKey6, K::PushButton, L"6", 0},
        {kKey7, K::PushButton, L"7", 0},
        {kKey8, K::PushButton, L"8", 0},
        {kKey9, K::PushButton, L"9", 0},
        {kKeyPoint, K::PushButton, L".", 0},
        {kKeyAdd, K::PushButton, L"+", 0},
        {kKeySubtract, K::PushButton, L"-", 0},
        {kKeyMultiply, K::PushButton, L"\u00d7", 0},
        {kKeyDivide, K::PushButton, L"\u00f7", 0},
        {kKeyEquals, K::PushButton, L"=", 0},
        {kKeyNegate, K::PushButton, L"+/-", 0},
        {kKeyPercent, K::PushButton, L"%", 0},
        {kKeyReciprocal, K::PushButton, L"1/x", 0},
        {kKeySqrt, K::PushButton, L"Sqrt", 0},
        {kKeyClear, K::PushButton, L"C", 0},
        {kKeyClearEntry, K::PushButton, L"CE", 0},
        {kKeyMemoryClear, K::PushButton, L"MC", 0},
        {kKeyMemoryRecall, K::PushButton, L"MR", 0},
        {kKeyMemoryAdd, K::PushButton, L"M+", 0},
        {kKeyMemorySubtract, K::PushButton, L"M-", 0},
    };
    const DialogTemplate& dialog = converterDialog();
    EXPECT_EQ(dialog.id, kDlgConverter);
    EXPECT_EQ(dialog.caption, L"Tallimer");
    // With equal counts, and ids that the next test proves unique, finding each expected control
    // below also shows that the dialog has no others.
    EXPECT_EQ(dialog.controls.size(), std::size(expected));
    for (const Expected& want : expected) {
        const ControlTemplate* control = findControl(dialog, want.id);
        // Stops the test before the pointer is used, as a missing control has nothing to compare.
        ASSERT_NE(control, nullptr) << want.id;
        EXPECT_EQ(control->kind, want.kind) << want.id;
        EXPECT_EQ(control->text, want.text) << want.id;
        EXPECT_EQ(control->bitmap, want.bitmap) << want.id;
    }
}

TEST(ConverterDialogTest, IdsAreUniqueAndEveryControlFitsAPortraitScreen) {
    std::set<int> ids;
    for (const ControlTemplate& control : converterDialog().controls) {
        EXPECT_TRUE(ids.insert(control.id).second) << "duplicate " << control.id;
        const Rect r = control.rect;
        // The size must be positive for the keypad panel as well, so these two checks come before
        // the panel is skipped.
        EXPECT_GT(r.w, 0) << control.id;
        EXPECT_GT(r.h, 0) << control.id;
        // Drop-down lists may reach further down with their list part open. The keypad's
        // panel is only shown on square screens, where the layout places it.
        if (control.id == kKeypadPanel) {
            continue;
        }
        const bool dropDown = control.kind == ControlKind::DropDownList;
        EXPECT_LE(r.x + r.w, 240) << control.id;
        // A drop-down list counts as 21 high, whatever its rectangle says. One at y 290 with a
        // height of 100 ends at 311 and passes, where its full height would reach 390.
        EXPECT_LE(r.y + (dropDown ? 21 : r.h), 320) << control.id;
    }
}

TEST(AboutDialogTest, ShowsIconLogoProductVersionAndTwoMakerLines) {
    const DialogTemplate* about = findDialog(kDlgAbout);
    ASSERT_NE(about, nullptr);
    EXPECT_EQ(findControl(*about, kAboutIcon)->bitmap, kIconApp);
    EXPECT_EQ(findControl(*about, kAboutLogo)->bitmap, kBmpLogo);
    EXPECT_EQ(findControl(*about, kAboutProduct)->text, L"Tallimer\u2122");
    EXPECT_EQ(findControl(*about, kAboutVersion)->text, L"Version 3.8");
    EXPECT_FALSE(findControl(*about, kAboutMaker)->text.empty());
    // The web line is only searched for a part of its text and the maker line only has to be
    // filled, so the wording around them can change without breaking the test.
    EXPECT_NE(findControl(*about, kAboutWeb)->text.find(L"tallimer.example"), std::wstring::npos);
    // Compares addresses: findDialog() has to return the very template that converterDialog()
    // gives, not a copy with equal content.
    EXPECT_EQ(findDialog(kDlgConverter), &converterDialog());
    EXPECT_EQ(findDialog(999), nullptr);
}

// One expected control of an editor dialog. The styles field holds the wanted state of three bits,
// kSorted, kHidden and kMultiLine, so 0 states that none of them is set.
struct EditorControl {
    int id;
    ControlKind kind;
    std::wstring_view text;
    unsigned styles;
};

// Every control with its kind, text and the styles the editors rely on; controls that share a
// place never show together, every other pair must not overlap, and all fit the screen.
void expectEditorTemplate(const DialogTemplate& dialog, std::span<const EditorControl> expected,
                          std::set<std::pair<int, int>> sharedPlaces) {
    // The counts must agree first, because the loop uses one index for both lists. A failed ASSERT
    // leaves just this helper and not the calling test, so callers should do nothing after it that
    // relies on its success.
    ASSERT_EQ(dialog.controls.size(), expected.size()) << dialog.id;
    for (std::size_t i = 0; i < expected.size(); ++i) {
        // Controls are compared by position and not by id, since the custom editor has two labels
        // with the id -1. The expected rows therefore have to follow the order of the template.
        const ControlTemplate& control = dialog.controls[i];
        EXPECT_EQ(control.id, expected[i].id) << dialog.id;
        EXPECT_EQ(control.kind, expected[i].kind) << control.id;
        EXPECT_EQ(control.text, expected[i].text) << control.id;
        // The mask drops the other style bits, so those may change freely, while an unexpected
        // kHidden or kSorted fails just as a missing one does.
        EXPECT_EQ(control.styles & (style::kSorted | style::kHidden | style::kMultiLine),
                  expected[i].styles)
            << control.id;
    }
    // Takes a drop-down list at 21 high, since its rectangle also covers the opened list, which
    // may lie over the controls below.
    const auto height = [](const ControlTemplate& c) {
        return c.kind == ControlKind::DropDownList ? 21 : c.rect.h;
    };
    for (std::size_t i = 0; i < dialog.controls.size(); ++i) {
        const ControlTemplate& a = dialog.controls[i];
        EXPECT_LE(a.rect.x + a.rect.w, 240) << a.id;
        EXPECT_LE(a.rect.y + height(a), 260) << a.id;
        // Starting at i + 1 looks at each pair once and keeps a control from being compared with
        // itself.
        for (std::size_t j = i + 1; j < dialog.controls.size(); ++j) {
            const ControlTemplate& b = dialog.controls[j];
            // The comparisons are strict, so controls that just touch do not overlap: one from x 0
            // with width 50 and another starting at x 50 give 50 < 50, which is false.
            const bool overlap = a.rect.x < b.rect.x + b.rect.w && b.rect.x < a.rect.x + a.rect.w &&
                                 a.rect.y < b.rect.y + height(b) && b.rect.y < a.rect.y + height(a);
            // The pair is looked up both ways round, so a caller may name the two controls in
            // either order.
            const bool shared = sharedPlaces.count({a.id, b.id}) + sharedPlaces.count({b.id, a.id});
            // Works in both directions: an overlap that is not listed fails, and so does a listed
            // pair whose controls no longer lie over each other.
            EXPECT_EQ(overlap, shared) << a.id << " and " << b.id;
        }
    }
}

TEST(SettingsDialogsTest, HoldEveryControlWithItsKindTextAndStyle) {
    struct Expected {
        int dialog;
        int id;
        ControlKind kind;
        std::wstring_view text;
        unsigned styles;
    };
    using K = ControlKind;
    // One table covers three dialogs, so each row names its own. The tab order list has to carry
    // kNotify; the other rows ask for no style.
    const Expected expected[] = {
        {kDlgGeneralSettings, kGeneralTitle, K::Static, L"General Settings", 0},
        {kDlgGeneralSettings, -1, K::Static, L"Precision:", 0},
        {kDlgGeneralSettings, kPrecisionList, K::DropDownList, L"", 0},
        {kDlgGeneralSettings, kStartupTabLabel, K::Static, L"Default startup tab:", 0},
        {kDlgGeneralSettings, kStartupTabList, K::DropDownList, L"", 0},
        {kDlgGeneralSettings, kShortLabelsCheck, K::CheckBox, L"Use abbreviated tab names", 0},
        {kDlgGeneralSettings, kCommasCheck, K::CheckBox, L"Use commas to separate numbers", 0},
        {kDlgGeneralSettings, kClassicLayoutCheck, K::CheckBox,
         L"Use classic TLM layout and color scheme", 0},
        {kDlgGeneralSettings, kOldToolbarCheck, K::CheckBox, L"Use pre-Windows Mobile 5 Toolbar",
         0},
        {kDlgTabOrder, kTabOrderTitle, K::Static, L"Tab Order", 0},
        {kDlgTabOrder, kTabOrderList, K::ListBox, L"", style::kNotify},
        {kDlgTabOrder, kMoveLabel, K::Static, L"Move:", 0},
        {kDlgTabOrder, kMoveUp, K::PushButton, L"Up", 0},
        {kDlgTabOrder, kMoveDown, K::PushButton, L"Down", 0},
        {kDlgUpdateSettings, kUpdateSettingsTitle, K::Static, L"Currency Update Settings", 0},
        {kDlgUpdateSettings, kUrlLabel, K::Static, L"URL:", 0},
        {kDlgUpdateSettings, kUrlBox, K::Edit, L"", 0},
        {kDlgUpdateSettings, kConnectionLabel, K::Static, L"Connection:", 0},
        {kDlgUpdateSettings, kConnectionList, K::DropDownList, L"", 0},
        {kDlgUpdateSettings, kHangUpCheck, K::CheckBox, L"Hang up when done.", 0},
    };
    // Counts the expected rows of each dialog as the loop meets them: 9 for the general settings,
    // 5 for the tab order and 6 for the currency update.
    std::map<int, std::size_t> perDialog;
    for (const Expected& want : expected) {
        const DialogTemplate* dialog = findDialog(want.dialog);
        ASSERT_NE(dialog, nullptr) << want.dialog;
        ++perDialog[want.dialog];
        const ControlTemplate* control = findControl(*dialog, want.id);
        ASSERT_NE(control, nullptr) << want.id;
        EXPECT_EQ(control->kind, want.kind) << want.id;
        EXPECT_EQ(control->text, want.text) << want.id;
        // Asks only that the wanted bits are set, so further styles pass. This is looser than
        // expectEditorTemplate(), which also rejects extra bits among the three it looks at.
        EXPECT_EQ(control->styles & want.styles, want.styles) << want.id;
        // Neither list sorts: the order is the user's (tabs) or the phonebook's.
        EXPECT_EQ(control->styles & style::kSorted, 0u) << want.id;
    }
    EXPECT_EQ(findDialog(kDlgGeneralSettings)->caption, L"General Settings");
    EXPECT_EQ(findDialog(kDlgTabOrder)->caption, L"Tab Order");
    EXPECT_EQ(findDialog(kDlgUpdateSettings)->caption, L"Currency Update Settings");
    // The loop above finds what is missing but not what is extra. A control added to a dialog
    // without a row in the table shows up here as a higher count.
    for (const auto& [id, count] : perDialog) {
        EXPECT_EQ(findDialog(id)->controls.size(), count) << id;
    }
}

TEST(SettingsDialogsTest, EveryControlFitsASquareScreenWithoutOverlapping) {
    // The dialogs fill the screen unchanged in every shape, so 240 x 240 must hold them all.
    for (const int id : {kDlgGeneralSettings, kDlgTabOrder, kDlgUpdateSettings}) {
        const DialogTemplate& dialog = *findDialog(id);
        std::set<int> ids;
        for (const ControlTemplate& control : dialog.controls) {
            // Labels may share the id -1, and the short circuit keeps it out of the set. Any other
            // id must be new in its dialog.
            EXPECT_TRUE(control.id == -1 || ids.insert(control.id).second) << control.id;
            const bool dropDown = control.kind == ControlKind::DropDownList;
            // A copy of the rectangle with a drop-down list cut to 21 high, so that its opened
            // part counts neither against the screen edge nor as an overlap.
            const Rect r{control.rect.x, control.rect.y, control.rect.w,
                         dropDown ? 21 : control.rect.h};
            EXPECT_GE(r.x, 0) << id << ":" << control.id;
            EXPECT_LE(r.x + r.w, 240) << id << ":" << control.id;
            EXPECT_LE(r.y + r.h, 240) << id << ":" << control.id;
            for (const ControlTemplate& other : dialog.controls) {
                // Compares addresses and not ids, so that two different labels with the id -1
                // would still be checked against each other.
                if (&other == &control) {
                    continue;
                }
                const Rect o{other.rect.x, other.rect.y, other.rect.w,
                             other.kind == ControlKind::DropDownList ? 21 : other.rect.h};
                // Two rectangles are apart when one ends at or before the start of the other in
                // either direction. A control at x 10 with width 50 and one at x 60 touch and
                // still pass. Each pair comes up twice, so an overlap is reported from both sides.
                const bool apart =
                    r.x + r.w <= o.x || o.x + o.w <= r.x || r.y + r.h <= o.y || o.y + o.h <= r.y;
                EXPECT_TRUE(apart) << id << ": " << control.id << " overlaps " << other.id;
            }
        }
    }
}

TEST(EditorDialogsTest, CurrencyEditorHoldsEveryControlInItsPlace) {
    using K = ControlKind;
    // The rows follow the template order, as expectEditorTemplate() needs. The name box starts
    // hidden because it lies in the place of the source picker.
    const EditorControl expected[] = {
        {kEditorSourceLabel, K::Static, L"Source Unit:", 0},
        {kEditorSourcePicker, K::DropDownList, L"", style::kSorted},
        {kEditorNameBox, K::Edit, L"", style::kHidden},
        {-1, K::Static, L"Equals:", 0},
        {kEditorValueBox, K::Edit, L"", 0},
        {kEditorBaseLabel, K::Static, L"Base Unit:", 0},
        {kCurrencyBasePicker, K::DropDownList, L"", style::kSorted},
        {kCurrencySourceToBase, K::RadioButton, L"Source->Base", 0},
        {kCurrencyBaseToSource, K::RadioButton, L"Base->Source", 0},
        {kEditorApply, K::PushButton, L"Apply Changes", 0},
        {kEditorDiscard, K::PushButton, L"Discard Changes", 0},
        {kEditorNew, K::PushButton, L"New", 0},
        {kEditorEdit, K::PushButton, L"Edit", 0},
        {kEditorDelete, K::PushButton, L"Delete", 0},
    };
    const DialogTemplate* dialog = findDialog(kDlgCurrencyEditor);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->caption, L"Edit Currency Conversions");
    // The picker and the name box are the one pair allowed to overlap, and must do so; moving just
    // one of them fails the test.
    expectEditorTemplate(*dialog, expected, {{kEditorSourcePicker, kEditorNameBox}});
}

TEST(EditorDialogsTest, CustomEditorHoldsEveryControlInItsPlace) {
    using K = ControlKind;
    // Unlike in the currency editor, the value box starts hidden here, with a label in its place.
    // The base unit is likewise a label with a hidden edit box over it, where the currency editor
    // has a picker.
    const EditorControl expected[] = {
        {kEditorSourceLabel, K::Static, L"Source Unit:", 0},
        {kEditorSourcePicker, K::DropDownList, L"", style::kSorted},
        {kEditorNameBox, K::Edit, L"", style::kHidden},
        {-1, K::Static, L"Equals:", 0},
        {kCustomFactorLabel, K::Static, L"", 0},
        {kEditorValueBox, K::Edit, L"", style::kHidden},
        {kEditorBaseLabel, K::Static, L"Base Unit:", 0},
        {kCustomBaseUnitLabel, K::Static, L"", 0},
        {kCustomBaseUnitBox, K::Edit, L"", style::kHidden},
        {-1, K::Static, L"Notes:", 0},
        {kCustomNotes, K::Edit, L"", style::kMultiLine},
        {kEditorApply, K::PushButton, L"Apply Changes", 0},
        {kEditorDiscard, K::PushButton, L"Discard Changes", 0},
        {kEditorNew, K::PushButton, L"New", 0},
        {kEditorEdit, K::PushButton, L"Edit", 0},
        {kEditorDelete, K::PushButton, L"Delete", 0},
    };
    const DialogTemplate* dialog = findDialog(kDlgCustomEditor);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->caption, L"Edit Custom Conversions");
    // In each of these pairs the first control starts visible and the second hidden. A new pair
    // that shares a place has to be added here, or its overlap counts as an error.
    expectEditorTemplate(*dialog, expected,
                         {{kEditorSourcePicker, kEditorNameBox},
                          {kCustomFactorLabel, kEditorValueBox},
                          {kCustomBaseUnitLabel, kCustomBaseUnitBox}});
}

TEST(EditorDialogsTest, VatEditorHoldsEveryControlInItsPlace) {
    using K = ControlKind;
    const EditorControl expected[] = {
        {kVatNameLabel, K::Static, L"Name:", 0},
        {kVatNameBox, K::Edit, L"", style::kHidden},
        {kVatNamePicker, K::DropDownList, L"", style::kSorted},
        {-1, K::Static, L"Percentage:", 0},
        {kVatPercentBox, K::Edit, L"", 0},
        {kVatApply, K::PushButton, L"Apply Changes", 0},
        {kVatDiscard, K::PushButton, L"Discard Changes", 0},
        {kVatNew, K::PushButton, L"New", 0},
        {kVatEdit, K::PushButton, L"Edit", 0},
        {kVatDelete, K::PushButton, L"Delete", 0},
    };
    const DialogTemplate* dialog = findDialog(kDlgVatEditor);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->caption, L"Edit VAT");
    // The template has the name box before the picker, the reverse of this pair, which works
    // because the helper tries both orders.
    expectEditorTemplate(*dialog, expected, {{kVatNamePicker, kVatNameBox}});
}

// Collects the commands of a menu in order, going down into popups at the place where they stand.
// A popup adds the commands inside it but no entry for itself, and separators add nothing. A
// command that occurs twice is listed twice.
std::vector<int> commandsOf(const platform::Menu& menu) {
    std::vector<int> commands;
    for (const platform::Menu::Item& item : menu.items()) {
        if (item.kind == platform::Menu::Item::Kind::Popup) {
            const std::vector<int> inner = commandsOf(*item.popup);
            commands.insert(commands.end(), inner.begin(), inner.end());
        } else if (item.kind == platform::Menu::Item::Kind::Command) {
            commands.push_back(item.command);
        }
    }
    return commands;
}

TEST(MenuBarTest, OldBarHasFileEditConversionsWithTheStringTableTexts) {
    platform::MenuBar bar(*findMenuBar(kMenuBarOld));
    ASSERT_EQ(bar.buttons().size(), 3u);
    EXPECT_EQ(bar.buttons()[0].text, findString(kStrFile));
    EXPECT_EQ(bar.buttons()[1].text, findString(kStrEdit));
    EXPECT_EQ(bar.buttons()[2].command, kCmdConversionsMenu);
    EXPECT_EQ(bar.buttons()[2].text, L"Conversions");
    const platform::Menu* conversions = bar.popupOf(kCmdConversionsMenu);
    ASSERT_NE(conversions, nullptr);
    // As built from the template, the conversions popup holds just its title and a separator, so
    // code that counts positions in it has to allow for these two items.
    ASSERT_EQ(conversions->count(), 2);
    EXPECT_EQ(conversions->itemAt(0)->command, kCmdConversionsTitle);
    EXPECT_EQ(conversions->itemAt(1)->kind, platform::Menu::Item::Kind::Separator);
    const platform::Menu::Item* exit = bar.popupOf(kCmdFileMenu)->findCommand(kCmdExit);
    ASSERT_NE(exit, nullptr);
    EXPECT_EQ(exit->text, L"Exit");
}

TEST(MenuBarTest, Wm5BarOffersTheSameCommandsWithoutConversions) {
    platform::MenuBar oldBar(*findMenuBar(kMenuBarOld));
    platform::MenuBar wm5(*findMenuBar(kMenuBarWm5));
    ASSERT_EQ(wm5.buttons().size(), 2u);
    EXPECT_EQ(wm5.buttons()[0].text, L"View");
    EXPECT_EQ(wm5.buttons()[1].text, L"Menu");
    // The newer bar has no such button, and popupOf() answers nullptr for a command it does not
    // know.
    EXPECT_EQ(wm5.popupOf(kCmdConversionsMenu), nullptr);

    // Multisets leave order and nesting out of the comparison but keep the counts, so a command
    // offered twice in one bar must be offered twice in the other.
    std::multiset<int> oldCommands;
    // The conversions popup of the old bar is left out, since the newer bar has no counterpart for
    // it. A command added to either bar has to be added to the other as well.
    for (int button : {kCmdFileMenu, kCmdEditMenu}) {
        for (int command : commandsOf(*oldBar.popupOf(button))) {
            oldCommands.insert(command);
        }
    }
    std::multiset<int> wm5Commands;
    for (int button : {kCmdViewMenu, kCmdMainMenu}) {
        for (int command : commandsOf(*wm5.popupOf(button))) {
            wm5Commands.insert(command);
        }
    }
    EXPECT_EQ(oldCommands, wm5Commands);
}

TEST(MenuBarTest, DialogBarsAndTheOldBarsToolbar) {
    platform::MenuBar done(*findMenuBar(kMenuBarDone));
    ASSERT_EQ(done.buttons().size(), 1u);
    EXPECT_EQ(done.buttons()[0].command, kCmdOk);
    EXPECT_EQ(done.buttons()[0].text, L"Done");
    platform::MenuBar okCancel(*findMenuBar(kMenuBarOkCancel));
    ASSERT_EQ(okCancel.buttons().size(), 2u);
    EXPECT_EQ(okCancel.buttons()[1].command, kCmdCancel);
    // An unknown bar id gives nullptr, so the tests that dereference the result directly depend on
    // their ids being in the table.
    EXPECT_EQ(findMenuBar(1), nullptr);

    const auto toolbar = oldMenuBarToolbar();
    ASSERT_EQ(toolbar.size(), 4u);
    EXPECT_TRUE(toolbar[0].separator);
    EXPECT_EQ(toolbar[1].command, kCmdSwapUnits);
    // The separator takes up entry 0 of the toolbar but needs no image, so entry 3 shows image 2:
    // entry and image numbers must not be mixed up.
    EXPECT_EQ(toolbar[3].image, 2);
    const auto tips = oldMenuBarToolTips();
    // There are more tips than toolbar entries, so tips 4 and 5 have no toolbar entry with the
    // same index.
    ASSERT_EQ(tips.size(), 6u);
    EXPECT_EQ(tips[4], L"Convert Decimal to Fraction");
    EXPECT_EQ(tips[5], L"Update Currency Settings");
}

}  // namespace
}  // namespace tallimer::resources
