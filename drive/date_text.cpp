/*
 * Converts between a calendar day and its fixed ten-character text. Parsing settles the layout
 * first, then the digits, then the ranges, so the fixed offsets and the month table are only
 * indexed with values already checked.
 */
#include "drive/date_text.h"

#include <cstddef>
#include <cwchar>
#include <iterator>

namespace tallimer::drive {
namespace {

bool isLeapYear(int year) {
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

}  // namespace

std::optional<platform::DateTime> parseDate(std::wstring_view text) {
    if (text.size() != 10 || text[4] != L'-' || text[7] != L'-') {
        return std::nullopt;
    }
    int parts[3] = {0, 0, 0};
    const std::size_t starts[3] = {0, 5, 8};
    const std::size_t lengths[3] = {4, 2, 2};
    for (int p = 0; p < 3; ++p) {
        for (std::size_t i = 0; i < lengths[p]; ++i) {
            const wchar_t c = text[starts[p] + i];
            if (c < L'0' || c > L'9') {
                return std::nullopt;
            }
            parts[p] = parts[p] * 10 + (c - L'0');
        }
    }
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const int year = parts[0];
    const int month = parts[1];
    const int day = parts[2];
    // The month has to be in range before kDays[month - 1] is read below.
    if (year < 1 || month < 1 || month > 12 || day < 1) {
        return std::nullopt;
    }
    // 2024-02-29 passes, as 28 + 1 = 29; 1900-02-29 fails, as 1900 divides by 100 but not by 400.
    const int days = kDays[month - 1] + (month == 2 && isLeapYear(year) ? 1 : 0);
    if (day > days) {
        return std::nullopt;
    }
    // The time is midnight; setDate takes over only the day fields.
    return platform::DateTime{year, month, day, 0, 0, 0};
}

std::wstring dateText(const platform::DateTime& date) {
    wchar_t text[16];
    std::swprintf(text, std::size(text), L"%04d-%02d-%02d", date.year, date.month, date.day);
    return text;
}

}  // namespace tallimer::drive
