/*
 * Decides whether a date and time exist in the Gregorian calendar within the pickers' years.
 */
#include "platform/control.h"

namespace tallimer::platform {

bool isPickerDate(const DateTime& date) {
    static constexpr int kDaysInMonth[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (date.year < kFirstPickerYear || date.year > kLastPickerYear || date.month < 1 ||
        date.month > 12) {
        return false;
    }
    const bool leap = (date.year % 4 == 0 && date.year % 100 != 0) || date.year % 400 == 0;
    // The month was checked above, so the index stays inside the table. February has 28 days in
    // 1900, 29 in 2000.
    const int days = kDaysInMonth[date.month - 1] + (date.month == 2 && leap ? 1 : 0);
    return date.day >= 1 && date.day <= days && date.hour >= 0 && date.hour < 24 &&
           date.minute >= 0 && date.minute < 60 && date.second >= 0 && date.second < 60;
}

}  // namespace tallimer::platform
