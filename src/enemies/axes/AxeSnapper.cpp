#include "enemies/axes/AxeSnapper.h"

#include "enemies/axes/AxeController.h"
#include "platform/math/Random.h"
#include "platform/physics/Collider.h"

#include <cmath>
#include <variant>

namespace Halvesk {

void AxeHandle::Awake() {
    axeController = Object().GetInParents<AxeController>();
    axeController->AxeHandle = this;
}

namespace {

/// The axe's edge, from the point that it turns about in its flight.
constexpr Vector3 edgeFromBalance{0, 0.4f, 0.62f};
/// How far forward the stuck axe leans, so that its handle stands out of the target and down towards the thrower.
constexpr float edgeTilt = 35;

/// The point of the target nearest to the axe: of its box, turned with it, or of the box around any other shape.
Vector3 NearestPointOf(const Collider& target, const Vector3& point) {
    if (const auto* box = std::get_if<BoxShape>(&target.GetShape())) {
        const SceneObject& object = target.Object();
        const Vector3 half = box->size / 2.0f;
        const Vector3 local = object.InverseTransformPoint(point) - target.Center();
        return object.TransformPoint(glm::clamp(local, -half, half) + target.Center());
    }
    const Bounds bounds = target.WorldBounds();
    return glm::clamp(point, bounds.min, bounds.max);
}

} // namespace

bool AxeSnapper::AdmitsOnlyAxeHandles(const Collider& visitor) {
    return static_cast<bool>(visitor.Get<AxeHandle>());
}

void AxeSnapper::TriggerEntered(Collider& other) {
    const Ref<AxeHandle> handle = other.Get<AxeHandle>();
    if (!handle || !handle->axeController->IsEnabled()) {
        return;
    }
    AxeController& controller = *handle->axeController;
    controller.MarkAxeAsItHitSomething();

    // Its edge in the face that it met, turned a little this way or that from the way that it flew.
    SceneObject& axe = *handle->Object().Parent();
    const Vector3 flight = Flat(controller.ThrowDirection());
    const float heading =
        SquaredLength(flight) > 1e-10f ? Degrees(std::atan2(flight.x, flight.z)) : axe.EulerAngles().y;
    const float spread = Random.Range(minAxeRotationY, maxAxeRotationY) - (minAxeRotationY + maxAxeRotationY) / 2;
    const Quaternion stuck = Euler(edgeTilt, heading + spread, 0);
    axe.SetPose({NearestPointOf(*realCollider, axe.Position()) - stuck * edgeFromBalance, stuck});
    controller.StickIn(realCollider->Object());
}

} // namespace Halvesk
