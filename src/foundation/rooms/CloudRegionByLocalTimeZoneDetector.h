#pragma once

#include "foundation/game/CloudRegionCode.h"

namespace Halvesk {

/// Guesses the nearest region from the time zone.
class CloudRegionByLocalTimeZoneDetector {
public:
    static CloudRegionCode GetCloudRegionByLocalTimeZone();
};

} // namespace Halvesk
