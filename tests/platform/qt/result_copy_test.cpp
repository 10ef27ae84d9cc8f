// Copying the converter's figures as on a desktop: a double click selects the whole result,
// Ctrl+C copies what is selected (else the calculator display), and a right click on the
// result, the result with VAT or the display opens a menu that copies it.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QLabel>
#include <QMenu>
#include <QTest>
#include <QTimer>

#include "platform/qt/control_view_base.h"
#include "resources/ids.h"
#include "tests/platform/qt/converter_window_fixture.h"

namespace tallimer::platform::qt::testing {
namespace {

namespace res = resources;

QString clipboardText() {
    return QGuiApplication::clipboard()->text();
}

// Right-clicks `widget` and chooses the item `choice` of the menu that opens; the texts of the
// menu's items, or nothing when no menu opened.
QStringList chooseFromContextMenu(QWidget& widget, const QString& choice) {
    QStringList items;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (menu == nullptr) {
            return;
        }
        poll.stop();
        for (QAction* action : menu->actions()) {
            items.append(action->text());
            if (action->text() == choice) {
                menu->setActiveAction(action);
            }
        }
        QTest::keyClick(menu, Qt::Key_Return);
    });
    poll.start(10);
    const QPoint inside(widget.width() / 2, widget.height() / 2);
    QContextMenuEvent click(QContextMenuEvent::Mouse, inside, widget.mapToGlobal(inside));
    QApplication::sendEvent(&widget, &click);
    return items;
}

TEST_F(ConverterWindowTest, TheResultCopiesAsOnADesktop) {
    runProgram(false, 24, [&](QtPlatform& platform, Dialog& dialog) {
        platform.window()->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(platform.window()));
        auto* result = qobject_cast<QLabel*>(platform.widgetOf(dialog, res::kResult));
        auto* display = qobject_cast<QLabel*>(platform.widgetOf(dialog, res::kDisplay));
        ASSERT_NE(result, nullptr);
        ASSERT_NE(display, nullptr);
        dialog.setText(res::kDisplay, L"42");
        dialog.setText(res::kValueBox, L"1.137");
        ASSERT_TRUE(waitFor([&] { return result->text() == QStringLiteral("1.13700"); }));

        // A double click right of the point takes the whole figure.
        const int afterPoint = result->fontMetrics().horizontalAdvance(QStringLiteral("1.13"));
        QTest::mouseDClick(result, Qt::LeftButton, {}, QPoint(afterPoint, result->height() / 2));
        EXPECT_EQ(result->selectedText(), QStringLiteral("1.13700"));

        // Ctrl+C copies the selection; with none, the calculator display as before.
        QWidget* picker = platform.widgetOf(dialog, res::kTargetPicker);
        picker->setFocus();
        QTest::keyClick(picker, Qt::Key_C, Qt::ControlModifier);
        EXPECT_EQ(clipboardText(), QStringLiteral("1.13700"));
        dialog.setText(res::kValueBox, L"2");  // a new result, nothing selected
        ASSERT_TRUE(waitFor([&] { return !result->hasSelectedText(); }));
        QTest::keyClick(picker, Qt::Key_C, Qt::ControlModifier);
        EXPECT_EQ(clipboardText(), QStringLiteral("42"));

        // The result's own menu.
        dialog.setText(res::kValueBox, L"1");
        EXPECT_EQ(chooseFromContextMenu(*result, QStringLiteral("Copy with unit")),
                  (QStringList{QStringLiteral("Copy"), QStringLiteral("Copy with unit")}));
        EXPECT_EQ(clipboardText(),
                  toQString(dialog.text(res::kResult) + L" " + dialog.text(res::kTargetPicker)));
        chooseFromContextMenu(*result, QStringLiteral("Copy"));
        EXPECT_EQ(clipboardText(), toQString(dialog.text(res::kResult)));

        // The display takes the mouse for its menu.
        const QPoint displayCentre = display->geometry().center();
        EXPECT_EQ(display->parentWidget()->childAt(displayCentre), display);
        EXPECT_EQ(chooseFromContextMenu(*display, QStringLiteral("Copy")),
                  QStringList{QStringLiteral("Copy")});
        EXPECT_EQ(clipboardText(), QStringLiteral("42"));
    });
}

TEST_F(ConverterWindowTest, ASelectionInOneFigureEndsTheOthers) {
    runProgram(false, 24, [&](QtPlatform& platform, Dialog& dialog) {
        auto* result = qobject_cast<QLabel*>(platform.widgetOf(dialog, res::kResult));
        auto* withVat = qobject_cast<QLabel*>(platform.widgetOf(dialog, res::kVatResult));
        ASSERT_NE(withVat, nullptr);
        dialog.setText(res::kValueBox, L"3");
        dialog.setText(res::kVatResult, L"3.60000");
        dialog.show(res::kVatResult, true);
        ASSERT_TRUE(waitFor([&] { return withVat->isVisible() && !result->text().isEmpty(); }));
        QTest::mouseDClick(withVat, Qt::LeftButton, {}, QPoint(4, withVat->height() / 2));
        ASSERT_TRUE(withVat->hasSelectedText());
        QTest::mousePress(result, Qt::LeftButton, {}, QPoint(4, result->height() / 2));
        QTest::mouseRelease(result, Qt::LeftButton, {}, QPoint(4, result->height() / 2));
        EXPECT_FALSE(withVat->hasSelectedText());
    });
}

}  // namespace
}  // namespace tallimer::platform::qt::testing
