#pragma once

#include <cstdint>

namespace tallimer::tools {

// A calendar date with a time of day, in the Gregorian calendar (carried back before its
// introduction, as the device's pickers do).
struct CalendarMoment {
    int year = 2000;
    int month = 1;  // 1..12
    int day = 1;    // 1..31
    int hour = 0;
    int minute = 0;
    int second = 0;
};

bool isLeapYear(int year);
int daysInMonth(int year, int month);  // 0 for a month outside 1..12

// Whole days from 30 December 1899 to the date (negative before it).
std::int64_t daysSinceEpoch(int year, int month, int day);
// Seconds from 30 December 1899, 00:00 to the moment: a continuous scale on both sides of it.
std::int64_t secondsSinceEpoch(const CalendarMoment& moment);

// The whole days from start to end, counted the way the day count is shown: the difference
// in days with half a second added away from zero, cut toward zero. So two moments with the
// same time of day are exactly their dates apart, and a part day never counts.
std::int64_t daysBetween(const CalendarMoment& start, const CalendarMoment& end);

}  // namespace tallimer::tools
