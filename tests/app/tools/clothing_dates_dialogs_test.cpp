/*
 * Checks the clothing size and days-between-dates dialogs by opening them from the converter and
 * acting on their controls as a user would. Every test passes runSteps a list of lambdas, each of
 * which gets the dialog on top at that point, so the order of the lambdas is the order of the
 * dialogs. Clothing tests rest on one rule: the four size lists are matched by row, not by text.
 * Date tests fix the clock first, so that the pickers' starting values are known.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "resources/ids.h"
#include "tests/app/app_fixture.h"

namespace tallimer::app::testing {
namespace {

namespace res = resources;
using platform::DateTime;
using platform::Dialog;
using platform::MemoryPlatform;

// --- Clothing sizes ---

TEST_F(AppTest, ClothingOpensFromEachOfItsCommandsAtMensShirts) {
    writeCurrencyFile();  // no start-up message about missing rates
    // The button, the image and the menu command must all lead to the same dialog in the same
    // state, so the whole script is repeated for each.
    for (const int command : {res::kClothingButton, res::kClothingImage, res::kCmdClothing}) {
        runSteps({
            [&](MemoryPlatform&, Dialog& converter) { converter.userCommand(command); },
            [&](MemoryPlatform& p, Dialog& clothing) {
                ASSERT_EQ(clothing.templateId(), res::kDlgClothing) << command;
                EXPECT_EQ(clothing.caption(), L"Clothing Conversion");
                EXPECT_TRUE(p.isFullScreen(clothing));
                ASSERT_NE(clothing.menuBar(), nullptr);
                EXPECT_EQ(clothing.menuBar()->resourceId(), res::kMenuBarDone);
                EXPECT_EQ(clothing.find(res::kClothingTitle)->font.weight, 700);
                // Only the number of kinds is checked, while the sizes of the first kind are
                // compared in full below.
                EXPECT_EQ(itemsOf(clothing, res::kGarmentKind).size(), 5u);
                EXPECT_EQ(clothing.selection(res::kGarmentKind), 0);
                EXPECT_EQ(itemsOf(clothing, res::kSizeUs),
                          (std::vector<std::wstring>{L"14", L"14-1/2", L"15", L"15-1/2", L"16",
                                                     L"16-1/2", L"17", L"17-1/2"}));
                for (const int list :
                     {res::kSizeUs, res::kSizeEurope, res::kSizeUk, res::kSizeJapan}) {
                    // All four lists start on the first row, so the sizes shown together belong
                    // together from the start.
                    EXPECT_EQ(clothing.selection(list), 0) << list;
                }
                clothing.userCommand(res::kCmdOk);  // Done
            },
            [&](MemoryPlatform& p, Dialog& top) {
                EXPECT_EQ(top.templateId(), res::kDlgConverter);
                EXPECT_EQ(p.dialogs().size(), 1u);
            },
        });
    }
}

TEST_F(AppTest, ClothingSizesFollowEachOtherByRow) {
    runSteps({
        [](MemoryPlatform&, Dialog& converter) { converter.userCommand(res::kCmdClothing); },
        [](MemoryPlatform&, Dialog& clothing) {
            ASSERT_TRUE(clothing.userSelect(res::kGarmentKind, 1));  // sweaters, coats, suits
            // Index 5 in one list selects index 5 in the other three, which is where 44, 54 and 44
            // come from.
            ASSERT_TRUE(clothing.userSelect(res::kSizeJapan, 5));    // "LL"
            EXPECT_EQ(clothing.text(res::kSizeUs), L"44");
            EXPECT_EQ(clothing.text(res::kSizeEurope), L"54");
            EXPECT_EQ(clothing.text(res::kSizeUk), L"44");
            // The second "N/A" is row 5, not the row of the first one.
            ASSERT_TRUE(clothing.userSelect(res::kSizeJapan, 4));
            // Rows count from zero in the calls, so index 4 is the fifth row. A search by text
            // would have stopped at the earlier "N/A" and shown that row's size instead of 42.
            EXPECT_EQ(clothing.text(res::kSizeUs), L"42");
            EXPECT_EQ(clothing.selection(res::kSizeEurope), 4);

            // Chooses the last of the eight rows just before the kind changes. Index 7 does not
            // exist in a list of six, so the selection has to be reset and cannot simply be
            // carried over.
            ASSERT_TRUE(clothing.userSelect(res::kSizeUk, 7));
            EXPECT_EQ(clothing.selection(res::kSizeJapan), 7);
            // Eight rows to six: every list refilled, first row chosen.
            ASSERT_TRUE(clothing.userSelect(res::kGarmentKind, 3));
            for (const int list : {res::kSizeUs, res::kSizeEurope, res::kSizeUk, res::kSizeJapan}) {
                EXPECT_EQ(clothing.itemCount(list), 6) << list;
                EXPECT_EQ(clothing.selection(list), 0) << list;
            }
            EXPECT_EQ(clothing.text(res::kSizeUk), L"6");
            // After the refill the lists must still move together, now with the new kind's sizes.
            ASSERT_TRUE(clothing.userSelect(res::kSizeEurope, 1));
            EXPECT_EQ(clothing.text(res::kSizeUs), L"6/7");
            EXPECT_EQ(clothing.text(res::kSizeUk), L"7/8");
            EXPECT_EQ(clothing.text(res::kSizeJapan), L"5");
        },
    });
}

// Dates and clothing give the focus back to the display only from their classic buttons, before
// they open; the other tools give it back from all their commands once they close.
TEST_F(AppTest, ToolsReturnTheFocusToTheDisplayAsTheirCommandsSay) {
    writeCurrencyFile();  // no start-up message about missing rates
    // One command, and whether the display should have the focus once the tool it opens has
    // closed.
    struct Case {
        int command;
        bool focusesDisplay;
    };
    const Case cases[] = {
        {res::kDatesButton, true},    {res::kDatesImage, false},    {res::kCmdDates, false},
        {res::kClothingButton, true}, {res::kClothingImage, false}, {res::kCmdClothing, false},
        {res::kTipsImage, true},      {res::kCmdRoman, true},       {res::kCmdAreaCodes, true},
    };
    for (const Case& each : cases) {
        runSteps({
            [&](MemoryPlatform&, Dialog& converter) {
                // Starts from the value box, so that a command which leaves the focus alone can be
                // told from one which moves it to the display.
                converter.setFocus(res::kValueBox);
                converter.userCommand(each.command);
            },
            [&](MemoryPlatform&, Dialog& tool) {
                // An EXPECT and not an ASSERT, so that Done is sent even after a failure and the
                // script can go on.
                EXPECT_NE(tool.templateId(), res::kDlgConverter) << each.command;
                tool.userCommand(res::kCmdOk);
            },
            [&](MemoryPlatform&, Dialog& converter) {
                EXPECT_EQ(converter.focus(), each.focusesDisplay ? res::kDisplay : res::kValueBox)
                    << each.command;
            },
        });
    }
}

// --- Days between dates ---

class DatesDialogTest : public AppTest {
  protected:
    // A fixed moment with a time of day other than midnight, so the checks also show that the time
    // part is kept.
    static constexpr DateTime kNow{2026, 12, 16, 14, 30, 15};

    // The clock is set in the constructor because the pickers take their first date from it when
    // the dialog opens.
    DatesDialogTest() { platform.setLocalNow(kNow); }

    // The same time of day as the pickers started with, on another day.
    static DateTime day(int year, int month, int dayOfMonth) {
        // Dates are compared as whole values, so the time must match what the pickers hold or
        // equal days would count as different.
        return DateTime{year, month, dayOfMonth, kNow.hour, kNow.minute, kNow.second};
    }
};

TEST_F(DatesDialogTest, OpensOnTodayInBothPickersWithNoDays) {
    writeCurrencyFile();  // no start-up message about missing rates
    for (const int command : {res::kDatesButton, res::kDatesImage, res::kCmdDates}) {
        runSteps({
            [&](MemoryPlatform&, Dialog& converter) { converter.userCommand(command); },
            [&](MemoryPlatform& p, Dialog& dates) {
                ASSERT_EQ(dates.templateId(), res::kDlgDates) << command;
                EXPECT_EQ(dates.caption(), L"Days Between Dates");
                // Both pickers hold the same moment down to the second, which gives the count of 0
                // below.
                EXPECT_EQ(dates.date(res::kStartDate), kNow);
                EXPECT_EQ(dates.date(res::kEndDate), kNow);
                EXPECT_EQ(dates.text(res::kDayCount), L"0");
                EXPECT_EQ(dates.find(res::kDayCount)->font.weight, 700);
                EXPECT_EQ(dates.find(res::kDatesTitle)->font.height, -13);
                EXPECT_TRUE(p.isFullScreen(dates));
                dates.userCommand(res::kCmdOk);
            },
            [&](MemoryPlatform&, Dialog& top) { EXPECT_EQ(top.templateId(), res::kDlgConverter); },
        });
    }
}

TEST_F(DatesDialogTest, CountsTheDaysAfterEveryChange) {
    // A start, an end and the text expected for end minus start, which is negative when the end
    // comes first.
    struct Case {
        DateTime start;
        DateTime end;
        const wchar_t* days;
    };
    // The count leaves out the start day. From 1 January to 1 March is 31 + 29 = 60 days in 2024
    // and 31 + 28 = 59 in 2023. The century cases rely on 1700 and 1900 not being leap years: 100
    // years of 365 days plus 24 leap days plus one day is 36525. Keep the 2030 case last, because
    // the checks after the loop count from its start date.
    const Case cases[] = {
        {day(2024, 1, 1), day(2024, 3, 1), L"60"},
        {day(2023, 1, 1), day(2023, 3, 1), L"59"},
        {day(2023, 2, 1), day(2023, 1, 1), L"-31"},
        {day(1899, 12, 31), day(2000, 1, 1), L"36525"},
        {day(1700, 2, 28), day(1700, 3, 1), L"1"},
        {day(1601, 1, 1), day(9999, 12, 31), L"3067670"},
        {day(2030, 6, 15), day(2030, 6, 15), L"0"},
    };
    runSteps({
        [](MemoryPlatform&, Dialog& converter) { converter.userCommand(res::kCmdDates); },
        [&](MemoryPlatform&, Dialog& dates) {
            for (const Case& c : cases) {
                // The start changes first, so it may lie after the old end for a moment; the count
                // is read only once both dates are set.
                ASSERT_TRUE(dates.userSetDate(res::kStartDate, c.start));
                ASSERT_TRUE(dates.userSetDate(res::kEndDate, c.end));
                EXPECT_EQ(dates.text(res::kDayCount), c.days) << c.start.year;
            }
            // A closed calendar shows the count as well.
            dates.setDate(res::kEndDate, day(2030, 6, 25));
            // The notification is sent by hand, as when the user closes the drop-down calendar.
            // The start is still 15 June 2030, so 25 June gives 10.
            dates.sendNotify(res::kEndDate, platform::Notification::DateCloseUp);
            EXPECT_EQ(dates.text(res::kDayCount), L"10");
            // The pickers hold no date outside 1601 to 9999, and no day that does not exist.
            EXPECT_FALSE(dates.userSetDate(res::kStartDate, day(1600, 12, 31)));
            EXPECT_FALSE(dates.userSetDate(res::kEndDate, day(10000, 1, 1)));
            EXPECT_FALSE(dates.userSetDate(res::kEndDate, day(2023, 2, 29)));
            // A refused date changes nothing: the count and the start date stay as they were
            // before the three attempts.
            EXPECT_EQ(dates.text(res::kDayCount), L"10");
            EXPECT_EQ(dates.date(res::kStartDate), day(2030, 6, 15));
        },
    });
}

}  // namespace
}  // namespace tallimer::app::testing
