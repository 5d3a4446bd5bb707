#pragma once

#include "platform/scene/SceneService.h"
#include "player/teleport/TeleportCollider.h"

#include <vector>

namespace Halvesk {

/// The scene's platforms in a fixed order, which gives them the same ids on every client.
class TeleportsManager : public Component, public SceneService<TeleportsManager> {
public:
    using Platforms = std::vector<Ref<TeleportCollider>>;

    /// Set by the scene.
    Platforms teleportColliders;

    const Platforms& Teleports() const { return teleportColliders; }
    /// Empty for an id outside the list.
    Ref<TeleportCollider> GetTeleportColliderById(int id) const;
    /// -1 for a platform that is not listed.
    int GetTeleportIndex(const TeleportCollider& platform) const;
    /// Those that accept players.
    Platforms GetTeleportCollidersWithoutPlayers() const;
    /// Those of the given ones on which nobody stands.
    static Platforms GetTeleportCollidersWithoutPlayers(Platforms teleportCollidersToCheck);
    /// Those that are taken, and open again when their player leaves.
    Platforms GetTeleportCollidersWithPlayers() const;
    void GatherTeleports();

private:
    void Awake() override;
};

} // namespace Halvesk
