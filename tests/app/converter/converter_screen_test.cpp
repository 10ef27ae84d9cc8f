/*
 * Checks that the converter screen shows one and the same conversion in its tabs, pickers, menu,
 * boxes and note, however it was chosen: by the user's picks, by setConversion() or by a query.
 * Other tests follow the units that each category remembers, the paired lists of Custom, and the
 * VAT line of Currency. What a run saves as it ends is what the next run() of the same test starts
 * from, so several tests use two runs to check a restart. Data files and settings have to be
 * written before the run that needs them.
 */
#include <gtest/gtest.h>

#include "app/converter/converter_screen.h"
#include "resources/ids.h"
#include "tests/app/app_fixture.h"

namespace tallimer::app::testing {
namespace {

namespace res = resources;
using platform::Dialog;
using platform::MemoryPlatform;

// Positions in the category list. The same number selects the tab and the entry of the category
// picker, is added to 501 for the menu command, and indexes the remembered picks.
constexpr int kLength = 7;
constexpr int kWeight = 15;

// The position of an item that must be there.
int presentIndexOf(const Dialog& dialog, int id, std::wstring_view text) {
    const int index = indexOf(dialog, id, text);
    if (index < 0) {
        // Marks the test as failed but lets it go on, so the negative index still reaches the
        // caller. The text is narrowed character by character, which is enough for plain unit
        // names.
        ADD_FAILURE() << "no item " << std::string(text.begin(), text.end());
    }
    return index;
}

// Works on the lists of the category already chosen, so chooseCategory() has to come first. A
// failed ASSERT ends this helper but not the test that called it.
void pickUnits(Dialog& dialog, std::wstring_view from, std::wstring_view to) {
    ASSERT_TRUE(
        dialog.userSelect(res::kSourcePicker, presentIndexOf(dialog, res::kSourcePicker, from)));
    ASSERT_TRUE(
        dialog.userSelect(res::kTargetPicker, presentIndexOf(dialog, res::kTargetPicker, to)));
}

std::wstring note(Dialog& dialog) {
    return dialog.text(res::kPortraitNote);  // new layout, portrait
}

// Length, Kilometers to Miles, 10: on the tabs, the category picker, the pickers, the value and
// result boxes and the note, as the user's own picks show them.
void expectTenKilometersInMiles(Dialog& dialog) {
    EXPECT_EQ(dialog.selection(res::kTabs), kLength);
    EXPECT_EQ(dialog.selection(res::kCategoryPicker), kLength);
    EXPECT_EQ(dialog.text(res::kSourcePicker), L"Kilometers");
    EXPECT_EQ(dialog.text(res::kTargetPicker), L"Miles");
    EXPECT_EQ(dialog.text(res::kValueBox), L"10");
    // 10 / 1.609344 = 6.2137119, shown with five decimals.
    EXPECT_EQ(dialog.text(res::kResult), L"6.21371");
    EXPECT_EQ(note(dialog), L"5280 feet.  Originally 1000 paces.");
}

TEST_F(AppTest, ConvertsAsTheUserTypesAndShowsTheTargetsNote) {
    run([](MemoryPlatform&, Dialog& dialog) {
        chooseCategory(dialog, kLength);
        pickUnits(dialog, L"Miles", L"Kilometers");
        ASSERT_TRUE(dialog.userType(res::kValueBox, L"1"));
        // 1.609344 rounded to five decimals.
        EXPECT_EQ(dialog.text(res::kResult), L"1.60934");
        // The number is read up to the first character that does not belong to it: 12 * 1.609344 =
        // 19.312128, shown as 19.31213.
        ASSERT_TRUE(dialog.userType(res::kValueBox, L"12abc"));
        EXPECT_EQ(dialog.text(res::kResult), L"19.31213");
        pickUnits(dialog, L"Meters", L"Lines");
        EXPECT_EQ(note(dialog), L"1/12th of an inch.");
    });
}

TEST_F(AppTest, AConversionSetAtOnceShowsAsIfTheUserHadPickedIt) {
    platform.setOsVersion({4, 20});  // the old menu bar has the Conversions menu
    run([](MemoryPlatform&, Dialog& dialog) {
        ConverterScreen& screen = screenOf(dialog);
        ASSERT_TRUE(screen.setConversion({kLength, 0, 0, L"0"}));  // lists the Length units
        // The names are looked up while Length is shown, because the lists hold only the units of
        // the current category.
        const int from = presentIndexOf(dialog, res::kSourcePicker, L"Kilometers");
        const int to = presentIndexOf(dialog, res::kTargetPicker, L"Miles");
        // A detour through Weight, so that the next call has to change the category, the units and
        // the value together. It also leaves the units 1 and 2 behind, which the end of the test
        // looks for.
        ASSERT_TRUE(screen.setConversion({kWeight, 1, 2, L"3"}));
        ASSERT_TRUE(screen.setConversion({kLength, from, to, L"10"}));
        expectTenKilometersInMiles(dialog);
        const platform::Menu* conversions = dialog.menuBar()->popupOf(res::kCmdConversionsMenu);
        ASSERT_NE(conversions, nullptr);
        // Two items stand before the categories in this menu, so Length is at 2 + 7 = 9.
        EXPECT_TRUE(conversions->itemAt(2 + kLength)->checked);
        EXPECT_FALSE(conversions->itemAt(2 + kWeight)->checked);

        // Refused (Currency has no data here): the screen stays as it was.
        EXPECT_FALSE(screen.setConversion({17, 0, 0, L"5"}));
        EXPECT_EQ(dialog.text(res::kValueBox), L"10");
        // The user goes on from there: Weight keeps the units set for it.
        chooseCategory(dialog, kWeight);
        EXPECT_EQ(dialog.selection(res::kSourcePicker), 1);
        EXPECT_EQ(dialog.selection(res::kTargetPicker), 2);
    });
    // Choosing Weight put the value back to 0, and that is what was saved.
    EXPECT_EQ(savedRegistry().text(kTlmKey, L"LastConv"), L"0");
}

TEST_F(AppTest, AStartWithAQueryOpensAtItsConversion) {
    // The query is an option of the start and has to be set before run().
    options.query = "10 km to mi";
    run([](MemoryPlatform&, Dialog& dialog) { expectTenKilometersInMiles(dialog); });
    // Picked as the user picks: the next start resumes it.
    EXPECT_EQ(savedRegistry().text(kTlmKey, L"LastConv"), L"10");

    // This start cannot use its query, so it falls back on the conversion saved by the run above.
    // The note names the unit that was not found and suggests a similar one.
    options.query = "10 kilometrs to mi";
    run([](MemoryPlatform&, Dialog& dialog) {
        EXPECT_EQ(dialog.text(res::kSourcePicker), L"Kilometers");  // as the last run ended
        EXPECT_EQ(note(dialog),
                  L"Cannot open \"10 kilometrs to mi\": unknown unit "
                  L"\"kilometrs\"; did you mean \"Kilometers\" (Length)?");
    });
}

TEST_F(AppTest, ALaterStartsQueryOpensInTheRunningWindow) {
    run([](MemoryPlatform& p, Dialog& dialog) {
        p.handOverQuery("2.5 kg to lb");
        // The query moves the running screen to another category. 2.5 / 0.45359237 = 5.5115566,
        // shown as 5.51156.
        EXPECT_EQ(dialog.selection(res::kTabs), kWeight);
        EXPECT_EQ(dialog.text(res::kValueBox), L"2.5");
        EXPECT_EQ(dialog.text(res::kResult), L"5.51156");
        p.handOverQuery("firefox");
        // A query that cannot be understood changes the note only; the conversion stays.
        EXPECT_EQ(dialog.text(res::kResult), L"5.51156");
        EXPECT_TRUE(note(dialog).starts_with(L"Cannot open \"firefox\": ")) << note(dialog).size();
    });

    // A dialog over the converter keeps the query until it closes; the latest one wins.
    runSteps({
        [](MemoryPlatform&, Dialog& converter) { converter.userCommand(res::kCmdDates); },
        [](MemoryPlatform& p, Dialog& dates) {
            p.handOverQuery("2.5 kg to lb");
            p.handOverQuery("10 km to mi");
            // The handed-over queries neither close nor replace the open dialog. They take effect
            // once the user has left it.
            EXPECT_EQ(dates.templateId(), res::kDlgDates);
            dates.userCommand(res::kCmdOk);
        },
        [](MemoryPlatform&, Dialog& converter) { expectTenKilometersInMiles(converter); },
    });
}

TEST_F(AppTest, EachCategoryRemembersItsUnitsAndAChangeResetsTheValue) {
    run([](MemoryPlatform&, Dialog& dialog) {
        chooseCategory(dialog, kLength);
        pickUnits(dialog, L"Miles", L"Kilometers");
        ASSERT_TRUE(dialog.userType(res::kValueBox, L"5"));
        chooseCategory(dialog, kWeight);
        EXPECT_EQ(dialog.text(res::kValueBox), L"0");
        // Weight has not been used in this test yet, so it opens with its first unit.
        EXPECT_EQ(dialog.selection(res::kSourcePicker), 0);
        // The last entry is chosen because it differs from the first one, which a forgotten pick
        // would fall back on.
        const int weightTarget = dialog.itemCount(res::kTargetPicker) - 1;
        ASSERT_TRUE(dialog.userSelect(res::kTargetPicker, weightTarget));

        chooseCategory(dialog, kLength);
        EXPECT_EQ(dialog.text(res::kSourcePicker), L"Miles");
        EXPECT_EQ(dialog.text(res::kTargetPicker), L"Kilometers");
        // The units come back but the value does not: the 5 typed before is gone.
        EXPECT_EQ(dialog.text(res::kValueBox), L"0");
        EXPECT_EQ(dialog.text(res::kResult), L"0.00000");
        chooseCategory(dialog, kWeight);
        EXPECT_EQ(dialog.selection(res::kTargetPicker), weightTarget);
    });
}

TEST_F(AppTest, TabsDropDownAndConversionsMenuAgree) {
    platform.setOsVersion({4, 20});  // the old menu bar has the Conversions menu
    setNumber(L"NewLayout", 0);      // the classic look shows the tabs on a portrait screen
    run([](MemoryPlatform&, Dialog& dialog) {
        // A reference, so each check below reads the state as it is by then.
        const ConverterState& state = screenOf(dialog).state();
        ASSERT_NE(dialog.menuBar(), nullptr);
        const platform::Menu* conversions = dialog.menuBar()->popupOf(res::kCmdConversionsMenu);
        // Collects the commands of the checked items, so a comparison also fails when the former
        // category has kept its check mark. The pointer is tested for null before the first call.
        const auto checkedItems = [&] {
            std::vector<int> checked;
            for (const platform::Menu::Item& item : conversions->items()) {
                if (item.checked) {
                    checked.push_back(item.command);
                }
            }
            return checked;
        };
        ASSERT_NE(conversions, nullptr);
        // No currency file was written, so only the categories 0 to 16 are offered and Currency,
        // number 17, is left out.
        EXPECT_EQ(state.offeredCount(), 17);
        EXPECT_EQ(dialog.itemCount(res::kTabs), 17);
        EXPECT_EQ(conversions->count(), 2 + 17);

        dialog.show(res::kCategoryPicker, true);  // as the layouts with the drop-down do
        ASSERT_TRUE(dialog.userSelect(res::kCategoryPicker, kWeight));
        EXPECT_EQ(dialog.selection(res::kTabs), kWeight);
        EXPECT_EQ(state.category(), 15);
        // The category commands start at 501, so Weight has 501 + 15 = 516.
        EXPECT_EQ(checkedItems(), std::vector<int>{501 + kWeight});

        dialog.userCommand(501 + kLength);
        EXPECT_EQ(dialog.selection(res::kTabs), kLength);
        EXPECT_EQ(dialog.selection(res::kCategoryPicker), kLength);
        // The change by menu must refill the unit lists too; Angstrom is the first unit of Length.
        EXPECT_EQ(dialog.itemText(res::kSourcePicker, 0), L"Angstrom");
        EXPECT_EQ(checkedItems(), std::vector<int>{501 + kLength});

        ASSERT_TRUE(dialog.userSelect(res::kTabs, 2));
        EXPECT_EQ(dialog.selection(res::kCategoryPicker), 2);
        EXPECT_EQ(checkedItems(), std::vector<int>{503});

        // The title item and commands past the shown tabs do nothing.
        dialog.userCommand(500);
        // The last shown category has the command 501 + 16 = 517, so 518 belongs to none.
        dialog.userCommand(501 + 17);
        // 501 is the command of the first category; taken as a plain command, it would move the
        // tabs from 2 to 0.
        dialog.sendCommand(501, platform::notify::kDoubleClick);  // not a plain command
        EXPECT_EQ(dialog.selection(res::kTabs), 2);
        EXPECT_EQ(state.category(), 2);
    });
}

TEST_F(AppTest, ShortLabelsNameTheTabsAndTheDropDown) {
    setNumber(L"ShortLabels", 1);
    run([](MemoryPlatform&, Dialog& dialog) {
        const std::vector<std::wstring> tabs = itemsOf(dialog, res::kTabs);
        // Stops here if the list is too short, since the lines below index it directly.
        ASSERT_GE(tabs.size(), 3u);
        EXPECT_EQ(tabs[0], L"Area");
        EXPECT_EQ(tabs[1], L"Comp");
        EXPECT_EQ(tabs[2], L"Engy");
        EXPECT_EQ(itemsOf(dialog, res::kCategoryPicker), tabs);
    });
}

TEST_F(AppTest, SwapUnitsExchangesThePickersAndKeepsTheValue) {
    run([](MemoryPlatform&, Dialog& dialog) {
        chooseCategory(dialog, kLength);
        pickUnits(dialog, L"Miles", L"Kilometers");
        ASSERT_TRUE(dialog.userType(res::kValueBox, L"1.609344"));
        dialog.userCommand(res::kCmdSwapUnits);
        EXPECT_EQ(dialog.text(res::kSourcePicker), L"Kilometers");
        EXPECT_EQ(dialog.text(res::kTargetPicker), L"Miles");
        EXPECT_EQ(dialog.text(res::kValueBox), L"1.609344");
        // The value stays and is now read as kilometers: 1.609344 km are exactly one mile. Had the
        // result been moved into the value box, other numbers would appear.
        EXPECT_EQ(dialog.text(res::kResult), L"1.00000");
        const ConverterState& state = screenOf(dialog).state();
        // The remembered picks have to follow the swap, or coming back to Length would bring the
        // old order again.
        EXPECT_EQ(state.sourcePicks()[kLength], dialog.selection(res::kSourcePicker));
        EXPECT_EQ(state.targetPicks()[kLength], dialog.selection(res::kTargetPicker));
    });
}

TEST_F(AppTest, CustomListsPairsFollowsTheSourceAndSwapsToThePartner) {
    // Three pairs make six source entries: pair n has its source at 2n and its target at 2n + 1,
    // counted from 0.
    writeData("tlm_cust.txt",
              "Centimeter,100,Meter,Centimeter/Meter Conversion\r\n"
              "A,2,B\r\n"
              "Pint,0.5,Quart,Kitchen\r\n");
    run([](MemoryPlatform&, Dialog& dialog) {
        chooseCategory(dialog, kCustomTab);
        EXPECT_EQ(
            itemsOf(dialog, res::kSourcePicker),
            (std::vector<std::wstring>{L"Centimeter", L"Meter", L"A", L"B", L"Pint", L"Quart"}));
        EXPECT_FALSE(dialog.isVisible(res::kTargetPicker));
        EXPECT_TRUE(dialog.isVisible(res::kCustomTarget));
        EXPECT_FALSE(dialog.isVisible(res::kVatPicker));
        EXPECT_EQ(dialog.text(res::kCustomTarget), L"Meter");

        ASSERT_TRUE(dialog.userSelect(res::kSourcePicker, 4));
        // The target picker is hidden but kept at the same position as the source picker. Position
        // 4 there stands for the partner of source entry 4, which is Quart.
        EXPECT_EQ(dialog.selection(res::kTargetPicker), 4);
        EXPECT_EQ(dialog.text(res::kCustomTarget), L"Quart");
        ASSERT_TRUE(dialog.userType(res::kValueBox, L"3"));
        // 3 * 0.5 = 1.5.
        EXPECT_EQ(dialog.text(res::kResult), L"1.50000");
        EXPECT_EQ(note(dialog), L"Kitchen");

        // A swap in Custom goes to the partner's own entry: Quart at 5, whose partner is Pint. The
        // factor is then used the other way round, 3 / 0.5 = 6.
        dialog.userCommand(res::kCmdSwapUnits);
        EXPECT_EQ(dialog.selection(res::kSourcePicker), 5);
        EXPECT_EQ(dialog.selection(res::kTargetPicker), 5);
        EXPECT_EQ(dialog.text(res::kCustomTarget), L"Pint");
        EXPECT_EQ(dialog.text(res::kResult), L"6.00000");
        dialog.userCommand(res::kCmdSwapUnits);
        EXPECT_EQ(dialog.selection(res::kSourcePicker), 4);
        EXPECT_EQ(dialog.text(res::kCustomTarget), L"Quart");
        // Custom is category 16; the swaps there and back leave Pint, entry 4, as its remembered
        // source.
        EXPECT_EQ(screenOf(dialog).state().sourcePicks()[16], 4);

        // The target picker cannot be moved away from the source entry's partner.
        dialog.show(res::kTargetPicker, true);
        ASSERT_TRUE(dialog.userSelect(res::kTargetPicker, 0));
        EXPECT_EQ(dialog.text(res::kCustomTarget), L"Quart");
        EXPECT_EQ(dialog.text(res::kResult), L"1.50000");
    });
}

TEST_F(AppTest, AnEmptyCustomTableLeavesNothingToChooseAndDoesNotConvert) {
    // The file is there but holds a comment and an empty line, so it gives no pairs.
    writeData("tlm_cust.txt", "// header only\r\n\r\n");
    run([](MemoryPlatform&, Dialog& dialog) {
        chooseCategory(dialog, kLength);
        ASSERT_TRUE(dialog.userType(res::kValueBox, L"4"));
        chooseCategory(dialog, kCustomTab);
        EXPECT_EQ(dialog.itemCount(res::kSourcePicker), 0);
        EXPECT_FALSE(dialog.isEnabled(res::kSourcePicker));
        EXPECT_EQ(dialog.text(res::kCustomTarget), L"");
        // Whatever the result box shows is only noted down. What counts is that typing 7 does not
        // change it.
        const std::wstring shown = dialog.text(res::kResult);
        ASSERT_TRUE(dialog.userType(res::kValueBox, L"7"));
        EXPECT_EQ(dialog.text(res::kResult), shown);
        dialog.userCommand(res::kCmdSwapUnits);  // nothing to swap
        // -1 means that no entry is selected; the swap must not pick one from an empty list.
        EXPECT_EQ(dialog.selection(res::kSourcePicker), -1);

        // Leaving Custom gives the pickers back.
        chooseCategory(dialog, kWeight);
        EXPECT_TRUE(dialog.isEnabled(res::kSourcePicker));
        EXPECT_TRUE(dialog.isVisible(res::kTargetPicker));
        EXPECT_FALSE(dialog.isVisible(res::kCustomTarget));
    });
}

TEST_F(AppTest, CurrencyShowsTheVatLineAndTheUpdateDate) {
    writeCurrencyFile();
    // A rate may be called None and still be a real one of 1 percent. It is listed apart from the
    // built-in "No VAT" at position 0.
    writeData("vat.txt", "Standard=20\r\nNone=1\r\n");
    run([](MemoryPlatform&, Dialog& dialog) {
        chooseCategory(dialog, kCurrencyTab);
        EXPECT_EQ(itemsOf(dialog, res::kSourcePicker),
                  (std::vector<std::wstring>{L"US Dollars", L"Euro", L"Yen"}));
        EXPECT_EQ(itemsOf(dialog, res::kTargetPicker), itemsOf(dialog, res::kSourcePicker));
        EXPECT_TRUE(dialog.isVisible(res::kVatPicker));
        EXPECT_TRUE(dialog.isVisible(res::kVatResult));
        // Currency shows a plain label in place of the group box, and Length below turns this
        // round again.
        EXPECT_TRUE(dialog.isVisible(res::kFromLabel));
        EXPECT_FALSE(dialog.isVisible(res::kFromGroup));
        EXPECT_EQ(itemsOf(dialog, res::kVatPicker),
                  (std::vector<std::wstring>{L"No VAT", L"Standard", L"None"}));

        ASSERT_TRUE(dialog.userSelect(res::kSourcePicker, 1));
        ASSERT_TRUE(dialog.userSelect(res::kTargetPicker, 0));
        ASSERT_TRUE(dialog.userType(res::kValueBox, L"40"));
        // 40 Euro * 1.25 = 50 US Dollars.
        EXPECT_EQ(dialog.text(res::kResult), L"50.00000");
        EXPECT_EQ(dialog.text(res::kVatResult), L"50.00000");  // "No VAT"
        EXPECT_EQ(note(dialog), L"Currency conversions updated Jun 29 2008.");

        ASSERT_TRUE(dialog.userSelect(res::kVatPicker, 1));
        // 50 plus 20 percent is 60. VAT has a line of its own and leaves the result as it was.
        EXPECT_EQ(dialog.text(res::kVatResult), L"60.00000");
        EXPECT_EQ(dialog.text(res::kResult), L"50.00000");
        EXPECT_EQ(screenOf(dialog).state().vatChoice(), 1);
        ASSERT_TRUE(dialog.userSelect(res::kVatPicker, 0));
        EXPECT_EQ(dialog.text(res::kVatResult), dialog.text(res::kResult));
        EXPECT_EQ(screenOf(dialog).state().vatChoice(), 0);

        chooseCategory(dialog, kLength);
        EXPECT_FALSE(dialog.isVisible(res::kVatPicker));
        EXPECT_TRUE(dialog.isVisible(res::kFromGroup));
        EXPECT_FALSE(dialog.isVisible(res::kFromLabel));
    });
}

TEST_F(AppTest, ARestartResumesCategoryUnitsValueAndVat) {
    writeCurrencyFile();
    writeData("vat.txt", "Standard=20\r\n");
    run([](MemoryPlatform&, Dialog& dialog) {
        chooseCategory(dialog, kLength);
        // Chosen before Currency, so that the restart has to bring back the units of a category
        // which was not the last one.
        pickUnits(dialog, L"Feet", L"Yards");
        chooseCategory(dialog, kCurrencyTab);
        ASSERT_TRUE(dialog.userSelect(res::kSourcePicker, 2));
        ASSERT_TRUE(dialog.userSelect(res::kTargetPicker, 1));
        ASSERT_TRUE(dialog.userSelect(res::kVatPicker, 1));
        ASSERT_TRUE(dialog.userType(res::kValueBox, L"1,000.5"));
    });
    // Three numbers packed into one: category 17 from bit 16 up, source 2 from bit 8 and target 1
    // in the lowest bits, 1114625 in all.
    EXPECT_EQ(savedRegistry().number(kTlmKey, L"LastTab"), 17u << 16 | 2u << 8 | 1u);
    EXPECT_EQ(savedRegistry().number(kTlmKey, L"LastVAT"), 1u);

    run([](MemoryPlatform&, Dialog& dialog) {
        EXPECT_EQ(dialog.selection(res::kTabs), kCurrencyTab);
        EXPECT_EQ(dialog.text(res::kSourcePicker), L"Yen");
        EXPECT_EQ(dialog.text(res::kTargetPicker), L"Euro");
        // The value comes back as the text that was typed, comma included, and not as the number
        // read from it.
        EXPECT_EQ(dialog.text(res::kValueBox), L"1,000.5");
        EXPECT_EQ(dialog.selection(res::kVatPicker), 1);
        // Only the 1 before the comma counts: 1 * 0.01 / 1.25 = 0.008. With 20 percent VAT the
        // next line shows 0.0096.
        EXPECT_EQ(dialog.text(res::kResult), L"0.00800");  // the comma ends the number
        EXPECT_EQ(dialog.text(res::kVatResult), L"0.00960");
        chooseCategory(dialog, kLength);
        EXPECT_EQ(dialog.text(res::kSourcePicker), L"Feet");
        EXPECT_EQ(dialog.text(res::kTargetPicker), L"Yards");
    });
}

TEST_F(AppTest, AStartupCategoryOpensWithItsOwnLastUnits) {
    setNumber(L"StartupTab", kLength);
    // One number for each category, separated by commas. Length is category 7, so its source is
    // the eighth number, 19, and in the next line its target is 13.
    setText(L"SPickOrder", L"0,0,0,0,0,0,0,19,0,0,0,0,0,0,0,0,0,0");
    setText(L"DPickOrder", L"0,0,0,0,0,0,0,13,0,0,0,0,0,0,0,0,0,0");
    // The last conversion was in category 12 with the units 1 and 2. The start-up category must
    // win over it and must not take over its units.
    setNumber(L"LastTab", 12u << 16 | 1u << 8 | 2u);
    setText(L"LastConv", L"5");
    run([](MemoryPlatform&, Dialog& dialog) {
        EXPECT_EQ(dialog.selection(res::kTabs), kLength);
        EXPECT_EQ(dialog.text(res::kSourcePicker), L"Miles");
        EXPECT_EQ(dialog.text(res::kTargetPicker), L"Kilometers");
        // The value 5 is resumed although the category is a different one: 5 * 1.609344 = 8.04672.
        EXPECT_EQ(dialog.text(res::kResult), L"8.04672");
    });

    // The stored last conversion wins when it is the start-up category itself.
    setNumber(L"StartupTab", 12);
    // Has to be written again, because the run above saved its own last conversion as it ended.
    setNumber(L"LastTab", 12u << 16 | 1u << 8 | 2u);
    run([](MemoryPlatform&, Dialog& dialog) {
        EXPECT_EQ(dialog.selection(res::kTabs), 12);
        // The units 1 and 2 come from LastTab; the lists set at the top had 0 for category 12.
        EXPECT_EQ(dialog.selection(res::kSourcePicker), 1);
        EXPECT_EQ(dialog.selection(res::kTargetPicker), 2);
    });
}

TEST_F(AppTest, ARotationLaysTheScreenOutAgainOnlyWhenTheOrientationChanges) {
    writeCurrencyFile();
    run([](MemoryPlatform& p, Dialog& dialog) {
        // The new look's portrait note, landscape category drop-down and square keypad button.
        EXPECT_TRUE(dialog.isVisible(res::kPortraitNote));
        // The screen turns under the open dialog, which has to take the new size itself as well as
        // move its controls.
        p.setScreen({320, 240, 16, 96});
        EXPECT_FALSE(dialog.isVisible(res::kPortraitNote));
        EXPECT_EQ(dialog.rect(res::kCategoryPicker), (platform::Rect{19, 12, 148, 200}));
        EXPECT_EQ(dialog.rect(), (platform::Rect{0, 0, 320, 240}));
        // From landscape straight to square: the picker gets narrower and moves right, and the
        // button that unfolds the keypad appears.
        p.setScreen({240, 240, 16, 96});
        EXPECT_TRUE(dialog.isVisible(res::kShowKeypad));
        EXPECT_EQ(dialog.rect(res::kCategoryPicker), (platform::Rect{115, 12, 108, 200}));
    });
}

TEST_F(AppTest, ExitFromEitherMenuBarEndsWithTheNormalShutdown) {
    for (const platform::OsVersion os : {platform::OsVersion{4, 20}, platform::OsVersion{5, 2}}) {
        // Without this the second round would start with the 9 saved by the first, and the check
        // below would hold even if nothing had been saved.
        fs::remove(registry);
        platform.setOsVersion(os);
        // Exit is the last action of run(); anything that did not shut down would hang.
        EXPECT_EQ(run([](MemoryPlatform&, Dialog& dialog) {
                      ASSERT_TRUE(dialog.userType(res::kValueBox, L"9"));
                  }),
                  0);
        // The value is saved during the shutdown, so finding the 9 shows that Exit went through it
        // and did not just end the loop.
        EXPECT_EQ(savedRegistry().text(kTlmKey, L"LastConv"), L"9");
    }
}

}  // namespace
}  // namespace tallimer::app::testing
