#pragma once

#include "platform/network/NetworkedComponent.h"

namespace Halvesk {

class TeleportCollider;

/// The platform that a player stands on. It keeps the platforms' head counts and moves remote copies.
class TeleportPlatformHolder : public NetworkedComponent {
public:
    static constexpr int NoPlatform = -1;

    Event<> OnPlayerMoved;

    Ref<TeleportCollider> CurrentTeleportCollider() const { return currentTeleportCollider; }
    void SetCurrentTeleportCollider(Ref<TeleportCollider> platform);
    int PlatformID() const { return platformID; }
    /// A negative id leaves the player where it is; one that names no platform is ignored.
    void SetPlatformID(int id);

    void InitializeWithPlayer() { SetEnabled(true); }
    void InitializeWithoutPlayer();

private:
    void Exchange(Stream& stream) override;

    void CountOnPlatform(bool hasArrived);

    int platformID = NoPlatform;
    Ref<TeleportCollider> currentTeleportCollider;
};

} // namespace Halvesk
