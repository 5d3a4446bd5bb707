/*
 * Fills the lines of the region list and hands a pressed line's region to the RegionWindowEnabler.
 * UpdateRegionInfoElementView has to run before the press, because it stores the code that both
 * connect methods read.
 */
#include "lobby/regions/ConnectToRegion.h"

#include "lobby/regions/RegionWindowEnabler.h"
#include "platform/system/Log.h"
#include "platform/system/Strings.h"
#include "platform/widgets/Text.h"
#include "ui/localization/LocalizedStringsCore.h"

namespace Halvesk {

void ConnectToRegion::ConnectToThisRegion() {
    Log::Info("Connecting to region {}", ToText(regionCode));
    regionWindowEnabler->StartConnectingToRegion(regionCode);
}

void ConnectToRegion::ConnectToGivenRegion(int) {
    regionWindowEnabler->StartConnectingToRegion(regionCode);
}

void RegionInfoElement::UpdateRegionInfoElementView(const RegionInfo& info) {
    Object().SetActive(true);
    region->text = info.Region;
    // RegionInfo brings no ping, so whatever the text held before is blanked.
    ping->text.clear();
    connectToRegion->regionCode = info.RegionCode;
}

std::string RegionDisplayName(CloudRegionCode region) {
    switch (region) {
    case CloudRegionCode::asia: return LocalizedStringsCore::lbAsia;
    case CloudRegionCode::eu: return LocalizedStringsCore::lbEurope;
    case CloudRegionCode::us: return LocalizedStringsCore::lbUnitedStates;
    default: return "";
    }
}

} // namespace Halvesk
