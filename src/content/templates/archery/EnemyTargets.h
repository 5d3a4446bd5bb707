#pragma once

#include "platform/scene/SceneObject.h"

namespace Halvesk {

/// What spells need of an enemy: a place for a flame, a point to home on, and the aura of the dark mark. Call it once
/// the root has its EnemyGetHitController. `width` is about that of the body.
void AddSpellTargets(SceneObject& root, SceneObject& chest, float width = 1.5f);

} // namespace Halvesk
