/*
 * Chooses where progress comes from at initialisation and on each reload request: nothing in
 * arcade mode, zeros and default equipment on OpenVR, otherwise the preferences and, with
 * permission, the cloud file.
 */
#include "progression/storage/PlayerProgressionLoader.h"

#include "foundation/game/GameInfoCore.h"
#include "foundation/settings/SettingsUtility.h"
#include "platform/store/Store.h"
#include "progression/arcade/ArcadeGameSwitcher.h"
#include "progression/equipment/PlayerEquipment.h"
#include "progression/experience/PlayerExperience.h"
#include "progression/storage/LocalStorageController.h"
#include "progression/storage/OculusCloudStorage2Controller.h"

namespace Halvesk {

void PlayerProgressionLoader::Enabled() {
    WhileEnabled(ArcadeGameSwitcher::OnReloadPlayerProgression, &PlayerProgressionLoader::LoadPlayerProgression);
}

void PlayerProgressionLoader::LoadPlayerProgression() {
    // Arcade mode leaves the caches as they are.
    if (SettingsUtility::IsArcadeModeEnabled()) {
        return;
    }
    if (GameInfoCore::VRPlatform() == VRSDK::OpenVR) {
        PlayerExperience::cachedExperience = 0;
        PlayerEquipment::SetCachedPlayerGold(0);
        PlayerEquipment::InitEquipmentWithDefaults();
        return;
    }
    // The store may take any time to name its folder. Until then, the preferences count.
    if (!OculusCloudStorage2Controller::IsInUse()) {
        // This gives the game values at once; the cloud load may replace them later. Once the
        // cloud is in use this step is skipped, so a reload does not put the preferences over its
        // values.
        LocalStorageController::Load();
    }
    if (Store::Current().HasStoragePermission()) {
        OculusCloudStorage2Controller::Load();
    }
}

} // namespace Halvesk
