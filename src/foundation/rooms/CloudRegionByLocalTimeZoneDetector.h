#pragma once

#include "foundation/game/CloudRegionCode.h"
#include "platform/scene/Component.h"

namespace Halvesk {

/// Guesses the nearest region from the time zone.
class CloudRegionByLocalTimeZoneDetector : public Component {
public:
    static CloudRegionCode GetCloudRegionByLocalTimeZone();
};

} // namespace Halvesk
