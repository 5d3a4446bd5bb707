#include "enemies/death/DeathAnimAdjuster.h"

#include "platform/physics/Physics.h"

namespace Halvesk {

void DeathAnimAdjuster::StartAdjusting() {
    SetEnabled(true);
    const auto ground = Physics::Raycast(Object().Position(), Axis::Down, groundReach, layerMask, Triggers::Ignore);
    const Vector3 normal = ground ? ground->normal : Vector3{};

    const SceneObject& body = *transformToRotate;
    const float slope = Angle(normal, body.Up());
    const bool isFacingUphill = Angle(body.Forward(), normal) > 90;
    targetRotation = AngleAxis(isFacingUphill ? -slope : slope, body.Right()) * body.Rotation();
}

void DeathAnimAdjuster::StopAdjusting() {
    SetEnabled(false);
    targetRotation = {};
}

void DeathAnimAdjuster::AdjustBodyToGround() {
    SceneObject& body = *transformToRotate;
    body.SetRotation(RotateTowards(body.Rotation(), targetRotation, adjustSpeed * Time::Delta()));
}

} // namespace Halvesk
