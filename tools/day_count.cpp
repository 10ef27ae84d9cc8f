#include "tools/day_count.h"

namespace tallimer::tools {
namespace {

constexpr std::int64_t kSecondsPerDay = 86400;

// Days from 1 March of year 0 to the date: counting from March puts the leap day last.
std::int64_t daysFromMarchZero(std::int64_t year, int month, int day) {
    if (month <= 2) {
        year -= 1;
    }
    const std::int64_t era = (year >= 0 ? year : year - 399) / 400;
    const std::int64_t yearOfEra = year - era * 400;
    const int shiftedMonth = month > 2 ? month - 3 : month + 9;  // March is 0
    const std::int64_t dayOfYear = (153 * shiftedMonth + 2) / 5 + day - 1;
    const std::int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    return era * 146097 + dayOfEra;
}

}  // namespace

bool isLeapYear(int year) {
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int daysInMonth(int year, int month) {
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month < 1 || month > 12) {
        return 0;
    }
    return kDays[month - 1] + (month == 2 && isLeapYear(year) ? 1 : 0);
}

std::int64_t daysSinceEpoch(int year, int month, int day) {
    static const std::int64_t kEpoch = daysFromMarchZero(1899, 12, 30);
    return daysFromMarchZero(year, month, day) - kEpoch;
}

std::int64_t secondsSinceEpoch(const CalendarMoment& moment) {
    return daysSinceEpoch(moment.year, moment.month, moment.day) * kSecondsPerDay +
           static_cast<std::int64_t>(moment.hour) * 3600 + moment.minute * 60 + moment.second;
}

std::int64_t daysBetween(const CalendarMoment& start, const CalendarMoment& end) {
    // In whole seconds the half second never reaches the next day, so cutting the exact
    // difference toward zero is the same count.
    return (secondsSinceEpoch(end) - secondsSinceEpoch(start)) / kSecondsPerDay;
}

}  // namespace tallimer::tools
