#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/control.h"

namespace tallimer::drive {

// YYYY-MM-DD naming a real day of that month (leap years counted); nothing otherwise.
std::optional<platform::DateTime> parseDate(std::wstring_view text);

// The day of `date` as YYYY-MM-DD, the form parseDate takes.
std::wstring dateText(const platform::DateTime& date);

}  // namespace tallimer::drive
