#pragma once

#include "enemies/identity/EnemyPoolType.h"

namespace Halvesk {

class RandomRouteSpawner;
class SceneObject;

// The enemies of the wave match that runs in this process, for a test that sends them itself.

/// The first of the match's spawners: the horde, on a wave map.
RandomRouteSpawner& FirstSpawner();
/// Holds the spawners back, and takes every enemy off the field.
void ClearField();
/// Down the middle road, from the point on it that is about that far from the gate.
SceneObject& SendDownTheMiddle(EnemyPoolType type, float fromGate);

} // namespace Halvesk
