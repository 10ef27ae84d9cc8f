/*
 * Drives the converter screen through its settings dialogs and checks what each one leaves on the
 * screen and in the saved registry. A test first prepares registry values and files, then hands
 * runSteps a list of steps. A command sent in one step opens or closes a dialog, and the next step
 * receives the dialog that is then in front, so the order of the steps is the order of the
 * screens. General Settings is checked for being saved while the program still runs, while the tab
 * order and the connection choice are read back after runSteps has returned.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "resources/ids.h"
#include "tests/app/app_fixture.h"

namespace tallimer::app::testing {
namespace {

namespace res = resources;
using platform::Colour;
using platform::Dialog;
using platform::MemoryPlatform;

// What follows a settings dialog on the converter screen, through the menu commands.

TEST_F(AppTest, GeneralSettingsDoneRebuildsTheTabsSwitchesTheLookAndSavesAtOnce) {
    writeCurrencyFile();
    setNumber(L"NewLayout", 1);
    // The tab number sits in the high 16 bits, so tab 7 is stored as 458752. Starting away from
    // tab 0 lets the later check for tab 0 prove that the rebuild moved the selection.
    setNumber(L"LastTab", 7u << 16);  // Length
    runSteps({
        [](MemoryPlatform&, Dialog& screen) {
            EXPECT_EQ(screen.itemText(res::kTabs, 1), L"Computer");
            screen.userCommand(res::kCmdGeneralSettings);
        },
        [](MemoryPlatform&, Dialog& general) {
            ASSERT_EQ(general.templateId(), res::kDlgGeneralSettings);
            // A click flips a check box, so the saved values depend on the starting ones:
            // NewLayout was set to 1 above and ends at 0, while UseCommas and ShortLabels end at
            // 1.
            general.userClick(res::kShortLabelsCheck);
            general.userClick(res::kClassicLayoutCheck);
            general.userClick(res::kCommasCheck);
            general.userSelect(res::kPrecisionList, 0);    // 2 places
            // The list row and the stored number differ by one: row 13 is saved as StartupTab 12.
            general.userSelect(res::kStartupTabList, 13);  // Temperature
        },
        [](MemoryPlatform&, Dialog& general) { general.userCommand(res::kCmdOk); },
        [this](MemoryPlatform&, Dialog& screen) {
            ASSERT_EQ(screen.templateId(), res::kDlgConverter);
            EXPECT_TRUE(screen.isEnabled());
            // Short labels, first tab current, value box back at 0.
            EXPECT_EQ(screen.itemText(res::kTabs, 1), L"Comp");
            EXPECT_EQ(screen.itemText(res::kCategoryPicker, 1), L"Comp");
            EXPECT_EQ(screen.selection(res::kTabs), 0);
            EXPECT_EQ(screen.text(res::kValueBox), L"0");
            // The classic look, laid out again: tabs over the coloured panel.
            EXPECT_TRUE(screen.isVisible(res::kTabs));
            EXPECT_TRUE(screen.isVisible(res::kConverterPanel));
            EXPECT_FALSE(screen.isVisible(res::kCategoryPicker));
            EXPECT_EQ(screen.handler()->dialogBackground(screen), (Colour{255, 255, 255}));
            // Saved before the program ends.
            const RegistryFile saved = savedRegistry();
            // Precision is stored as the number of places, 2, and not as the chosen list row, 0.
            EXPECT_EQ(saved.number(kTlmKey, L"Precision"), 2u);
            EXPECT_EQ(saved.number(kTlmKey, L"UseCommas"), 1u);
            EXPECT_EQ(saved.number(kTlmKey, L"ShortLabels"), 1u);
            EXPECT_EQ(saved.number(kTlmKey, L"NewLayout"), 0u);
            EXPECT_EQ(saved.number(kTlmKey, L"StartupTab"), 12u);
            EXPECT_FALSE(saved.number(kTlmKey, L"WM5OldToolbar").has_value());
        },
        // Precision and grouping reach the next conversion: 1 km in feet.
        [](MemoryPlatform&, Dialog& screen) { chooseCategory(screen, 7); },
        [](MemoryPlatform&, Dialog& screen) {
            // One index walks both pickers and the bound comes from the source picker alone, which
            // relies on both listing the same units.
            for (int i = 0; i < screen.itemCount(res::kSourcePicker); ++i) {
                if (screen.itemText(res::kSourcePicker, i) == L"Kilometers") {
                    screen.userSelect(res::kSourcePicker, i);
                }
                if (screen.itemText(res::kTargetPicker, i) == L"Feet") {
                    screen.userSelect(res::kTargetPicker, i);
                }
            }
            screen.userType(res::kValueBox, L"1");
            // 1 km is 3280.8399 feet, which two places and digit grouping turn into 3,280.84.
            EXPECT_EQ(screen.text(res::kResult), L"3,280.84");
        },
    });
}

TEST_F(AppTest, GeneralSettingsCancelChangesNothingAndSavesNothing) {
    writeCurrencyFile();
    runSteps({
        [](MemoryPlatform&, Dialog& screen) {
            // A rebuild would put both the tab and the value back to 0, so tab 7 and the value 12
            // are set first to make an unwanted rebuild visible.
            chooseCategory(screen, 7);
            screen.userType(res::kValueBox, L"12");
            screen.userCommand(res::kCmdGeneralSettings);
        },
        [](MemoryPlatform&, Dialog& general) {
            general.userClick(res::kShortLabelsCheck);
            general.userCommand(res::kCmdCancel);
        },
        [this](MemoryPlatform&, Dialog& screen) {
            EXPECT_EQ(screen.itemText(res::kTabs, 1), L"Computer");
            EXPECT_EQ(screen.selection(res::kTabs), 7);
            EXPECT_EQ(screen.text(res::kValueBox), L"12");
            // Done writes Precision together with the other settings, so its absence shows that
            // Cancel did not save.
            EXPECT_FALSE(savedRegistry().number(kTlmKey, L"Precision").has_value());
        },
    });
}

TEST_F(AppTest, TabOrderDoneRebuildsTheTabsInTheNewOrderAndExitStoresIt) {
    writeCurrencyFile();
    runSteps({
        [](MemoryPlatform&, Dialog& screen) { screen.userCommand(res::kCmdTabOrder); },
        [](MemoryPlatform&, Dialog& order) {
            ASSERT_EQ(order.templateId(), res::kDlgTabOrder);
            order.userSelect(res::kTabOrderList, 17);  // Currency
            // The selection has to travel with the moved row: only then do 17 clicks carry row 17
            // up to row 0.
            for (int i = 0; i < 17; ++i) {
                order.userClick(res::kMoveUp);
            }
            order.userCommand(res::kCmdOk);
        },
        [](MemoryPlatform&, Dialog& screen) {
            EXPECT_EQ(screen.itemText(res::kTabs, 0), L"Currency");
            EXPECT_EQ(screen.itemText(res::kTabs, 1), L"Area");
            EXPECT_EQ(screen.selection(res::kTabs), 0);
            EXPECT_EQ(screen.itemText(res::kSourcePicker, 0), L"US Dollars");
        },
    });
    // The text lists category numbers in tab order, so Currency, number 17, leads and the others
    // keep their sequence.
    EXPECT_EQ(savedRegistry().text(kTlmKey, L"TabOrder"),
              L"17,0,1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16");
}

TEST_F(AppTest, CurrencyUpdateSettingsListThePhonebookAndExitStoresTheChoice) {
    writeCurrencyFile();
    { std::ofstream(root / "phonebook.txt") << "Home dial-up\nWork modem\n"; }
    options.phonebookFile = root / "phonebook.txt";
    // The connection is kept by name and the dialog looks up its row: three fixed entries come
    // first, so the second phonebook line is row 4.
    setText(L"RasConn", L"Work modem");
    runSteps({
        [](MemoryPlatform&, Dialog& screen) { screen.userCommand(res::kCmdUpdateSettings); },
        [](MemoryPlatform&, Dialog& update) {
            ASSERT_EQ(update.templateId(), res::kDlgUpdateSettings);
            EXPECT_EQ(
                itemsOf(update, res::kConnectionList),
                (std::vector<std::wstring>{L"Mobile Channel", L"Internet Connection",
                                           L"Mobile Favorites", L"Home dial-up", L"Work modem"}));
            EXPECT_EQ(update.selection(res::kConnectionList), 4);
            // Row 3 is the first phonebook line, so its name must replace the stored one at exit.
            update.userSelect(res::kConnectionList, 3);
            update.userType(res::kUrlBox, L"http://rates.example/tlm_curr.txt");
            update.userClick(res::kHangUpCheck);
            update.userCommand(res::kCmdOk);
        },
        [](MemoryPlatform&, Dialog& screen) {
            EXPECT_EQ(screen.templateId(), res::kDlgConverter);
            EXPECT_TRUE(screen.isEnabled());
        },
    });
    const RegistryFile saved = savedRegistry();
    EXPECT_EQ(saved.text(kTlmKey, L"RasConn"), L"Home dial-up");
    EXPECT_EQ(saved.text(kTlmKey, L"URL"), L"http://rates.example/tlm_curr.txt");
    EXPECT_EQ(saved.number(kTlmKey, L"HangUp"), 1u);
}

}  // namespace
}  // namespace tallimer::app::testing
