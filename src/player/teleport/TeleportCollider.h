#pragma once

#include "platform/network/NetworkedComponent.h"

namespace Halvesk {

/// A platform that players stand on. While it is open, an arrow through its trigger moves the archer there.
class TeleportCollider : public NetworkedComponent {
public:
    // Set by the scene.
    /// It opens again, after the delay, when its player has left.
    bool isEnabledOnPlayerLeft = false;
    float secondsAfterPlayerLeftToEnable = 0;
    /// Only the master grants such a platform.
    bool isRestrictedToOnePlayer = false;
    Ref<SceneObject> visualEffects;
    Ref<Collider> teleportCollider;
    Ref<SceneObject> pauseMenuTransform;
    Ref<SceneObject> playerRigTransform;

    /// The local and remote players who stand here.
    int numberOfPlayersOnPlatform = 0;
    bool IsWaitingToBeEnabled = false;

    /// Its place in the scene's list of platforms; -1 if it is not listed.
    int Id();
    void SetId(int value) { id = value; }
    /// The platform accepts players. This is not the component's own IsEnabled.
    bool IsPlatformEnabled() const { return isPlatformEnabled; }
    void SetPlatformEnabled(bool enabled);
    /// A shared platform can be open under the local player's feet. It must not catch that player's own arrows.
    void SetIsUnderLocalPlayer(bool isUnder);

private:
    void Enabled() override;
    void Exchange(Stream& stream) override;

    void MasterSwitched();
    void ShowWhileOpen();

    int id = -1;
    bool isPlatformEnabled = true;
    bool isUnderLocalPlayer = false;
};

} // namespace Halvesk
