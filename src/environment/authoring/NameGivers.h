#pragma once

#include "enemies/identity/EnemyType.h"
#include "platform/scene/Component.h"

namespace Halvesk {

/// Names one enemy kind's routes by their place: root -> stages -> routes -> (spawner, route points). A map's builder
/// runs it while it lays the routes out; nothing in a match reads the names.
class StageRouteNameGiver : public Component {
public:
    EnemyType enemy = EnemyType::Orc;

    void SetNames();
};

/// Names the teleport platforms below it, numbered in child order: root -> platforms, or root -> stages -> platforms.
class TeleportNameGiver : public Component {
public:
    bool AreTeleportsSplitedIntoStages = false;

    void SetNames();
    void SetStageTeleportsNames();
    void SetTeleportsNames();
};

} // namespace Halvesk
