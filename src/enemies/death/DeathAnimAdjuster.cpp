#include "enemies/death/DeathAnimAdjuster.h"

#include "platform/physics/Physics.h"

namespace Halvesk {
namespace {

/// Nearer than this, the body lies along the slope but for rounding.
constexpr float SettledDegrees = 1e-3f;

} // namespace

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
    const Quaternion rotation = body.Rotation();
    // Turning the whole body moves every bone and collider of it, so a body that lies as it should is left alone.
    if (Angle(rotation, targetRotation) > SettledDegrees) {
        body.SetRotation(RotateTowards(rotation, targetRotation, adjustSpeed * Time::Delta()));
    }
}

} // namespace Halvesk
