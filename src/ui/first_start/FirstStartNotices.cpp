/*
 * Decides which first-start windows join the queue, by first-run flags, arcade mode, headset and
 * platform. Two flags are in play: the one behind SettingsUtility, and the one in GameInfoCore
 * that FirstTimeMainMenuInLaunchChecker sets on destruction. The controls and RPG windows read the
 * second, so on a first run the checker has to be gone before they are asked.
 */
#include "ui/first_start/FirstStartNotices.h"

#include "foundation/game/GameInfoCore.h"
#include "foundation/settings/SettingsUtility.h"
#include "platform/storage/Preferences.h"
#include "platform/store/Store.h"
#include "player/devices/VRDeviceDetector.h"

namespace Halvesk {

namespace {

/// Despite its name, 1 means that the player has been asked.
constexpr std::string_view AskedForStorageKey = "HasNotYetAskedForExternalStorage";

} // namespace

bool ControlsWindowController::CheckIfWindowShouldBeQueued() {
    return GameInfoCore::IsPlayingForTheFirstTime || SettingsUtility::IsArcadeModeEnabled();
}

bool RpgElementsWindowController::CheckIfWindowShouldBeQueued() {
    return GameInfoCore::IsPlayingForTheFirstTime && !SettingsUtility::IsArcadeModeEnabled();
}

bool SaveInCloudWindowController::CheckIfWindowShouldBeQueued() {
    if (VRDeviceDetector::ConnectedVRDeviceType() != VRDeviceType::OculusQuest ||
        Store::Current().HasStoragePermission() || Preferences::GetInt(AskedForStorageKey) != 0) {
        return false;
    }
    // Written when the window is queued, not when it is closed, so a second call returns false.
    // The early return leaves the key alone, and the question can still come at a later launch.
    Preferences::SetInt(AskedForStorageKey, 1);
    return true;
}

bool ControllerTrackingWindowController::CheckIfWindowShouldBeQueued() {
    return VRDeviceDetector::ConnectedVRDeviceType() == VRDeviceType::OculusRift;
}

bool EarlyAccessWindowController::CheckIfWindowShouldBeQueued() {
    return SettingsUtility::IsPlayingForTheFirstTime() && GameInfoCore::VRPlatform() == VRSDK::OpenVR;
}

void FirstTimeMainMenuInLaunchChecker::Start() {
    if (SettingsUtility::IsPlayingForTheFirstTime()) {
        Object().DestroyNow();
    }
}

void FirstTimeMainMenuInLaunchChecker::Destroyed() {
    GameInfoCore::IsPlayingForTheFirstTime = true;
}

} // namespace Halvesk
