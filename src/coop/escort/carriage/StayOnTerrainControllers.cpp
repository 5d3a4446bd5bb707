/*
 * Keeps carriage parts resting on uneven ground by casting rays down onto the terrain in each
 * physics step and easing the object towards the pose that the hits describe. Both controllers
 * follow the same path: cast from the support points, give up if a ray misses, build a position
 * and facing from the hits, then take a limited step towards them. The first handles a body on two
 * axles, the second an axle that points at its joint. Neither chooses a horizontal place; they
 * keep the object's own x and z.
 */
#include "coop/escort/carriage/StayOnTerrainControllers.h"

#include "foundation/layers/LayerType.h"

namespace Halvesk {
namespace {

void StepTowards(SceneObject& object, const Vector3& position, const Quaternion& rotation, float maxStep) {
    object.SetPosition(MoveTowards(object.Position(), position, maxStep));
    object.SetRotation(RotateTowards(object.Rotation(), rotation, maxStep));
}

} // namespace

void FourSupportPointsVerticalObjectStayOnTerrainController::Awake() {
    terrainLayerMask = LayerMask::Of(LayerType::terrain);
}

std::optional<RayHit>
FourSupportPointsVerticalObjectStayOnTerrainController::CastDown(const SceneObject& supportPoint) const {
    // The ray starts above the support point, so a point that has sunk into the ground still finds
    // the surface. With the default offset of 5 and length of 10, it covers 5 above to 5 below the
    // point.
    return Physics::Raycast(supportPoint.Position() + raycastOriginOffset, raycastDirection, rayMaxDistance,
                            terrainLayerMask);
}

void FourSupportPointsVerticalObjectStayOnTerrainController::FixedUpdate() {
    StayOnTerrain(Time::Delta());
}

void FourSupportPointsVerticalObjectStayOnTerrainController::StayOnTerrain(float deltaTime) {
    backLeftRaycastHit = CastDown(*backOnTerrainLeft);
    backRightRaycastHit = CastDown(*backOnTerrainRight);
    frontLeftRaycastHit = CastDown(*frontOnTerrainLeft);
    frontRightRaycastHit = CastDown(*frontOnTerrainRight);
    // One miss leaves the object in its present pose, since a height or pitch from partial hits
    // would tilt it wrongly.
    if (!backLeftRaycastHit || !backRightRaycastHit || !frontLeftRaycastHit || !frontRightRaycastHit) {
        return;
    }
    // The higher side wins, so neither wheel ends up under the ground: hits at 1.0 and 1.4 give
    // 1.4.
    backYPosition = std::max(backLeftRaycastHit->point.y, backRightRaycastHit->point.y);
    frontYPosition = std::max(frontLeftRaycastHit->point.y, frontRightRaycastHit->point.y);
    const Vector3 back = backCenter->Position();
    const Vector3 front = frontCenter->Position();
    backPosition = {back.x, backYPosition, back.z};
    frontPosition = {front.x, frontYPosition, front.z};
    forward = Normalized(frontPosition - backPosition);

    SceneObject& object = Object();
    // The height comes from the back axle alone; the front axle only affects the pitch through the
    // forward direction.
    position = {object.Position().x, backYPosition, object.Position().z};
    StepTowards(object, position, LookRotation(forward, object.Up()), maxRotationSpeed * deltaTime);
}

void TwoSupportPointsConnectedObjectStayOnTerrainController::Awake() {
    terrainLayerMask = LayerMask::Of(LayerType::terrain);
}

std::optional<RayHit>
TwoSupportPointsConnectedObjectStayOnTerrainController::CastDown(const SceneObject& supportPoint) const {
    return Physics::Raycast(supportPoint.Position() + raycastOriginOffset, raycastDirection, rayMaxDistance,
                            terrainLayerMask);
}

void TwoSupportPointsConnectedObjectStayOnTerrainController::FixedUpdate() {
    StayOnTerrain(Time::Delta());
}

void TwoSupportPointsConnectedObjectStayOnTerrainController::StayOnTerrain(float deltaTime) {
    leftRaycastHit = CastDown(*leftSupportPoint);
    rightRaycastHit = CastDown(*rightSupportPoint);
    if (!leftRaycastHit || !rightRaycastHit) {
        return;
    }
    SceneObject& object = Object();
    position = object.Position();
    // Halfway between the two hits: left at 2 and right at 1 give 1.5. The height must be set
    // before the directions below, which start from this point.
    position.y = rightRaycastHit->point.y + (leftRaycastHit->point.y - rightRaycastHit->point.y) * 0.5f;
    right = Normalized(rightRaycastHit->point - position);
    forward = Normalized(joint->Position() - position);
    upwards = Normalized(Cross(right, forward));
    // The cross product may point down, depending on how the two directions lie; turning it round
    // keeps the part upright.
    if (upwards.y < 0) {
        upwards = -upwards;
    }
    StepTowards(object, position, LookRotation(forward, upwards), maxRotationSpeed * deltaTime);
}

} // namespace Halvesk
