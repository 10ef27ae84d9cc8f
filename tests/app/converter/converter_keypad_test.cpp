/*
 * Presses calculator keys by their labels and reads back what the converter screen then shows:
 * display, value box, result, memory indicator and pin picture. Settings and data files have to be
 * written before run(), since the app takes them up as it starts. The lambda then acts on the open
 * dialog, and what the app saved can be read from savedRegistry() once run() has returned. Within
 * one test the saved settings carry over from one run() to the next.
 */
#include <gtest/gtest.h>

#include <random>

#include "app/converter/converter_screen.h"
#include "resources/ids.h"
#include "tests/app/app_fixture.h"
#include "tests/app/converter/keypad_keys.h"

namespace tallimer::app::testing {
namespace {

namespace res = resources;
using platform::Dialog;
using platform::MemoryPlatform;

// Sets up a Length conversion from the units' names. An ASSERT that fails here ends only this
// helper, so the calling test goes on with a half-set screen.
void convertLength(Dialog& dialog, std::wstring_view from, std::wstring_view to,
                   std::wstring_view value) {
    chooseCategory(dialog, kLengthTab);
    // The unit lists belong to the category, so the names can be turned into positions only after
    // the category has been chosen.
    ASSERT_TRUE(dialog.userSelect(res::kSourcePicker, indexOf(dialog, res::kSourcePicker, from)));
    ASSERT_TRUE(dialog.userSelect(res::kTargetPicker, indexOf(dialog, res::kTargetPicker, to)));
    // The value comes last because a change of category puts the value box back to 0.
    ASSERT_TRUE(dialog.userType(res::kValueBox, value));
}

TEST_F(AppTest, KeysMoveTheFocusToTheDisplayExceptReciprocalBackspaceAndImageKeys) {
    run([](MemoryPlatform&, Dialog& dialog) {
        for (const char* keepsFocus : {"1/x", "Back", "ToInput", "ToCalc", "Pin"}) {
            // Set again for each key, so that a key which moved the focus cannot spoil the check
            // of the next one.
            dialog.setFocus(res::kValueBox);
            press(dialog, keepsFocus);
            EXPECT_EQ(dialog.focus(), res::kValueBox) << keepsFocus;
        }
        for (const char* takesFocus :
             {"7", ".", "+", "=", "+/-", "%", "Sqrt", "C", "CE", "MC", "MR", "M+", "M-"}) {
            dialog.setFocus(res::kValueBox);
            press(dialog, takesFocus);
            EXPECT_EQ(dialog.focus(), res::kDisplay) << takesFocus;
        }
    });
}

TEST_F(AppTest, TheDisplayFollowsEveryKeyAndKeepsItsFont) {
    run([](MemoryPlatform&, Dialog& dialog) {
        // A font the display does not use itself, so the check below proves that a key press puts
        // the display's own font back.
        dialog.setFont(res::kDisplay, platform::FontSpec{L"Other", 9, 400});
        press(dialog, "1 2 . 5");
        EXPECT_EQ(dialog.text(res::kDisplay), L"12.5");
        EXPECT_EQ(dialog.find(res::kDisplay)->font, (platform::FontSpec{L"Arial", 16, 700}));
        // The chain goes on from the number already shown: 12.5 × 2 = 25, without trailing zeros.
        press(dialog, "× 2 =");
        EXPECT_EQ(dialog.text(res::kDisplay), L"25");
        // Ids inside the keys' range that are no keys change nothing.
        for (const int notAKey : {1027, 1028, 1029}) {
            dialog.userCommand(notAKey);
        }
        EXPECT_EQ(dialog.text(res::kDisplay), L"25");
        // Only plain commands press keys.
        dialog.sendCommand(res::kKey7, platform::notify::kDoubleClick);
        EXPECT_EQ(dialog.text(res::kDisplay), L"25");
    });
}

TEST_F(AppTest, TheMemoryIndicatorShowsWhileMemoryIsNotZero) {
    run([](MemoryPlatform&, Dialog& dialog) {
        EXPECT_FALSE(dialog.isVisible(res::kMemoryIndicator));
        press(dialog, "5 M+");
        EXPECT_TRUE(dialog.isVisible(res::kMemoryIndicator));
        // C clears the number but not the memory, so 5 - 5 = 0 hides the indicator. Had C cleared
        // the memory too, M- would leave -5 and the indicator would stay.
        press(dialog, "C 5 M-");
        EXPECT_FALSE(dialog.isVisible(res::kMemoryIndicator));
        // 5 + M+ adds the second operand, still 0: memory stays 0.
        press(dialog, "C 5 + M+");
        EXPECT_FALSE(dialog.isVisible(res::kMemoryIndicator));
        // Memory was 0, so M- makes it -12: a negative memory counts as not zero as well.
        press(dialog, "C 1 2 M- MR");
        EXPECT_TRUE(dialog.isVisible(res::kMemoryIndicator));
        EXPECT_EQ(dialog.text(res::kDisplay), L"-12");
        // MR leaves the indicator; MC hides it whatever memory held.
        press(dialog, "MC");
        EXPECT_FALSE(dialog.isVisible(res::kMemoryIndicator));
    });
}

TEST_F(AppTest, OnAFoldedKeypadTheIndicatorWaitsUntilTheKeypadShows) {
    // A square screen starts with the keypad folded; the size has to be set before the dialog
    // opens.
    platform.setScreen({240, 240, 16, 96});
    run([](MemoryPlatform&, Dialog& dialog) {
        // Keys can still arrive while the keypad is folded (the keyboard, a script).
        dialog.userCommand(res::kKey5);
        dialog.userCommand(res::kKeyMemoryAdd);
        // Memory already holds 5 here, but the indicator lies on the folded keypad. Unfolding has
        // to look at the memory again, or the indicator would be missing then.
        EXPECT_FALSE(dialog.isVisible(res::kMemoryIndicator));
        ASSERT_TRUE(dialog.userClick(res::kShowKeypad));
        EXPECT_TRUE(dialog.isVisible(res::kMemoryIndicator));
        ASSERT_TRUE(dialog.userClick(res::kHideKeypad));
        // Folding hides the indicator although the memory still holds 5.
        EXPECT_FALSE(dialog.isVisible(res::kMemoryIndicator));
    });
}

TEST_F(AppTest, PinnedTheDisplayFeedsTheConversionAndThePinIsSavedAtExit) {
    run([](MemoryPlatform&, Dialog& dialog) {
        ConverterScreen& screen = screenOf(dialog);
        // The 0 makes sure that the 5 seen in the value box below came from the keypad.
        convertLength(dialog, L"Miles", L"Kilometers", L"0");
        ASSERT_TRUE(screen.state().pinned());  // the first start's default
        press(dialog, "2 + 3 =");
        EXPECT_EQ(dialog.text(res::kValueBox), L"5");
        // 5 miles * 1.609344 = 8.04672 kilometers.
        EXPECT_EQ(dialog.text(res::kResult), L"8.04672");

        press(dialog, "Pin");
        EXPECT_FALSE(screen.state().pinned());
        EXPECT_EQ(dialog.find(res::kKeyPin)->bitmap, res::kBmpPinUp);
        // After = a digit starts a new number, so the display shows 7. With the pin up, the value
        // box keeps the 5 that the last pinned key left there.
        press(dialog, "7");
        EXPECT_EQ(dialog.text(res::kDisplay), L"7");
        EXPECT_EQ(dialog.text(res::kValueBox), L"5");
    });
    // The pin is written when the app ends, so this has to be read after run() has returned.
    EXPECT_EQ(savedRegistry().number(kTlmKey, L"IsPinned"), 0u);

    // The second start reads what the first one saved: the pin is up and the value box has its 5
    // again, while the calculator begins anew at 0.
    run([](MemoryPlatform&, Dialog& dialog) {
        EXPECT_FALSE(screenOf(dialog).state().pinned());
        press(dialog, "Pin");
        EXPECT_EQ(dialog.find(res::kKeyPin)->bitmap, res::kBmpPinnedUp);
        // The pin alone does not rewrite the display or the value box.
        EXPECT_EQ(dialog.text(res::kDisplay), L"0");
        EXPECT_EQ(dialog.text(res::kValueBox), L"5");
    });
    EXPECT_EQ(savedRegistry().number(kTlmKey, L"IsPinned"), 1u);
}

TEST_F(AppTest, GroupingCommasReachTheDisplayAndThePinnedValueBox) {
    setNumber(L"UseCommas", 1);
    run([](MemoryPlatform&, Dialog& dialog) {
        convertLength(dialog, L"Meters", L"Kilometers", L"0");
        // Labels are separated by spaces, so these are seven key presses. The pin is down by
        // default, which is why the value box follows without a further key.
        press(dialog, "1 2 3 4 5 6 7");
        EXPECT_EQ(dialog.text(res::kDisplay), L"1,234,567");
        EXPECT_EQ(dialog.text(res::kValueBox), L"1,234,567");
    });
}

TEST_F(AppTest, DisplayToInputPutsTheShownTextIntoTheValueBoxAndFreezesIt) {
    // With the pin up, only ToInput can bring the display's text into the value box.
    setNumber(L"IsPinned", 0);
    run([](MemoryPlatform&, Dialog& dialog) {
        convertLength(dialog, L"Miles", L"Kilometers", L"0");
        press(dialog, "1 2 . 5");
        dialog.setFocus(res::kValueBox);
        press(dialog, "ToInput");
        EXPECT_EQ(dialog.text(res::kValueBox), L"12.5");
        // 12.5 miles * 1.609344 = 20.1168, shown with five decimals.
        EXPECT_EQ(dialog.text(res::kResult), L"20.11680");
        EXPECT_EQ(dialog.text(res::kDisplay), L"12.5");
        // The shown value became a result: a digit starts a new number, an operator uses it.
        press(dialog, "3");
        EXPECT_EQ(dialog.text(res::kDisplay), L"3");
        // ToInput ends the entry of 4, and + takes that 4 as its first operand: 4 + 1 = 5. The
        // value box was filled before the sum and stays at 4.
        press(dialog, "C 4 ToInput + 1 =");
        EXPECT_EQ(dialog.text(res::kDisplay), L"5");
        EXPECT_EQ(dialog.text(res::kValueBox), L"4");
    });
}

TEST_F(AppTest, OutputToCalculatorTakesTheResultRoundedToThePrecision) {
    setNumber(L"IsPinned", 0);
    setNumber(L"UseCommas", 1);
    run([](MemoryPlatform&, Dialog& dialog) {
        convertLength(dialog, L"Meters", L"Centimeters", L"0.025");
        ASSERT_EQ(dialog.text(res::kResult), L"2.50000");
        press(dialog, "ToCalc");
        // The five decimals are kept as if they had been typed, so the next digit is added behind
        // them. This differs from ToInput, after which a digit starts a new number.
        EXPECT_EQ(dialog.text(res::kDisplay), L"2.50000");
        press(dialog, "3");  // the sixth decimal
        EXPECT_EQ(dialog.text(res::kDisplay), L"2.500003");

        ASSERT_TRUE(dialog.userType(res::kValueBox, L"0.03"));
        ASSERT_EQ(dialog.text(res::kResult), L"3.00000");
        press(dialog, "ToCalc");
        // A whole result loses its decimals on the way: 3.00000 arrives as 3, where 2.50000 kept
        // its zeros.
        EXPECT_EQ(dialog.text(res::kDisplay), L"3");

        // Grouping commas are taken out before the number is read.
        ASSERT_TRUE(dialog.userType(res::kValueBox, L"12345.678"));
        // 12345.678 meters are 1,234,567.8 centimeters. The result box shows three decimals for a
        // number this long, but the calculator gets the five of the precision.
        ASSERT_EQ(dialog.text(res::kResult), L"1,234,567.800");
        press(dialog, "ToCalc");
        EXPECT_EQ(dialog.text(res::kDisplay), L"1,234,567.80000");
    });
}

TEST_F(AppTest, OutputToCalculatorTakesTheVatLineForCurrency) {
    writeCurrencyFile();
    writeData("vat.txt", "Standard=20\r\n");
    setNumber(L"IsPinned", 0);
    run([](MemoryPlatform&, Dialog& dialog) {
        chooseCategory(dialog, kCurrencyTab);
        ASSERT_TRUE(dialog.userSelect(res::kSourcePicker, 1));  // Euro
        ASSERT_TRUE(dialog.userSelect(res::kTargetPicker, 0));  // US Dollars
        ASSERT_TRUE(dialog.userSelect(res::kVatPicker, 1));
        ASSERT_TRUE(dialog.userType(res::kValueBox, L"40"));
        // 40 Euro at 1.25 give 50 US Dollars, and the 20 percent of Standard make 60 on the VAT
        // line. The two lines must differ here, or the display could not tell which of them ToCalc
        // took.
        ASSERT_EQ(dialog.text(res::kResult), L"50.00000");
        ASSERT_EQ(dialog.text(res::kVatResult), L"60.00000");
        press(dialog, "ToCalc");
        EXPECT_EQ(dialog.text(res::kDisplay), L"60");
    });
}

TEST_F(AppTest, RandomKeysNeverBreakTheScreen) {
    run([](MemoryPlatform&, Dialog& dialog) {
        static const char* const kLabels[] = {
            "0", "1",  "2",  "3",  "4",  "5",  "6",    "7",       "8",      "9",
            ".", "+",  "-",  "×",  "÷",  "=",  "+/-",  "%",       "1/x",    "Sqrt",
            "C", "CE", "MC", "MR", "M+", "M-", "Back", "ToInput", "ToCalc", "Pin"};
        // The fixed seed gives the same keys on each run of a build, so a failure at step i can be
        // repeated.
        std::mt19937 random(12345);
        // Both bounds are included, hence the - 1: the 30 labels have the positions 0 to 29.
        std::uniform_int_distribution<std::size_t> pick(0, std::size(kLabels) - 1);
        for (int i = 0; i < 5000; ++i) {
            // One screen takes the whole sequence, so each key meets the state the earlier ones
            // left: open operations, errors, memory, and a pin that goes up and down.
            press(dialog, kLabels[pick(random)]);
            const std::wstring shown = dialog.text(res::kDisplay);
            ASSERT_FALSE(shown.empty());
            // ERROR, or a number that fits the display before its grouping commas: 13 characters
            // in fixed notation, 14 for a negative number in exponent notation.
            if (shown != L"ERROR") {
                std::wstring plain = shown;
                std::erase(plain, L',');
                // The looser of the two limits serves for both forms. Without its commas
                // 1,234,567.80000 has 13 characters; with them it has 15 and would fail.
                ASSERT_LE(plain.size(), 14u) << i;
            }
        }
    });
}

}  // namespace
}  // namespace tallimer::app::testing
