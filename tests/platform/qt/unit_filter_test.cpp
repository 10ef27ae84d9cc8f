// Finding a unit among many: typing into an open unit list keeps the units whose names have a
// word beginning so, or whose symbol or other name it is; Enter picks the first, Escape shows
// the whole list again. A closed list keeps its type-ahead by the start of the names.
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QComboBox>
#include <QListView>
#include <QTest>

#include "platform/qt/control_view_base.h"
#include "resources/ids.h"
#include "tests/platform/qt/converter_window_fixture.h"

namespace tallimer::platform::qt::testing {
namespace {

namespace res = resources;

// The rows the open list shows.
QStringList shownRows(QComboBox& combo) {
    auto* list = qobject_cast<QListView*>(combo.view());
    QStringList rows;
    for (int row = 0; row < combo.count(); ++row) {
        if (list != nullptr && !list->isRowHidden(row)) {
            rows.append(combo.itemText(row));
        }
    }
    return rows;
}

void chooseCategory(Dialog& dialog, const std::wstring& name) {
    for (int tab = 0; tab < dialog.itemCount(res::kTabs); ++tab) {
        if (dialog.itemText(res::kTabs, tab) == name) {
            ASSERT_TRUE(dialog.userSelect(res::kTabs, tab));
            return;
        }
    }
    FAIL() << "no tab " << toQString(name).toStdString();
}

QComboBox& openList(QtPlatform& platform, Dialog& dialog, int id) {
    auto* combo = qobject_cast<QComboBox*>(platform.widgetOf(dialog, id));
    EXPECT_NE(combo, nullptr);
    // The list shows what the screen put in it.
    EXPECT_TRUE(waitFor([&] { return combo->count() == dialog.itemCount(id); }));
    combo->showPopup();
    EXPECT_TRUE(waitFor([&] { return combo->view()->isVisible(); }));
    return *combo;
}

TEST_F(ConverterWindowTest, TypingIntoAnOpenUnitListFiltersIt) {
    runProgram(false, 24, [&](QtPlatform& platform, Dialog& dialog) {
        chooseCategory(dialog, L"Temperature");
        struct Case {
            const char* typed;
            QStringList shown;
        };
        const Case temperature[] = {
            {"fahr", {QStringLiteral("Degrees Fahrenheit")}},
            {"°F", {QStringLiteral("Degrees Fahrenheit")}},
            {"kel", {QStringLiteral("Degrees Kelvin")}},
        };
        for (const Case& c : temperature) {
            QComboBox& source = openList(platform, dialog, res::kSourcePicker);
            QTest::keyClicks(source.view(), QString::fromUtf8(c.typed));
            EXPECT_EQ(shownRows(source), c.shown) << c.typed;
            // Enter picks the first match, and the screen converts from it.
            QTest::keyClick(source.view(), Qt::Key_Return);
            EXPECT_TRUE(waitFor([&] { return !source.view()->isVisible(); }));
            EXPECT_EQ(toQString(dialog.itemText(res::kSourcePicker,
                                                dialog.selection(res::kSourcePicker))),
                      c.shown.front())
                << c.typed;
        }

        chooseCategory(dialog, L"Fluids");
        QComboBox& target = openList(platform, dialog, res::kTargetPicker);
        const int everyUnit = target.count();
        QTest::keyClicks(target.view(), QStringLiteral("pints us"));
        EXPECT_EQ(shownRows(target), QStringList{QStringLiteral("Pints (US)")});
        // Backspace takes letters back; Escape shows every unit again and the list stays open.
        for (int i = 0; i < 3; ++i) {
            QTest::keyClick(target.view(), Qt::Key_Backspace);
        }
        EXPECT_EQ(shownRows(target),
                  (QStringList{QStringLiteral("Pints (British)"), QStringLiteral("Pints (US)")}));
        QTest::keyClick(target.view(), Qt::Key_Escape);
        EXPECT_EQ(shownRows(target).size(), everyUnit);
        EXPECT_TRUE(target.view()->isVisible());
        QTest::keyClicks(target.view(), QStringLiteral("gal"));
        EXPECT_EQ(shownRows(target), (QStringList{QStringLiteral("Gallons (British)"),
                                                  QStringLiteral("Gallons (US)")}));
        // Closing forgets the filter; a second Escape closes an unfiltered list.
        QTest::keyClick(target.view(), Qt::Key_Escape);
        QTest::keyClick(target.view(), Qt::Key_Escape);
        EXPECT_TRUE(waitFor([&] { return !target.view()->isVisible(); }));
        EXPECT_EQ(shownRows(target).size(), everyUnit);

        // Nothing matching: Enter picks nothing and the choice stays.
        const int chosen = dialog.selection(res::kTargetPicker);
        openList(platform, dialog, res::kTargetPicker);
        QTest::keyClicks(target.view(), QStringLiteral("zzz"));
        EXPECT_TRUE(shownRows(target).isEmpty());
        QTest::keyClick(target.view(), Qt::Key_Return);
        EXPECT_EQ(dialog.selection(res::kTargetPicker), chosen);
        target.hidePopup();

        // A closed list keeps the type-ahead by the start of a name.
        target.setFocus();
        QTest::keyClicks(&target, QStringLiteral("pi"));
        EXPECT_TRUE(waitFor([&] { return dialog.selection(res::kTargetPicker) != chosen; }));
        EXPECT_TRUE(
            toQString(dialog.itemText(res::kTargetPicker, dialog.selection(res::kTargetPicker)))
                .startsWith(QStringLiteral("Pi")));
    });
}

TEST_F(ConverterWindowTest, TypingIntoTheOpenCategoryListFiltersItByAnyWord) {
    runProgram(true, 24, [&](QtPlatform& platform, Dialog& dialog) {
        QComboBox& categories = openList(platform, dialog, res::kCategoryPicker);
        QTest::keyClicks(categories.view(), QStringLiteral("cu"));
        const QStringList shown = shownRows(categories);
        EXPECT_TRUE(shown.contains(QStringLiteral("Custom")));
        for (const QString& name : shown) {
            EXPECT_TRUE(name.startsWith(QStringLiteral("Cu"))) << name.toStdString();
        }
        QTest::keyClicks(categories.view(), QStringLiteral("s"));
        EXPECT_EQ(shownRows(categories), QStringList{QStringLiteral("Custom")});
        QTest::keyClick(categories.view(), Qt::Key_Return);
        EXPECT_TRUE(waitFor([&] { return dialog.text(res::kCategoryPicker) == L"Custom"; }));
    });
}

}  // namespace
}  // namespace tallimer::platform::qt::testing
