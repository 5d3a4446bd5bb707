#include "enemies/axes/AxeSnapper.h"

#include "enemies/axes/AxeController.h"
#include "platform/math/Random.h"
#include "platform/physics/Collider.h"

namespace Halvesk {

void AxeHandle::Awake() {
    axeController = Object().GetInParents<AxeController>();
    axeController->AxeHandle = this;
}

void AxeSnapper::TriggerEntered(Collider& other) {
    constexpr Vector3 offsetFromSurface{-0.5f, 0, 0};

    const Ref<AxeHandle> handle = other.Get<AxeHandle>();
    if (!handle || !handle->axeController->IsEnabled()) {
        return;
    }
    handle->axeController->MarkAxeAsItHitSomething();

    SceneObject& axe = *handle->Object().Parent();
    const Bounds target = realCollider->WorldBounds();
    axe.SetPosition(glm::clamp(axe.Position(), target.min, target.max) + offsetFromSurface);
    Vector3 angles = axe.EulerAngles();
    angles.y = Random.Range(minAxeRotationY, maxAxeRotationY);
    axe.SetEulerAngles(angles);
}

} // namespace Halvesk
