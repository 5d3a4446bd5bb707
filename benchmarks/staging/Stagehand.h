#pragma once

#include "enemies/identity/EnemyPoolType.h"
#include "platform/scene/SceneObject.h"

namespace Halvesk {

class ArrowFlyController;

// What a benchmark does to the match in this process that no player could. It must be the master.

/// Sets out from one of the map's entrances, as a wave's enemy does.
SceneObject& SendEnemy(EnemyPoolType type);
/// Sets out on one of the map's air routes; none where it has none.
Ref<SceneObject> SendFlyer(EnemyPoolType type);
/// The local player's arrow, which starts above the player's head and comes down on the target after that long.
ArrowFlyController& LobArrow(const Vector3& target, float seconds);

} // namespace Halvesk
