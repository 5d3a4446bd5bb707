#pragma once

#include "archery/hits/KillType.h"
#include "platform/math/Vector.h"
#include "platform/scene/Ref.h"

#include <string>

namespace Halvesk {

class NetworkPlayer;
class SceneObject;

/// An enemy's death, as a hit handler hands it to the enemy's EnemyGetKilledController.
struct KillInfo {
    Halvesk::KillType KillType{};
    /// None if no player caused it.
    Ref<NetworkPlayer> Killer;
};

/// A player's death. With the Arrow kind, the player is shown the attacking object and where it came from.
struct PlayerKillInfo {
    Halvesk::KillType KillType{};
    std::string KillMessage;
    Vector3 AttackerPosition{};
    Ref<SceneObject> AttackingObject;
};

} // namespace Halvesk
