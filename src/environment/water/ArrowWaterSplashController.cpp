/*
 * Turns an arrow's entry into the water's trigger into a pooled splash, placed by a ray cast along
 * the arrow's axis against the surface collider alone.
 */
#include "environment/water/ArrowWaterSplashController.h"

#include "archery/arrow/ArrowFlyController.h"
#include "foundation/pools/PrefabPoolController.h"
#include "platform/input/Input.h"
#include "platform/physics/Physics.h"

namespace Halvesk {

void ArrowWaterSplashController::TriggerEntered(Collider& other) {
    const Ref<ArrowFlyController> arrow = other.Object().Get<ArrowFlyController>();
    const Ref<PrefabPoolController> pool = PrefabPoolController::Instance();
    if (!arrow || !waterCollider || !pool) {
        return;
    }
    const SceneObject& flight = arrow->Object();
    const Vector3 axis = Normalized(flight.TransformDirection(Axis::Right));
    // The arrow may already be under the surface when the trigger reports it, so the ray starts 10
    // metres back and still reaches 90 metres ahead of the arrow.
    const Vector3 origin = flight.Position() - axis * (RayStartBehind * UnitsPerMetre);
    if (const std::optional<RayHit> hit = Physics::Raycast(*waterCollider, origin, axis, RayLength * UnitsPerMetre)) {
        pool->InstantiateFromPool(splashPrefab, hit->point, Quaternion{});
    }
}

} // namespace Halvesk
