#include "tools/day_count.h"

#include <gtest/gtest.h>

#include <random>

namespace tallimer::tools {
namespace {

CalendarMoment date(int year, int month, int day) {
    return {year, month, day, 0, 0, 0};
}

// Walks whole years, then months, then days: slow but plainly right.
std::int64_t daysByWalking(int year, int month, int day) {
    std::int64_t days = 0;
    for (int y = 1899; y < year; ++y) {
        days += isLeapYear(y) ? 366 : 365;
    }
    for (int y = year; y < 1899; ++y) {
        days -= isLeapYear(y) ? 366 : 365;
    }
    for (int m = 1; m < month; ++m) {
        days += daysInMonth(year, m);
    }
    // 30 December 1899 is day 363 of 1899 counted from 0.
    return days + day - 1 - 363;
}

TEST(DayCount, DaysSinceTheEpochMatchTheDeviceScale) {
    EXPECT_EQ(daysSinceEpoch(1899, 12, 30), 0);
    EXPECT_EQ(daysSinceEpoch(1899, 12, 29), -1);
    EXPECT_EQ(daysSinceEpoch(1900, 1, 1), 2);
    EXPECT_EQ(daysSinceEpoch(1900, 3, 1), 61);  // 1900 is no leap year
    EXPECT_EQ(daysSinceEpoch(2000, 1, 1), 36526);
    EXPECT_EQ(daysSinceEpoch(1601, 1, 1), -109205);
    EXPECT_EQ(daysSinceEpoch(9999, 12, 31), 2958465);
}

TEST(DayCount, AgreesWithWalkingTheCalendarAcrossThePickersRange) {
    std::mt19937 random(20261216);
    std::uniform_int_distribution<int> years(1601, 9999);
    std::uniform_int_distribution<int> months(1, 12);
    for (int i = 0; i < 5000; ++i) {
        const int year = years(random);
        const int month = months(random);
        const int day = std::uniform_int_distribution<int>(1, daysInMonth(year, month))(random);
        ASSERT_EQ(daysSinceEpoch(year, month, day), daysByWalking(year, month, day))
            << year << "-" << month << "-" << day;
    }
}

TEST(DayCount, CountsWholeDaysFromStartToEnd) {
    struct Case {
        CalendarMoment start;
        CalendarMoment end;
        std::int64_t days;
    };
    const Case cases[] = {
        {date(2024, 5, 5), date(2024, 5, 5), 0},
        {date(2024, 1, 1), date(2024, 3, 1), 60},  // leap year
        {date(2023, 1, 1), date(2023, 3, 1), 59},
        {date(2000, 1, 1), date(2000, 3, 1), 60},  // every 400 years
        {date(2100, 1, 1), date(2100, 3, 1), 59},  // a century is not
        {date(2023, 2, 1), date(2023, 1, 1), -31},
        {date(1899, 12, 1), date(1900, 1, 31), 61},  // across the epoch
        {date(1601, 1, 1), date(9999, 12, 31), 3067670},
        {date(9999, 12, 31), date(1601, 1, 1), -3067670},
        // The same time of day in both: exactly the dates apart, either side of the epoch.
        {{1850, 6, 1, 6, 0, 0}, {1950, 6, 1, 6, 0, 0}, 36524},
        {{2020, 1, 1, 23, 59, 59}, {2020, 1, 2, 23, 59, 59}, 1},
        // A part day does not count, in either direction.
        {{2020, 1, 1, 12, 0, 0}, {2020, 1, 3, 11, 59, 59}, 1},
        {{2020, 1, 3, 11, 59, 59}, {2020, 1, 1, 12, 0, 0}, -1},
        {{1899, 12, 29, 18, 0, 0}, {1899, 12, 30, 6, 0, 0}, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(daysBetween(c.start, c.end), c.days)
            << c.start.year << "-" << c.start.month << "-" << c.start.day << " to " << c.end.year
            << "-" << c.end.month << "-" << c.end.day;
    }
}

}  // namespace
}  // namespace tallimer::tools
