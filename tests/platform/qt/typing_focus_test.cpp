// The focus goes where the user types: into the first field of an editor's entry after New
// and Edit, and into the first field of each tool as it opens.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>

#include "resources/ids.h"
#include "tests/platform/qt/converter_window_fixture.h"
#include "tests/platform/qt/dialog_visit.h"

namespace tallimer::platform::qt::testing {
namespace {

namespace res = resources;

// The control whose widget has the keyboard focus, or 0.
int focusedControl(QtPlatform& platform, const Dialog& dialog) {
    const QWidget* focus = QApplication::focusWidget();
    for (const Control& control : dialog.controls()) {
        const QWidget* widget = platform.widgetOf(dialog, control.id);
        // The focus may sit on a widget inside the control, so an ancestor counts as well. The
        // null check also keeps a control without a widget from matching when nothing has the
        // focus, as both pointers would then be null.
        if (widget != nullptr && (widget == focus || widget->isAncestorOf(focus))) {
            return control.id;
        }
    }
    return 0;
}

// One round of the test: the command that opens the editor, the button clicked in it, the field
// expected to get the focus, and a label for failure messages.
struct EntryCase {
    int editor;
    int button;
    int field;  // where the typing goes
    const char* what;
};

// Runs five cases of two rounds each. A round clicks the button, checks the focus, types one
// character and leaves with Escape, so the second round starts from a field that has been focused
// and left once.
TEST_F(ConverterWindowTest, NewAndEditPutTheFocusInTheEntrysFirstField) {
    runProgram(true, 24, [&](QtPlatform& platform, Dialog& converter) {
        platform.window()->activateWindow();
        // Qt reports a focus widget only while one of the program's windows is active, so the
        // checks below would find none without this wait.
        ASSERT_TRUE(QTest::qWaitForWindowActive(platform.window()));
        // Currency is the one editor whose two buttons lead to different fields: New starts at the
        // name, Edit at the value.
        const EntryCase cases[] = {
            {res::kCmdEditCustom, res::kEditorNew, res::kEditorNameBox, "custom, New"},
            {res::kCmdEditCurrency, res::kEditorNew, res::kEditorNameBox, "currency, New"},
            {res::kCmdEditCurrency, res::kEditorEdit, res::kEditorValueBox, "currency, Edit"},
            {res::kCmdEditVat, res::kVatNew, res::kVatNameBox, "VAT, New"},
            {res::kCmdEditVat, res::kVatEdit, res::kVatNameBox, "VAT, Edit"},
        };
        for (const EntryCase& entry : cases) {
            withDialogOpen(platform, converter, entry.editor, [&](Dialog& editor) {
                // Twice: the second time the entry's field was the focus before already.
                for (int round = 0; round < 2; ++round) {
                    QWidget* button = platform.widgetOf(editor, entry.button);
                    QTest::mouseClick(button, Qt::LeftButton);
                    QApplication::processEvents();
                    // Compared before any key is sent, so a failure here points to the click and
                    // not to the typing.
                    EXPECT_EQ(focusedControl(platform, editor), entry.field)
                        << entry.what << ", round " << round;
                    // The key goes to whatever holds the focus, not to the expected field, so the
                    // next check shows that real typing would arrive there.
                    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("7"));
                    // Only the last character is compared, so text already in the field does not
                    // matter.
                    EXPECT_EQ(editor.text(entry.field).back(), L'7') << entry.what;
                    // Escape leaves the entry (Discard Changes).
                    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
                    // Lets the events left by Escape run before the next round clicks the button
                    // again.
                    QApplication::processEvents();
                }
            });
        }
    });
}

// Nothing is clicked or typed between opening and checking, so the focus has to come from the
// opening itself.
TEST_F(ConverterWindowTest, EveryToolOpensWithTheFocusInItsFirstField) {
    runProgram(true, 24, [&](QtPlatform& platform, Dialog& converter) {
        platform.window()->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(platform.window()));
        const struct {
            int command;
            int field;
            const char* what;
        } tools[] = {
            {res::kCmdDates, res::kStartDate, "Dates"},
            {res::kCmdClothing, res::kGarmentKind, "Clothing"},
            {res::kCmdTips, res::kSubTotal, "Tips"},
            {res::kCmdRoman, res::kRomanInput, "Roman Numerals"},
            {res::kCmdAreaCodes, res::kAreaCodePicker, "Area Codes"},
        };
        for (const auto& tool : tools) {
            withDialogOpen(platform, converter, tool.command, [&](Dialog& open) {
                EXPECT_EQ(focusedControl(platform, open), tool.field) << tool.what;
            });
        }
    });
}

// Covers both directions in one dialog: 1999 is M + CM + XC + IX, and mmxxiv is 1000 + 1000 + 10 +
// 10 + 4 = 2024, entered in lower case.
TEST_F(ConverterWindowTest, EnterInRomanNumeralsConvertsWhatWasTyped) {
    runProgram(true, 24, [&](QtPlatform& platform, Dialog& converter) {
        platform.window()->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(platform.window()));
        withDialogOpen(platform, converter, res::kCmdRoman, [&](Dialog& roman) {
            QWidget* input = platform.widgetOf(roman, res::kRomanInput);
            QTest::keyClicks(input, QStringLiteral("1999"));
            QTest::keyClick(input, Qt::Key_Return);
            // Return must convert and leave the dialog open, since the second conversion uses the
            // same one.
            EXPECT_FALSE(roman.ended());
            EXPECT_EQ(roman.text(res::kRomanResult), L"MCMXCIX");
            // Typing adds to what the box holds, so the first number has to go before the numeral
            // is entered.
            roman.setText(res::kRomanInput, L"");
            QApplication::processEvents();  // the box shows it
            QTest::keyClicks(input, QStringLiteral("mmxxiv"));
            QTest::keyClick(input, Qt::Key_Return);
            EXPECT_EQ(roman.text(res::kRomanResult), L"2024");
        });
    });
}

}  // namespace
}  // namespace tallimer::platform::qt::testing
