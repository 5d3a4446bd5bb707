#include "enemies/movement/DirectMovement.h"

namespace Halvesk {

Quaternion GroundMovement::CalculateRotation(SceneObject& mover, const TurningStep& step) {
    const Vector3 direction = Normalized(step.target - mover.Position());
    const float yaw = Degrees(std::atan2(direction.x, direction.z));
    return Slerp(mover.Rotation(), AngleAxis(yaw, Axis::Up), step.rotationSpeed);
}

Vector3 GroundMovement::CalculatePosition(SceneObject& mover, const MovementStep& step) {
    return MoveTowards(mover.Position(), step.target, step.distanceToMove);
}

// A lean measured between the runner's and the target's places as seen from the world's origin would depend on where
// the map lies: on a road ten units from it a runner bound straight ahead lay at 45 degrees on its side. It runs level
// from side to side.
Quaternion FastGroundMovement::CalculateRotation(SceneObject& mover, const TurningStep& step) {
    const Vector3 toward = step.target - mover.Position();
    if (Length(toward) < 1e-5f) {
        return mover.Rotation();
    }
    return Slerp(mover.Rotation(), LookRotation(Normalized(toward)), step.rotationSpeed);
}

Quaternion AirMovement::CalculateRotation(SceneObject& mover, const TurningStep& step) {
    const Vector3 direction = Normalized(step.target - mover.Position());
    const float turn = SignedAngle(Flat(mover.Forward()), Flat(direction), Axis::Up);
    const Quaternion bank = AngleAxis(Clamp(-turn, MinZRotation, MaxZRotation), Axis::Forward);
    return Lerp(mover.Rotation(), LookRotation(direction) * bank, step.rotationSpeed);
}

Vector3 AirMovement::CalculatePosition(SceneObject& mover, const MovementStep& step) {
    return mover.Position() + mover.Forward() * std::min(step.distanceToMove, step.maxDistance);
}

} // namespace Halvesk
