/*
 * Tests the Roman numeral dialog, the tip calculator and the decimal-to-fraction message, along
 * with the field each tool focuses on opening. The dialogs are reached through the converter with
 * runSteps, whose lambdas run in turn on whichever dialog is on top; the fraction test stays in
 * the converter and uses run. Within a step one dialog serves many inputs, so later checks build
 * on what earlier ones typed. The remembered tip lives in the registry: it is set before a run and
 * read back after it, when the dialogs are done.
 */
#include <gtest/gtest.h>

#include <string>

#include "resources/ids.h"
#include "tests/app/app_fixture.h"
#include "tests/app/converter/keypad_keys.h"

namespace tallimer::app::testing {
namespace {

namespace res = resources;
using platform::Dialog;
using platform::MemoryPlatform;
using platform::MessageIcon;

// Text colour expected for the Roman result and for the two total labels of the tip calculator.
constexpr platform::Colour kBlue{0, 0, 255};

// --- Roman numerals ---

TEST_F(AppTest, RomanNumeralsConvertBothWaysInTheBlueLine) {
    writeCurrencyFile();  // no start-up message about missing rates
    // The text typed, the button clicked and the line that must then appear, whether that is a
    // result or a complaint.
    struct Case {
        const wchar_t* input;
        int button;
        const wchar_t* shown;
    };
    // 3999 is the largest number accepted, so it is converted in both directions and 4000 is
    // refused. Lower-case numerals are read, but a space inside one makes it invalid. Letters
    // given to the Arabic-to-Roman button get the same answer as a negative number.
    const Case cases[] = {
        {L"", res::kRomanToArabic, L"Please enter a number"},
        {L"", res::kArabicToRoman, L"Please enter a number"},
        {L"MMMCMXCIX", res::kRomanToArabic, L"3999"},
        {L"mmxxiv", res::kRomanToArabic, L"2024"},
        {L"X V", res::kRomanToArabic, L"Please enter a valid roman numeral"},
        {L"3999", res::kArabicToRoman, L"MMMCMXCIX"},
        {L"40", res::kArabicToRoman, L"XL"},
        {L"-5", res::kArabicToRoman, L"Please enter a positive integer"},
        {L"XIV", res::kArabicToRoman, L"Please enter a positive integer"},
        {L"4000", res::kArabicToRoman, L"Please enter a number below 4000"},
    };
    for (const int command : {res::kRomanButton, res::kRomanImage, res::kCmdRoman}) {
        runSteps({
            [&](MemoryPlatform&, Dialog& converter) { converter.userCommand(command); },
            [&](MemoryPlatform& p, Dialog& roman) {
                ASSERT_EQ(roman.templateId(), res::kDlgRoman) << command;
                EXPECT_EQ(roman.caption(), L"Roman Numerals");
                // The input panel comes up with the dialog, and the last step checks that it is
                // gone again after closing.
                EXPECT_TRUE(p.inputPanelShown());
                EXPECT_EQ(roman.handler()->controlColours(roman, res::kRomanResult)->text, kBlue);
                // All cases run in the same open dialog, so every click has to replace the line
                // left by the case before.
                for (const Case& c : cases) {
                    ASSERT_TRUE(roman.userType(res::kRomanInput, c.input));
                    ASSERT_TRUE(roman.userClick(c.button));
                    EXPECT_EQ(roman.text(res::kRomanResult), c.shown) << c.input;
                }
                // Complaints about the input belong in the result line, so even the refused cases
                // must not raise a message box.
                EXPECT_TRUE(p.messages().empty());
                roman.userCommand(res::kCmdOk);
            },
            [&](MemoryPlatform& p, Dialog& converter) {
                EXPECT_EQ(converter.templateId(), res::kDlgConverter);
                EXPECT_FALSE(p.inputPanelShown());
                EXPECT_EQ(converter.focus(), res::kDisplay);
            },
        });
    }
}

TEST_F(AppTest, EnterInTheRomanBoxConvertsTheWayTheTextReads) {
    writeCurrencyFile();
    runSteps({
        [](MemoryPlatform&, Dialog& converter) { converter.userCommand(res::kCmdRoman); },
        [](MemoryPlatform&, Dialog& roman) {
            ASSERT_EQ(roman.focus(), res::kRomanInput);
            // Presses Enter with the given control focused and returns whether the dialog used the
            // key itself.
            const auto enter = [&](int focus) {
                return roman.userKey({platform::NamedKey::Enter, 0, false, focus});
            };
            // No button is clicked in this test: digits are turned into a numeral and letters into
            // a number, judged by the text alone.
            ASSERT_TRUE(roman.userType(res::kRomanInput, L"1999"));
            EXPECT_TRUE(enter(res::kRomanInput));
            EXPECT_EQ(roman.text(res::kRomanResult), L"MCMXCIX");
            ASSERT_TRUE(roman.userType(res::kRomanInput, L"mcmxcix"));
            EXPECT_TRUE(enter(res::kRomanInput));
            EXPECT_EQ(roman.text(res::kRomanResult), L"1999");
            // Enter in the input box must convert and not act as Done, so the dialog has to be
            // still open.
            EXPECT_FALSE(roman.ended());
            // Elsewhere Enter keeps its meaning: a focused button, else Done.
            EXPECT_FALSE(enter(res::kArabicToRoman));
            roman.userCommand(res::kCmdOk);
        },
        [](MemoryPlatform&, Dialog& converter) {
            EXPECT_EQ(converter.templateId(), res::kDlgConverter);
        },
    });
}

TEST_F(AppTest, EveryToolOpensWithTheFocusInItsFirstField) {
    writeCurrencyFile();
    // Pairs each tool's menu command with the control that should have the focus as soon as the
    // dialog appears.
    const struct {
        int command;
        int field;
    } tools[] = {
        {res::kCmdDates, res::kStartDate},
        {res::kCmdClothing, res::kGarmentKind},
        {res::kCmdTips, res::kSubTotal},
        {res::kCmdRoman, res::kRomanInput},
        {res::kCmdAreaCodes, res::kAreaCodePicker},
    };
    for (const auto& tool : tools) {
        runSteps({
            [&](MemoryPlatform&, Dialog& converter) { converter.userCommand(tool.command); },
            [&](MemoryPlatform&, Dialog& open) {
                // The focus is read before anything is typed or selected, since any such action
                // could move it.
                EXPECT_EQ(open.focus(), tool.field) << tool.command;
                open.userCommand(res::kCmdOk);
            },
        });
    }
}

// --- Tip calculator ---

TEST_F(AppTest, TipCalculatorStartsFreshWithTheRememberedTip) {
    writeCurrencyFile();  // no start-up message about missing rates
    // The text stored as the remembered tip, and what the percent box should show for it.
    struct Case {
        const wchar_t* remembered;
        const wchar_t* tipBox;
    };
    // Empty, zero, negative and non-numeric values all fall back to 15. A usable value is kept,
    // but its form differs by place: the box drops the trailing zero and shows 17.5, while the
    // registry gets 17.50.
    for (const Case& c : {Case{L"", L"15"}, Case{L"0", L"15"}, Case{L"-3", L"15"},
                          Case{L"tip", L"15"}, Case{L"17.50", L"17.5"}}) {
        // Must come before runSteps, because the dialog reads the stored tip when it opens.
        setText(L"LastTipPercent", c.remembered);
        runSteps({
            [](MemoryPlatform&, Dialog& converter) { converter.userCommand(res::kTipsButton); },
            [&](MemoryPlatform& p, Dialog& tips) {
                ASSERT_EQ(tips.templateId(), res::kDlgTips);
                // Only the tip is remembered. The subtotal, the number of people and the rounding
                // box start from the same values each time.
                EXPECT_EQ(tips.text(res::kSubTotal), L"0");
                EXPECT_EQ(tips.text(res::kTipPercent), c.tipBox) << c.remembered;
                EXPECT_EQ(tips.text(res::kPeople), L"1");
                EXPECT_TRUE(tips.isChecked(res::kRoundTotals));
                // The tip amount is shown in brackets, unlike the two totals.
                EXPECT_EQ(tips.text(res::kTipAmount), L"(0.00)");
                EXPECT_EQ(tips.text(res::kTotalBill), L"0.00");
                EXPECT_EQ(tips.text(res::kPerPerson), L"0.00");
                EXPECT_TRUE(p.inputPanelShown());
                for (const int label : {res::kTotalBillLabel, res::kPerPersonLabel}) {
                    EXPECT_EQ(tips.handler()->controlColours(tips, label)->text, kBlue);
                }
                tips.userCommand(res::kCmdOk);
            },
            [](MemoryPlatform& p, Dialog& converter) {
                EXPECT_FALSE(p.inputPanelShown());
                EXPECT_EQ(converter.focus(), res::kDisplay);
            },
        });
        // Opening alone remembers the tip with two decimals.
        EXPECT_EQ(savedRegistry().text(kTlmKey, L"LastTipPercent"),
                  std::wstring(c.tipBox) == L"15" ? L"15.00" : L"17.50");
    }
}

TEST_F(AppTest, TipCalculatorWorksOutTipTotalAndShares) {
    runSteps({
        [](MemoryPlatform&, Dialog& converter) { converter.userCommand(res::kCmdTips); },
        [](MemoryPlatform&, Dialog& tips) {
            // With the starting tip of 15 percent, 100 gives a tip of 15 and a total of 115, and
            // 115 / 4 = 28.75. The results are read straight after typing, with no button to
            // press.
            ASSERT_TRUE(tips.userType(res::kSubTotal, L"100"));
            ASSERT_TRUE(tips.userType(res::kPeople, L"4"));
            EXPECT_EQ(tips.text(res::kTipAmount), L"(15.00)");
            EXPECT_EQ(tips.text(res::kTotalBill), L"115.00");
            EXPECT_EQ(tips.text(res::kPerPerson), L"28.75");

            // Half of 2.01 is 1.005, so the exact total is 3.015, which lies between two cents and
            // makes the rounding box matter.
            ASSERT_TRUE(tips.userType(res::kSubTotal, L"2.01"));
            ASSERT_TRUE(tips.userType(res::kTipPercent, L"50"));
            ASSERT_TRUE(tips.userType(res::kPeople, L"1"));
            EXPECT_EQ(tips.text(res::kTipAmount), L"(1.00)");
            // With rounding on, 3.015 goes up to 3.02, while the tip line above still reads 1.00.
            EXPECT_EQ(tips.text(res::kTotalBill), L"3.02");
            // Clicking the box recalculates without further typing, and 3.015 is now cut to 3.01.
            ASSERT_TRUE(tips.userClick(res::kRoundTotals));  // off: at once
            EXPECT_EQ(tips.text(res::kTotalBill), L"3.01");
            EXPECT_EQ(tips.text(res::kPerPerson), L"3.01");

            // A head count that is not a number gives a share of 0.00 and no division by it.
            ASSERT_TRUE(tips.userType(res::kPeople, L"nobody"));
            EXPECT_EQ(tips.text(res::kPerPerson), L"0.00");
            // This count does not fit in 32 bits. Dividing 1e12 by it gives just over 10, so 10.00
            // shows that the count is neither wrapped nor limited to the spinner's maximum.
            ASSERT_TRUE(tips.userType(res::kPeople, L"99999999999"));
            ASSERT_TRUE(tips.userType(res::kSubTotal, L"1e12"));
            ASSERT_TRUE(tips.userType(res::kTipPercent, L"0"));
            EXPECT_EQ(tips.text(res::kPerPerson), L"10.00");
            // A total too long to show is replaced by words.
            ASSERT_TRUE(tips.userType(res::kSubTotal, L"1e300"));
            EXPECT_EQ(tips.text(res::kTotalBill), L"Too large");
            // An empty subtotal counts as zero, and the words from the previous check give way to
            // a number again.
            ASSERT_TRUE(tips.userType(res::kSubTotal, L""));
            EXPECT_EQ(tips.text(res::kTotalBill), L"0.00");
        },
    });
    // The tip typed last was 0, and it is saved like any other value. On opening, though, a stored
    // 0 gives way to 15, as the test before this one shows.
    EXPECT_EQ(savedRegistry().text(kTlmKey, L"LastTipPercent"), L"0.00");
}

TEST_F(AppTest, TipSpinnersStepTheirBoxesWithinTheirLimits) {
    runSteps({
        [](MemoryPlatform&, Dialog& converter) { converter.userCommand(res::kCmdTips); },
        [](MemoryPlatform&, Dialog& tips) {
            ASSERT_TRUE(tips.userType(res::kSubTotal, L"100"));
            // One person is the lower limit, so a step down from 1 changes nothing.
            ASSERT_TRUE(tips.userSpin(res::kPeopleSpin, -1));
            EXPECT_EQ(tips.text(res::kPeople), L"1");
            ASSERT_TRUE(tips.userSpin(res::kPeopleSpin, +1));
            EXPECT_EQ(tips.text(res::kPeople), L"2");
            // The spinners' own positions never move: each press is one step.
            EXPECT_EQ(tips.spinPosition(res::kPeopleSpin), 0);
            // 115.00 shared by two, recalculated by the spinner press alone.
            EXPECT_EQ(tips.text(res::kPerPerson), L"57.50");
            // Writing the members back into the boxes keeps what the others held.
            EXPECT_EQ(tips.text(res::kSubTotal), L"100");

            // One press changes the tip by half a percent.
            ASSERT_TRUE(tips.userSpin(res::kTipPercentSpin, +1));
            EXPECT_EQ(tips.text(res::kTipPercent), L"15.5");
            EXPECT_EQ(tips.text(res::kTipAmount), L"(15.50)");
            // From a value between two halves, a step down lands on the half below: 15.25 goes to
            // 15 and not to 14.75. The next press is a full half again, down to 14.5.
            ASSERT_TRUE(tips.userType(res::kTipPercent, L"15.25"));
            ASSERT_TRUE(tips.userSpin(res::kTipPercentSpin, -1));
            EXPECT_EQ(tips.text(res::kTipPercent), L"15");
            ASSERT_TRUE(tips.userSpin(res::kTipPercentSpin, -1));
            EXPECT_EQ(tips.text(res::kTipPercent), L"14.5");

            ASSERT_TRUE(tips.userType(res::kTipPercent, L"150"));  // typed: used as it is
            // A step up neither raises 150 nor pulls it back to a limit, while a step down works
            // from the typed value and gives 149.5.
            ASSERT_TRUE(tips.userSpin(res::kTipPercentSpin, +1));
            EXPECT_EQ(tips.text(res::kTipPercent), L"150");
            ASSERT_TRUE(tips.userSpin(res::kTipPercentSpin, -1));
            EXPECT_EQ(tips.text(res::kTipPercent), L"149.5");
            ASSERT_TRUE(tips.userType(res::kTipPercent, L"0"));
            // Zero is the lowest tip the spinner reaches; it never goes negative.
            ASSERT_TRUE(tips.userSpin(res::kTipPercentSpin, -1));
            EXPECT_EQ(tips.text(res::kTipPercent), L"0");

            // The spinner stops at 32767 people. The limit applies to its steps, as a larger count
            // can still be typed.
            ASSERT_TRUE(tips.userType(res::kPeople, L"32767"));
            ASSERT_TRUE(tips.userSpin(res::kPeopleSpin, +1));
            EXPECT_EQ(tips.text(res::kPeople), L"32767");
            // Typed after all the spinner steps so that the saved value has one known source. This
            // step sends no Done, yet the registry must hold 17.50 afterwards.
            ASSERT_TRUE(tips.userType(res::kTipPercent, L"17.5"));
        },
    });
    EXPECT_EQ(savedRegistry().text(kTlmKey, L"LastTipPercent"), L"17.50");
}

// --- Decimal to fraction ---

TEST_F(AppTest, DecimalToFractionShowsTheCalculatorsValue) {
    writeCurrencyFile();  // no start-up message about missing rates
    run([](MemoryPlatform& p, Dialog& dialog) {
        // Calculator keys separated by spaces, and the message expected for the value they leave
        // in the display.
        struct Case {
            const char* keys;
            const wchar_t* text;
        };
        // Every sequence starts with C, so no value carries over from the case before. Fractions
        // come out in lowest terms with the whole part split off: 12.345 is 12 345/1000, which
        // reduces to 12 69/200. A negative value carries one sign in front, and 1 ÷ 3 is
        // recognised as 1/3 although its decimals never end.
        const Case cases[] = {
            {"C 0 . 7 5", L"Fraction is 3/4"},      {"C 1 2 . 3 4 5", L"Fraction is 12 69/200"},
            {"C 1 . 5 +/-", L"Fraction is -1 1/2"}, {"C 3", L"No decimal to convert."},
            {"C 1 ÷ 3 =", L"Fraction is 1/3"},
        };
        for (const Case& c : cases) {
            press(dialog, c.keys);
            dialog.userCommand(res::kCmdDecimalToFraction);
            const std::vector<platform::MessageRecord> shown = p.takeNewMessages();
            // Exactly one message per command, a whole number included. The ASSERT also guards the
            // reads of shown[0] below.
            ASSERT_EQ(shown.size(), 1u) << c.keys;
            EXPECT_EQ(shown[0].text, c.text) << c.keys;
            EXPECT_EQ(shown[0].caption, L"Decimal to Fraction");
            EXPECT_EQ(shown[0].icon, MessageIcon::Information);
        }
    });
}

}  // namespace
}  // namespace tallimer::app::testing
