#pragma once

#include "platform/network/NetworkedComponent.h"
#include "platform/scene/SceneService.h"

namespace Halvesk {

class NetworkPlayer;
class PlayerControllerCore;
class TeleportCollider;

/// Moves the local player between platforms, and on the master grants the one-player platforms.
class TeleportController : public NetworkedComponent, public SceneService<TeleportController> {
public:
    /// With the position of the platform reached.
    static inline Event<Vector3> localPlayerTeleported;

    /// A request for a one-player platform that is taken gets no answer.
    void HandleTeleportRequest(Ref<PlayerControllerCore> player, Ref<TeleportCollider> teleportCollider);
    /// The rig keeps its rotation.
    static void MovePlayerRig(SceneObject& playerRig, const TeleportCollider& teleportCollider);
    static void MovePauseMenu(const TeleportCollider& teleportCollider);

    static void DeclareCalls(RemoteCalls<TeleportController>& calls);

private:
    void Awake() override;

    void HandleTeleportRequestByMaster(TeleportCollider& platform, Ref<NetworkPlayer> requester);
    void TeleportLocalPlayer(TeleportCollider& target);
    void EnableCurrentTeleportCollider(Ref<TeleportCollider> current, const TeleportCollider& target);
    Routine EnableAfterDelay(Ref<TeleportCollider> platform);

    void RPCHandleTeleportRequestByMaster(Sender sender, int teleportColliderId, int playerActorNumber);
    void RPCTeleportLocalPlayer(int teleportColliderId);
    void RPCEnableTeleportCollider(int teleportColliderId);
};

} // namespace Halvesk
