/*
 * Splits the work in two: physics steps cast a ray at the terrain layer and store a target height,
 * and frames move the object towards it. Only the height changes; x and z are kept.
 */
#include "environment/props/StayOnTerrainController.h"

#include "foundation/layers/LayerManager.h"
#include "platform/system/Time.h"

#include <algorithm>
#include <cmath>

namespace Halvesk {

void StayOnTerrainController::Awake() {
    terrainLayerMask = LayerMask::Of(LayerManager::GetLayerIntByEnum(LayerType::terrain));
}

void StayOnTerrainController::FixedUpdate() {
    raycastHit =
        Physics::Raycast(Object().Position() + raycastOriginOffset, raycastDirection, RayLength, terrainLayerMask);
    // A miss keeps the last target, so the object goes on easing to the height it last found.
    if (raycastHit) {
        targetHeight = raycastHit->point.y + heightAboveTerrain;
        hasBeenHeightInitialized = true;
    }
}

void StayOnTerrainController::Update() {
    // Until a first hit the target is a meaningless zero, which would pull the object there.
    if (!hasBeenHeightInitialized || Time::Scale() != RequiredTimeScale) {
        return;
    }
    const Vector3 position = Object().Position();
    const float gap = targetHeight - position.y;
    if (gap == 0) {
        return;
    }
    // Capping the step at the gap prevents overshoot. With a gap of -0.5, speed 1 and a 0.02
    // second frame, the object sinks by 0.02.
    const float step = std::min(std::abs(gap), speedOfAdjustingHeight * Time::Delta());
    Object().SetPosition({position.x, position.y + std::copysign(step, gap), position.z});
}

} // namespace Halvesk
