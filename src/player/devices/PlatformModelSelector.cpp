/*
 * Switches the three models once, at start. Handedness counts only on the Oculus SDK; with any
 * other, both handed models are off and htcVivePlatform shows.
 */
#include "player/devices/PlatformModelSelector.h"

#include "foundation/game/GameInfoCore.h"
#include "foundation/settings/SettingsUtility.h"

namespace Halvesk {

void PlatformModelSelector::Start() {
    const bool isHanded = GameInfoCore::VRPlatform() == VRSDK::Oculus;
    lefthandedPlatform->SetActive(isHanded && SettingsUtility::IsLeftHanded());
    righthandedPlatform->SetActive(isHanded && !SettingsUtility::IsLeftHanded());
    htcVivePlatform->SetActive(!isHanded);
}

} // namespace Halvesk
