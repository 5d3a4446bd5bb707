/*
 * Records where one player stands and keeps the platforms' head counts in step with it. The owner
 * changes platform through TeleportController; the id then travels in Exchange, and remote copies
 * follow through SetPlatformID. Both ways meet in SetCurrentTeleportCollider, so arrivals and
 * departures are counted in one place.
 */
#include "player/teleport/TeleportPlatformHolder.h"

#include "platform/network/Network.h"
#include "player/PlayerControllerCore.h"
#include "player/teleport/TeleportController.h"
#include "player/teleport/TeleportsManager.h"

namespace Halvesk {

void TeleportPlatformHolder::SetCurrentTeleportCollider(Ref<TeleportCollider> platform) {
    if (platform == currentTeleportCollider) {
        return;
    }
    // The departure must be counted while the old platform is still the current one, and the
    // arrival after the change.
    CountOnPlatform(false);
    currentTeleportCollider = platform;
    platformID = platform ? platform->Id() : NoPlatform;
    CountOnPlatform(true);
    if (platform && !IsMine()) {
        TeleportController::MovePlayerRig(*Object().GetInParents<PlayerControllerCore>()->PlayerRig(), *platform);
    }
    OnPlayerMoved();
}

void TeleportPlatformHolder::CountOnPlatform(bool hasArrived) {
    if (!currentTeleportCollider) {
        return;
    }
    currentTeleportCollider->numberOfPlayersOnPlatform += hasArrived ? 1 : -1;
    if (IsMine()) {
        currentTeleportCollider->SetIsUnderLocalPlayer(hasArrived);
    }
}

void TeleportPlatformHolder::SetPlatformID(int id) {
    if (id < 0) {
        platformID = id;
    } else if (const Ref<TeleportCollider> platform = TeleportsManager::Instance()->GetTeleportColliderById(id)) {
        // Needed when the id returns to the platform already held: after -1 and then 3 on platform
        // 3, SetCurrentTeleportCollider returns early and would leave -1.
        platformID = id;
        SetCurrentTeleportCollider(platform);
    }
}

void TeleportPlatformHolder::InitializeWithoutPlayer() {
    SetEnabled(false);
    TeleportCollider* platform = currentTeleportCollider;
    // Read before the platform is let go below. The master reopens it at once, without the usual
    // delay.
    if (platform && Network::IsMaster() && platform->isRestrictedToOnePlayer && platform->isEnabledOnPlayerLeft) {
        platform->SetPlatformEnabled(true);
    }
    SetCurrentTeleportCollider(nullptr);
    platformID = NoPlatform;
}

void TeleportPlatformHolder::Exchange(Stream& stream) {
    stream.Value(platformID, this, &TeleportPlatformHolder::SetPlatformID);
}

} // namespace Halvesk
