/*
 * Collects the options of a new room and hands them to RoomPropertiesController before switching
 * to the creating window. The toggles themselves hold the choices, and OnCreate reads them at the
 * end. Which options appear depends on the current map, arcade mode and the headset, so
 * GameInfoCore::MapInfo must be set before this window opens. A private room goes through the
 * password keyboard first.
 */
#include "ui/menu/MatchSettingsMenuController.h"

#include "foundation/game/GameInfoCore.h"
#include "foundation/maps/Map.h"
#include "foundation/rooms/PasswordKeyboardController.h"
#include "foundation/rooms/RoomPropertiesController.h"
#include "foundation/settings/SettingsUtility.h"
#include "platform/widgets/Toggle.h"
#include "ui/windows/ObjectLists.h"

namespace Halvesk {

namespace {

// The choice needs all three: a compatibility build, a map that supports it and a high-quality
// headset.
bool IsLowTierChoiceOffered() {
    return GameInfoCore::IsQuest1CompabilityBuild && GameInfoCore::MapInfo->HasQuest1Compability &&
           GameInfoCore::HeadsetQualityType == HeadsetQualityType::HighQuality;
}

} // namespace

bool MatchSettingsMenuController::HasAnySettingsToView() {
    const Map& map = *GameInfoCore::MapInfo;
    // Skipping waves counts only on a Waves map, while weather counts on a map of any type.
    return map.IsWeatherOnMap || (map.GameType == GameType::Waves && map.IsSkippingWaves);
}

void MatchSettingsMenuController::Enabled() {
    MainMenuWindowController::Enabled();
    passwordKeyboardController->Initialize(Password);
    WhileEnabled(passwordKeyboardController->OnPasswordUpdated, &MatchSettingsMenuController::UpdatePassword);
    // The private toggle keeps its state between openings, so the buttons are matched to it here
    // rather than waiting for a change.
    PrivateToggleValueChanged(IsPrivate());
    SetAllActive(nonPasswordUI, true);
    passwordKeyboardPanel->SetActive(false);
    // Skipped waves and the shooting lock start off at each opening, unlike the privacy choice.
    isSkippingInitialWavesToggle->SetIsOn(false);
    isFastShootingLockedToggle->SetIsOn(false);
    ShowOptionsOfMap();
}

void MatchSettingsMenuController::ShowOptionsOfMap() {
    const Map& map = *GameInfoCore::MapInfo;
    const bool isArcade = SettingsUtility::IsArcadeModeEnabled();
    lockFastShootingToggleOptionParent->SetActive(!isArcade);
    skippingWavesToggleOptionParent->SetActive(map.IsSkippingWaves);
    isQuest1CompatibleParent->SetActive(IsLowTierChoiceOffered());
    // The tab holds on to its place if either option needs it, so a map without wave skipping
    // still shows it when the low-tier choice is offered.
    wavesTabParent->SetActive(map.IsSkippingWaves || IsLowTierChoiceOffered());
    ShouldShowPrivateRoomOption(!isArcade);
    // Outside arcade mode rain also needs PC quality: a weather map at any other quality hides the
    // option, which switches rain off too.
    ShouldShowRainOption(map.IsWeatherOnMap && (isArcade || GameInfoCore::GameQuality == Quality::PC));
}

void MatchSettingsMenuController::ShouldShowPrivateRoomOption(bool shouldShow) {
    privateRoomOptionParent->SetActive(shouldShow);
}

void MatchSettingsMenuController::ShouldShowRainOption(bool shouldShow) {
    rainToggleOptionParent->SetActive(shouldShow);
    if (!shouldShow) {
        // OnCreate reads the toggle even while it is hidden, so rain left on from an earlier map
        // would otherwise reach the new room.
        isRainToggle->SetIsOn(false);
    }
}

bool MatchSettingsMenuController::IsRain() const {
    return isRainToggle->IsOn();
}

bool MatchSettingsMenuController::IsPrivate() const {
    return isPrivateRoomToggle->IsOn();
}

bool MatchSettingsMenuController::IsSkippingInitialWaves() const {
    return isSkippingInitialWavesToggle->IsOn();
}

bool MatchSettingsMenuController::IsFastShootingLocked() const {
    return isFastShootingLockedToggle->IsOn();
}

bool MatchSettingsMenuController::IsQuest1Compatible() const {
    // In a compatibility build without the choice on offer, the second half makes this true
    // whatever the hidden toggle says. In other builds the toggle alone decides.
    return isQuest1Compatible->IsOn() || (GameInfoCore::IsQuest1CompabilityBuild && !IsLowTierChoiceOffered());
}

void MatchSettingsMenuController::ToggleRain() {
    isRainToggle->SetIsOn(!IsRain());
}

void MatchSettingsMenuController::TogglePrivate() {
    isPrivateRoomToggle->SetIsOn(!IsPrivate());
}

void MatchSettingsMenuController::ToggleSkipInitialWaves() {
    isSkippingInitialWavesToggle->SetIsOn(!IsSkippingInitialWaves());
}

void MatchSettingsMenuController::ToggleLockFastShooting() {
    isFastShootingLockedToggle->SetIsOn(!IsFastShootingLocked());
}

void MatchSettingsMenuController::ToggleQuest1Compatible() {
    isQuest1Compatible->SetIsOn(!IsQuest1Compatible());
}

// Shows exactly one of the two buttons: an open room can be created at once, while a private one
// leads to the keyboard first.
void MatchSettingsMenuController::PrivateToggleValueChanged(bool privateToggleValue) {
    buttonCreate->SetActive(!privateToggleValue);
    buttonShowPasswordKeyboard->SetActive(privateToggleValue);
}

void MatchSettingsMenuController::ShowPasswordKeyboardPanel() {
    SetAllActive(nonPasswordUI, false);
    passwordKeyboardPanel->SetActive(true);
    // Hidden separately, and the create button stays away until UpdatePassword reports a complete
    // password.
    buttonShowPasswordKeyboard->SetActive(false);
}

void MatchSettingsMenuController::UpdatePassword(bool isComplete, const std::string& newPassword) {
    // Unfinished input is stored as well, so the keyboard is given it again at the next opening.
    Password = newPassword;
    buttonCreate->SetActive(isComplete);
}

void MatchSettingsMenuController::OnCreate() {
    const Map& map = *GameInfoCore::MapInfo;
    // An open room must not list the hash of a password that was typed for an earlier one.
    const std::string password = IsPrivate() ? Password : "";
    RoomPropertiesController::SetRoomProperties(IsPrivate(), password, map.MapName, map.GameType,
                                                IsSkippingInitialWaves(), IsFastShootingLocked(), IsRain(),
                                                IsQuest1Compatible(), map.MaximumNumberOfPlayersAllowed);
    SwitchTo(WindowType::Creating);
}

} // namespace Halvesk
