#pragma once

#include "foundation/game/CloudRegionCode.h"
#include "platform/scene/Component.h"

namespace Halvesk {

class RegionWindowEnabler;
class Text;

/// The way to one region.
class ConnectToRegion : public Component {
public:
    Ref<RegionWindowEnabler> regionWindowEnabler;
    CloudRegionCode regionCode = CloudRegionCode::eu;

    void ConnectToThisRegion();
    /// For buttons that pass a number. The element's own region counts all the same.
    void ConnectToGivenRegion(int buttonNumber);
};

struct RegionInfo {
    CloudRegionCode RegionCode = CloudRegionCode::eu;
    std::string Region;
};

/// One line of the region list.
class RegionInfoElement : public Component {
public:
    // Set by the scene.
    Ref<Text> region;
    Ref<Text> ping;
    Ref<ConnectToRegion> connectToRegion;

    void UpdateRegionInfoElementView(const RegionInfo& info);
};

/// In the current language; empty for a region that the game does not offer.
std::string RegionDisplayName(CloudRegionCode region);

} // namespace Halvesk
