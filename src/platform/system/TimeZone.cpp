/*
 * Reads the local zone from the C library, whose `timezone` counts seconds west of UTC, hence the
 * minus.
 */
#include "platform/system/TimeZone.h"

#include <ctime>

namespace Halvesk {

TimeZone TimeZone::Local() {
    constexpr long secondsPerHour = 3600;
    tzset();
    return {tzname[0], static_cast<int>(-timezone / secondsPerHour)};
}

} // namespace Halvesk
