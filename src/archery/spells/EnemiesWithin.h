#pragma once

#include "platform/math/Vector.h"
#include "platform/physics/LayerMask.h"
#include "platform/scene/Ref.h"

#include <vector>

namespace Halvesk {

class EnemyGetHitController;

/// The enemies that have a collider on those layers within the sphere, each once, in the order found.
std::vector<Ref<EnemyGetHitController>> EnemiesWithin(const Vector3& center, float radius, LayerMask layers);

} // namespace Halvesk
