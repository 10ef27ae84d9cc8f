/*
 * Reads the system clock and splits it into local calendar fields; a failed conversion gives a
 * default DateTime.
 */
#include "platform/local_time.h"

#include <ctime>

namespace tallimer::platform {

DateTime systemLocalNow() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    if (localtime_r(&now, &local) == nullptr) {
        return DateTime{};
    }
    // tm counts years from 1900 and months from 0.
    return DateTime{local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,
                    local.tm_hour,        local.tm_min,     local.tm_sec};
}

}  // namespace tallimer::platform
