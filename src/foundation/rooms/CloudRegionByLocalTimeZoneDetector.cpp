/*
 * Maps the whole-hour offset of the local time zone to a region: below 0 gives us, 0 to 4 gives
 * eu, and 5 or more gives asia.
 */
#include "foundation/rooms/CloudRegionByLocalTimeZoneDetector.h"

#include "platform/system/TimeZone.h"

namespace Halvesk {

CloudRegionCode CloudRegionByLocalTimeZoneDetector::GetCloudRegionByLocalTimeZone() {
    constexpr int minEuropeTimeZoneOffset = 0;
    constexpr int minAsiaTimeZoneOffset = 5;
    const int offset = TimeZone::Local().wholeHours;
    if (offset < minEuropeTimeZoneOffset) {
        return CloudRegionCode::us;
    }
    return offset < minAsiaTimeZoneOffset ? CloudRegionCode::eu : CloudRegionCode::asia;
}

} // namespace Halvesk
