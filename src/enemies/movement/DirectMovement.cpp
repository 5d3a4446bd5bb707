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

Quaternion FastGroundMovement::CalculateRotation(SceneObject& mover, const TurningStep& step) {
    Vector3 angles = EulerAngles(LookRotation(Normalized(step.target - mover.Position())));
    angles.z += SignedAngle(mover.Position(), step.target, mover.Forward());
    return Slerp(mover.Rotation(), Euler(angles), step.rotationSpeed);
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
