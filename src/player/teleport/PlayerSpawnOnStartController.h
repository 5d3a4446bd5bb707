#pragma once

#include "platform/network/NetworkedComponent.h"
#include "platform/scene/Template.h"

namespace Halvesk {

class TeleportCollider;

/// Creates the local player on the spawn platform when a match scene starts.
class PlayerSpawnOnStartController : public NetworkedComponent {
public:
    Template playerPrefab;
    Ref<TeleportCollider> playerSpawnTeleport;

private:
    void Start() override;
};

} // namespace Halvesk
