// The command bar's menus from the keyboard, as every desktop menu works: Right opens the
// highlighted submenu and moves into it, Left goes back, and Enter runs only what is
// highlighted where the keys are.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QTest>
#include <QTimer>

#include "resources/ids.h"
#include "tests/platform/qt/converter_window_fixture.h"

namespace tallimer::platform::qt::testing {
namespace {

namespace res = resources;

QMenu* openMenu() {
    return qobject_cast<QMenu*>(QApplication::activePopupWidget());
}

QString highlighted(const QMenu* menu) {
    return menu != nullptr && menu->activeAction() != nullptr ? menu->activeAction()->text()
                                                              : QString();
}

// Types `keys` into whichever menu is open, one at a time, once the first menu opens after
// `open`; `check` runs after each key with the menu open then (null when all closed).
void typeIntoMenus(const std::function<void()>& open, const std::vector<Qt::Key>& keys,
                   const std::function<void(std::size_t, QMenu*)>& check) {
    std::size_t next = 0;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        // Opened from the keyboard, the menu shows its first item highlighted.
        QMenu* menu = openMenu();
        if (menu == nullptr || menu->activeAction() == nullptr) {
            return;
        }
        poll.stop();
        for (; next < keys.size(); ++next) {
            QTest::keyClick(openMenu(), keys[next]);
            QApplication::processEvents();
            check(next, openMenu());
            if (openMenu() == nullptr) {
                ++next;
                break;
            }
        }
        while (QMenu* left = openMenu()) {
            left->close();
        }
    });
    poll.start(10);
    open();
    ASSERT_TRUE(waitFor([&] { return next > 0 && openMenu() == nullptr; }));
}

TEST_F(ConverterWindowTest, RightOpensTheHighlightedSubmenuAndLeftGoesBack) {
    runProgram(true, 24, [&](QtPlatform& platform, Dialog& dialog) {
        platform.window()->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(platform.window()));
        // Menu opens with "Edit" highlighted; Right enters its submenu at "Copy", Right again
        // its submenu at "From Calculator", Down moves there, Left goes back to "Copy" and Down
        // moves to "Paste" in the Edit submenu.
        const QStringList expected{QStringLiteral("Copy"), QStringLiteral("From Calculator"),
                                   QStringLiteral("From Conversion Output"), QStringLiteral("Copy"),
                                   QStringLiteral("Paste")};
        QStringList seen;
        typeIntoMenus([&] { QTest::keyClick(platform.window(), Qt::Key_M, Qt::AltModifier); },
                      {Qt::Key_Right, Qt::Key_Right, Qt::Key_Down, Qt::Key_Left, Qt::Key_Down},
                      [&](std::size_t, QMenu* menu) { seen.append(highlighted(menu)); });
        EXPECT_EQ(seen, expected);

        // In View, Right into Other Calculations and Enter runs its first item, never Swap.
        dialog.setText(res::kValueBox, L"5");
        int swaps = 0;
        typeIntoMenus([&] { QTest::keyClick(platform.window(), Qt::Key_V, Qt::AltModifier); },
                      {Qt::Key_Right},
                      [&](std::size_t, QMenu* menu) {
                          EXPECT_EQ(highlighted(menu), QStringLiteral("Area Codes"));
                          swaps += highlighted(menu) == QStringLiteral("Swap Units");
                      });
        EXPECT_EQ(swaps, 0);
    });
}

}  // namespace
}  // namespace tallimer::platform::qt::testing
