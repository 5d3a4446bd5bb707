#pragma once

#include "platform/network/NetworkedComponent.h"

#include <vector>

namespace Halvesk {

class PayloadStageController;
class PlayerControllerCore;
class TeleportCollider;

/// Moves every player onto the platforms of a new stage.
class PayloadTeleportControllerCore : public NetworkedComponent {
public:
    /// On every client; the master assigns the platforms.
    virtual void MovePlayers(const std::vector<Ref<TeleportCollider>>& teleports) = 0;
};

/// The master sends each player who is not on one of the stage's platforms to the nearest free one, also players
/// who join during the match; a new master repeats a move that has not reached everybody.
class PayloadTeleportController : public PayloadTeleportControllerCore {
public:
    /// Set by the scene.
    Ref<Halvesk::PayloadStageController> payloadStageController;

    void MovePlayers(const std::vector<Ref<TeleportCollider>>& teleports) override;
    bool IsWaitingForMove() const { return isWaitingForMove; }
    const std::vector<Ref<TeleportCollider>>& CurrentTeleportColliders() const { return currentTeleportColliders; }

    static void DeclareCalls(RemoteCalls<PayloadTeleportController>& calls);

private:
    void Enabled() override;

    /// The platform chosen, or empty if none is free.
    Ref<TeleportCollider> MovePlayerOnNetwork(PlayerControllerCore& player,
                                              const std::vector<Ref<TeleportCollider>>& platforms);
    void PlayerAdded(Ref<PlayerControllerCore> player);
    void MasterSwitched();
    void RPCMovePlayer(Sender sender, int teleportIndex);

    std::vector<Ref<TeleportCollider>> currentTeleportColliders;
    bool isWaitingForMove = true;
};

} // namespace Halvesk
