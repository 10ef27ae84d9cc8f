/*
 * Shows the number of days between two date pickers. onInit sets both pickers to one moment, and
 * onNotify then recomputes the count from both pickers whenever either one reports a change or a
 * closed calendar. No date is kept here between calls; the pickers hold the state.
 */
#include "app/tools/dates_dialog.h"

#include <string>

#include "resources/dialogs.h"
#include "resources/ids.h"
#include "tools/day_count.h"

namespace tallimer::app {
namespace {

namespace res = resources;

// A picker's date and time on the day scale. One that cannot be converted counts as day 0,
// 30 December 1899, as it did on the device.
tools::CalendarMoment momentOf(const platform::DateTime& date) {
    if (!platform::isPickerDate(date)) {
        return tools::CalendarMoment{1899, 12, 30};
    }
    return tools::CalendarMoment{date.year, date.month,  date.day,
                                 date.hour, date.minute, date.second};
}

}  // namespace

DatesDialog::DatesDialog(platform::Platform& platform)
    : ToolDialog(platform, res::datesDialog(), res::kStartDate, {}) {}

void DatesDialog::onInit(platform::Dialog& dialog) {
    setUpDialog(dialog, {res::kDatesTitle, res::kDayCount});
    const platform::DateTime now = platform_.localNow();
    // Both pickers get the same reading of the clock, so the count can be written as 0 without
    // being calculated.
    dialog.setDate(res::kStartDate, now);
    dialog.setDate(res::kEndDate, now);
    dialog.setText(res::kDayCount, L"0");
}

void DatesDialog::onCommand(platform::Dialog& dialog, int id, int code) {
    endOnDone(dialog, id, code);
}

void DatesDialog::onNotify(platform::Dialog& dialog, int id, platform::Notification what) {
    const bool picker = id == res::kStartDate || id == res::kEndDate;
    if (picker && (what == platform::Notification::DateChange ||
                   what == platform::Notification::DateCloseUp)) {
        showDayCount(dialog);
    }
}

// The start goes first and the end second, which sets the direction of the count. If neither date
// can be converted, both become the same day 0 and the difference is 0.
void DatesDialog::showDayCount(platform::Dialog& dialog) {
    const std::int64_t days = tools::daysBetween(momentOf(dialog.date(res::kStartDate)),
                                                 momentOf(dialog.date(res::kEndDate)));
    dialog.setText(res::kDayCount, std::to_wstring(days));
}

}  // namespace tallimer::app
