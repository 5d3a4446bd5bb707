/*
 * Holds references to a player's parts and drives them through start and reset. Enabling begins
 * play and ResetElement ends it, so one object can go through the cycle repeatedly. The template
 * fills the public references, while the death controller arrives through SetReferences because it
 * depends on the asset tier.
 */
#pragma once

#include "foundation/pools/IResetable.h"
#include "platform/network/NetworkedComponent.h"

namespace Halvesk {

class AudioListener;
class BowController;
class ControllerManager;
class EquipmentChanger;
class GameOverStats;
class GesturesInputController;
class HandPickUpController;
class HandsController;
class HandsDominanceSwitcher;
class OffsetSetter;
class PlatformTypeContainer;
class PlayerController;
class PlayerDeathController;
class PlayerJoiningScreenController;
class PlayerModelFadingController;
class PlayerNameTextEnabler;
class RainController;
class SpellSelectController;
class SteamVR_LaserPointer;
class TeleportPlatformHolder;
class TorsoEnabler;
class TorsoTracker;
class VoiceChatPlayerController;

/// Brings the parts of a pooled player object into use, and back out of it, each in one fixed order.
class PlayerInitializer : public NetworkedComponent, public IResetable {
public:
    // Set by the template.
    /// Answers the headset's own requests, such as recentring. It runs on the owner only.
    Ref<Component> cameraRig;
    // Used only when the copy is not the local player's: both of its controllers are then switched
    // on.
    Ref<ControllerManager> controllerManager;
    // Enabled during setup for the owner alone.
    Ref<AudioListener> audioListener;
    // When set, pick-up, the spell selectors, the torso enabler and the hiding of the name text
    // are all skipped.
    bool isDeathMatch = false;
    Ref<PlayerController> playerController;
    Ref<TeleportPlatformHolder> teleportPlatformHolder;
    Ref<GameOverStats> gameOverStats;
    Ref<PlayerNameTextEnabler> playerNameTextEnabler;
    Ref<PlatformTypeContainer> platformTypeContainer;
    Ref<HandsDominanceSwitcher> handsDominanceSwitcher;
    Ref<HandsController> rightHandedHandsController, leftHandedHandsController;
    Ref<SpellSelectController> rightHandSpellSelectController, leftHandSpellSelectController;
    Ref<BowController> rightHandBowController, leftHandBowController;
    Ref<TorsoEnabler> torsoEnabler;
    // Both must report ready before a remote copy is initialized. The helmet is taken from the
    // right-handed one.
    Ref<EquipmentChanger> equipmentChangerRightHanded, equipmentChangerLeftHanded;
    Ref<TorsoTracker> torsoTracker;
    Ref<OffsetSetter> offsetSetterRightHand, offsetSetterLeftHand;
    Ref<GesturesInputController> gesturesInputControllerRightHand, gesturesInputControllerLeftHand;
    Ref<SteamVR_LaserPointer> steamVR_LaserPointerRightHand, steamVR_LaserPointerLeftHand;
    Ref<HandPickUpController> leftHandPickUpController, rightHandPickUpController;
    Ref<VoiceChatPlayerController> voiceChatController;
    // Turns the hands on near the end of the setup.
    Ref<PlayerJoiningScreenController> loadingController;
    Ref<RainController> rainController;
    // Receives the renderers of the current helmet, if there is one.
    Ref<PlayerModelFadingController> playerModelFadingController;

    void InitializeWithPlayer();
    void InitializeWithoutPlayer();
    void ResetElement() override { InitializeWithoutPlayer(); }
    // Has to be called before the object is enabled or reset, as both use the controller.
    void SetReferences(Ref<PlayerDeathController> deathController) { playerDeathController = deathController; }
    void ShowWaitForMaster();

private:
    void Enabled() override { InitializeWithPlayer(); }

    void PrepareOwner();
    void SetPickingUpEnabled(bool enabled);
    Routine EnableCameraRig();
    // Polls the equipment, then initializes the parts as those of a remote player.
    Routine InitializeOnceEquipped();
    void InitializeComponentsWithPlayer(bool isLocalPlayer);

    // Null until SetReferences has run.
    Ref<PlayerDeathController> playerDeathController;
};

} // namespace Halvesk
