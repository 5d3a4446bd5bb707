/*
 * Starts and stops the parts of a player from one place. Enabling the component runs
 * InitializeWithPlayer: an owner is prepared and initialized at once, while a remote copy first
 * shows its controllers and waits in a routine for its equipment. Both paths end in
 * InitializeComponentsWithPlayer. Resetting the element runs InitializeWithoutPlayer. The death
 * controller must have arrived through SetReferences before either runs, since both call it.
 */
#include "player/setup/PlayerInitializer.h"

#include "archery/bow/BowController.h"
#include "archery/bow/OffsetSetter.h"
#include "archery/slots/SpellSelectController.h"
#include "environment/weather/RainController.h"
#include "foundation/game/GameInfoCore.h"
#include "foundation/scenes/LoadingScreenController.h"
#include "foundation/scenes/SceneLoader.h"
#include "lobby/voice/VoiceChatPlayerController.h"
#include "platform/audio/AudioListener.h"
#include "platform/network/Network.h"
#include "platform/rendering/MeshRenderer.h"
#include "platform/voice/VoiceClient.h"
#include "player/PlayerController.h"
#include "player/death/PlayerDeathController.h"
#include "player/devices/PlatformTypeContainer.h"
#include "player/gestures/GesturesInputController.h"
#include "player/hands/HandsDominanceSwitcher.h"
#include "player/items/HandPickUpController.h"
#include "player/model/PlayerModelFadingController.h"
#include "player/model/PlayerNameTextEnabler.h"
#include "player/rig/TorsoTracker.h"
#include "player/setup/ControllerVisibility.h"
#include "player/teleport/TeleportPlatformHolder.h"
#include "progression/equipment/EquipmentChanger.h"
#include "progression/statistics/GameOverStats.h"
#include "ui/pointers/SteamVR_LaserPointer.h"

namespace Halvesk {

void PlayerInitializer::InitializeWithPlayer() {
    // Started for owner and remote copies alike; the routine itself checks ownership after its
    // wait.
    StartRoutine(EnableCameraRig());
    if (IsMine()) {
        PrepareOwner();
        InitializeComponentsWithPlayer(true);
    } else {
        controllerManager->left->SetActive(true);
        controllerManager->right->SetActive(true);
        // A remote copy's parts may therefore start after the voice controller below, whereas the
        // owner's have already started by then.
        StartRoutine(InitializeOnceEquipped());
    }
    voiceChatController->InitializeWithPlayer();
}

void PlayerInitializer::PrepareOwner() {
    // Offline, or with voice chat disabled, no connection is made, but the rest of the owner's
    // setup goes ahead.
    if (!Network::IsOffline() && !GameInfoCore::IsVoiceChatDisabled) {
        VoiceClient::Connect();
    }
    SetPickingUpEnabled(true);
    // The property sits on the network player and not on this object, so it has to be reset
    // explicitly.
    Network::LocalPlayer()->SetProperty("score", 0);
    audioListener->SetEnabled(true);
}

void PlayerInitializer::SetPickingUpEnabled(bool enabled) {
    // In deathmatch the pick-up controllers are left as they are, whether the call is to switch on
    // or off.
    if (!isDeathMatch) {
        leftHandPickUpController->SetEnabled(enabled);
        rightHandPickUpController->SetEnabled(enabled);
    }
}

Routine PlayerInitializer::EnableCameraRig() {
    constexpr float delay = 1;
    co_await Seconds(delay);
    const Ref<LoadingScreenController> loadingScreen = LoadingScreenController::Instance();
    // Tested after the wait, so it sees the state a second later. A missing loading screen counts
    // as not loading, and an active one leaves the rig as it is.
    if (cameraRig && IsMine() && !(loadingScreen && loadingScreen->Active())) {
        cameraRig->SetEnabled(true);
    }
}

Routine PlayerInitializer::InitializeOnceEquipped() {
    // Both sets must be ready, whichever hand the player favours, because both are initialized
    // next.
    co_await Until([this] {
        return equipmentChangerLeftHanded->IsEquipmentInitialized() &&
               equipmentChangerRightHanded->IsEquipmentInitialized();
    });
    InitializeComponentsWithPlayer(false);
}

// The equipment changers run early, and the helmet is read from one of them at the end. The flag
// goes only to the parts that treat the local player differently: the dominance switcher, the
// laser pointers and the rain.
void PlayerInitializer::InitializeComponentsWithPlayer(bool isLocalPlayer) {
    playerController->InitializeWithPlayer();
    equipmentChangerRightHanded->InitializeWithPlayer();
    equipmentChangerLeftHanded->InitializeWithPlayer();
    playerDeathController->InitializeWithPlayer();
    teleportPlatformHolder->InitializeWithPlayer();
    gameOverStats->InitializeWithPlayer();
    playerNameTextEnabler->EnablePlayerNameTextForLocalPlayer();
    platformTypeContainer->InitializeWithPlayer();
    handsDominanceSwitcher->InitializeWithPlayer(isLocalPlayer);
    rightHandedHandsController->InitializeWithPlayer();
    leftHandedHandsController->InitializeWithPlayer();
    if (!isDeathMatch) {
        rightHandSpellSelectController->InitializeWithPlayer();
        leftHandSpellSelectController->InitializeWithPlayer();
    }
    rightHandBowController->InitializeWithPlayer();
    leftHandBowController->InitializeWithPlayer();
    torsoTracker->InitializeWithPlayer();
    offsetSetterLeftHand->InitializeWithPlayer();
    offsetSetterRightHand->InitializeWithPlayer();
    gesturesInputControllerLeftHand->InitializeWithPlayer();
    gesturesInputControllerRightHand->InitializeWithPlayer();
    steamVR_LaserPointerLeftHand->InitializeWithPlayer(isLocalPlayer);
    steamVR_LaserPointerRightHand->InitializeWithPlayer(isLocalPlayer);
    // The hands come into view only here, after the hand, bow, gesture and pointer controllers
    // have been set up.
    loadingController->TurnHandsOn();
    rainController->InitializeWithPlayer(isLocalPlayer);
    // Without a helmet there are no renderers to pass on, and the fading controller is not
    // initialized.
    if (const Ref<SceneObject> helmet = equipmentChangerRightHanded->GetCurrentHelmet()) {
        playerModelFadingController->Initialize(helmet->GetAll<MeshRenderer>());
    }
}

// Follows nearly the same order as the start. The statistics and the pick-up controllers are
// disabled directly instead of through a call of their own.
void PlayerInitializer::InitializeWithoutPlayer() {
    playerController->InitializeWithoutPlayer();
    equipmentChangerRightHanded->InitializeWithoutPlayer();
    equipmentChangerLeftHanded->InitializeWithoutPlayer();
    playerDeathController->InitializeWithoutPlayer();
    teleportPlatformHolder->InitializeWithoutPlayer();
    gameOverStats->SetEnabled(false);
    if (!isDeathMatch) {
        playerNameTextEnabler->DisablePlayerNameText();
    }
    platformTypeContainer->InitializeWithoutPlayer();
    handsDominanceSwitcher->InitializeWithoutPlayer();
    rightHandedHandsController->InitializeWithoutPlayer();
    leftHandedHandsController->InitializeWithoutPlayer();
    rightHandBowController->InitializeWithoutPlayer();
    leftHandBowController->InitializeWithoutPlayer();
    if (!isDeathMatch) {
        // Outside deathmatch, a build without the torso deactivates the enabler's object. The
        // tracker is still called below, where it works out its turn limit and switches itself
        // off.
        torsoEnabler->EnableTorsoOnSuitableGameVersion();
    }
    torsoTracker->InitializeWithoutPlayer();
    offsetSetterLeftHand->InitializeWithoutPlayer();
    offsetSetterRightHand->InitializeWithoutPlayer();
    gesturesInputControllerLeftHand->InitializeWithoutPlayer();
    gesturesInputControllerRightHand->InitializeWithoutPlayer();
    steamVR_LaserPointerLeftHand->InitializeWithoutPlayer();
    steamVR_LaserPointerRightHand->InitializeWithoutPlayer();
    voiceChatController->InitializeWithoutPlayer();
    // Undoes the switch-on in PrepareOwner. It does not ask for ownership, so remote copies are
    // covered too.
    SetPickingUpEnabled(false);
}

void PlayerInitializer::ShowWaitForMaster() {
    SceneLoader::Instance()->ShowWaitingForMaster();
}

} // namespace Halvesk
