/*
 * Turns a button press, or the default region in the settings, into a connection attempt through
 * RegionWindowEnabler and moves on to the connecting window.
 */
#include "lobby/regions/RegionListWindowController.h"

#include "foundation/settings/SettingsUtility.h"
#include "lobby/regions/RegionWindowEnabler.h"
#include "platform/system/Log.h"

namespace Halvesk {

void RegionListWindowController::OnConnect(int buttonNumber) {
    if (buttonNumber < 1 || buttonNumber > std::ssize(Regions)) {
        Log::Error("Invalid CloudRegionNumber reached: {}", buttonNumber);
        return;
    }
    // Buttons count from 1 and the array from 0: button 3 reads Regions[2], asia, while 0 and 4
    // were refused above.
    cloudRegionCode = Regions[buttonNumber - 1];
    regionWindowEnabler->StartConnectingToRegion(cloudRegionCode);
    SwitchTo(WindowType::Connecting);
}

void RegionListWindowController::Enabled() {
    MainMenuWindowController::Enabled();
    if (!SettingsUtility::IsUsingDefaultCloudRegionCode()) {
        return Show();
    }
    SwitchTo(WindowType::Connecting);
    regionWindowEnabler->ConnectToDefaultRegion();
}

void RegionListWindowController::ShowRegions(bool areShown) {
    regionList->SetActive(areShown);
    message->SetActive(!areShown);
}

} // namespace Halvesk
