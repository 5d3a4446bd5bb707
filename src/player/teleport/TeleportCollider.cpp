/*
 * Keeps apart whether a platform accepts players and whether it shows as open on this client. The
 * first is shared over the network, the second also depends on where the local player stands. Both
 * setters end in ShowWhileOpen, so effects and arrow trigger change together.
 */
#include "player/teleport/TeleportCollider.h"

#include "platform/network/Network.h"
#include "platform/physics/Collider.h"
#include "player/teleport/TeleportsManager.h"

namespace Halvesk {

int TeleportCollider::Id() {
    // An id still negative is looked up again on the next call, so an unlisted platform is not
    // stuck with its first answer.
    if (id < 0) {
        id = TeleportsManager::Instance()->GetTeleportIndex(*this);
    }
    return id;
}

void TeleportCollider::SetPlatformEnabled(bool enabled) {
    if (std::exchange(isPlatformEnabled, enabled) == enabled) {
        return;
    }
    if (enabled) {
        IsWaitingToBeEnabled = false;
    }
    ShowWhileOpen();
}

void TeleportCollider::SetIsUnderLocalPlayer(bool isUnder) {
    isUnderLocalPlayer = isUnder;
    ShowWhileOpen();
}

void TeleportCollider::ShowWhileOpen() {
    const bool isOpen = isPlatformEnabled && !isUnderLocalPlayer;
    visualEffects->SetActive(isOpen);
    teleportCollider->SetEnabled(isOpen);
}

void TeleportCollider::Enabled() {
    if (isRestrictedToOnePlayer) {
        WhileEnabled(Network::OnMasterSwitched, &TeleportCollider::MasterSwitched);
    }
}

void TeleportCollider::Exchange(Stream& stream) {
    stream.Value(isPlatformEnabled, this, &TeleportCollider::SetPlatformEnabled);
    stream.Value(IsWaitingToBeEnabled);
}

void TeleportCollider::MasterSwitched() {
    // The wait was the old master's.
    if (Network::IsMaster() && IsWaitingToBeEnabled) {
        SetPlatformEnabled(true);
    }
}

} // namespace Halvesk
