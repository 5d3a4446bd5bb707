#pragma once

#include "platform/network/NetworkedComponent.h"

#include <vector>

namespace Halvesk {

class TeleportCollider;

/// Places players on the platforms of a deathmatch: every client asks the master when the match starts and when its
/// player's death ends, and the master picks a free platform far from the others.
class DeathMatchPlayerSpawnController : public NetworkedComponent {
public:
    static constexpr int numberOfPlatformsForRandomization = 3;

    /// The master's pick for that player; empty if no platform is free.
    static Ref<TeleportCollider> ChoosePlatform(const TeleportCollider* standingOn);

    static void DeclareCalls(RemoteCalls<DeathMatchPlayerSpawnController>& calls);

private:
    void Awake() override;

    /// Whatever way he looked before, an archer arrives looking the platform's way, where its pause window opens.
    void FaceThePlatform();
    void RequestSpawn();
    void RequestRespawn();
    /// Asks again now and then until the local player has been moved: a request can come before the master knows
    /// the player, or find every platform taken.
    Routine AskUntilMoved(bool isRespawn);
    void RpcSpawnPlayer(Sender sender, int playerActorNumber);
    void RpcRespawnPlayerOnMaster(Sender sender, int playerActorNumber);

    bool hasMoved = false;
    RoutineHandle asking;
};

} // namespace Halvesk
