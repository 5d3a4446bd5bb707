#include "coop/siege/SiegeTowerController.h"

#include "platform/physics/Physics.h"
#include "platform/system/Time.h"

#include <algorithm>

namespace Halvesk {
namespace {

/// How far above and below its line the ground is looked for.
constexpr float GroundReach = 30;
/// The most it leans, in degrees: a tall tower on a rough slope keeps near upright, and a wheel may leave the ground.
constexpr float MostLean = 6;

} // namespace

void SiegeTowerController::Start() {
    startingPosition = Object().Position();
    startingOrientation = Object().Rotation();
    startingRotation = doorsTransform->LocalEulerAngles();
    destinationRotation = startingRotation + Vector3{doorAngleRotation, 0, 0};
}

void SiegeTowerController::Update() {
    if (isMovingTowardsGate && !hasReachedDestination) {
        Roll();
    } else if (!hasOpenedDoors) {
        OpenDoor();
    }
}

void SiegeTowerController::Roll() {
    if (positionFromStartingToDestination >= 1) {
        hasReachedDestination = true;
        return;
    }
    positionFromStartingToDestination += movementSpeed * Time::Delta();
    Object().SetPose(OnTheGround(
        Lerp(startingPosition, destinationTransform->Position(), Clamp01(positionFromStartingToDestination))));
}

Pose SiegeTowerController::OnTheGround(const Vector3& point) const {
    const Pose upright{point, startingOrientation};
    if (groundLayers == LayerMask{}) {
        return upright;
    }
    // The wheels ahead of its middle and behind, and to its right and left, each side where its wheels meet the ground.
    Vector3 sides[4]{};
    int counts[4]{};
    std::vector<Vector3> grounds;
    for (const Vector3& foot : wheelFeet) {
        const Vector3 under = upright.TransformPoint(foot);
        const auto ground = Physics::Raycast(under + Axis::Up * GroundReach, Axis::Down, GroundReach * 2, groundLayers,
                                             Triggers::Ignore);
        if (!ground) {
            return upright;
        }
        const bool isOn[4]{foot.z > 0, foot.z<0, foot.x> 0, foot.x < 0};
        for (int side = 0; side < 4; ++side) {
            if (isOn[side]) {
                sides[side] += ground->point;
                ++counts[side];
            }
        }
        grounds.push_back(ground->point);
    }
    if (std::ranges::find(counts, 0) != std::end(counts)) {
        return upright;
    }
    for (int side = 0; side < 4; ++side) {
        sides[side] /= static_cast<float>(counts[side]);
    }
    const Vector3 forward = Normalized(sides[0] - sides[1]);
    const Vector3 right = Normalized(sides[2] - sides[3]);
    const Quaternion along = LookRotation(forward, Cross(forward, right));
    const float lean = Angle(along * Axis::Up, Axis::Up);
    Pose standing{point, lean > MostLean ? Slerp(startingOrientation, along, MostLean / lean) : along};
    // On the wheel that would sink the deepest.
    float lift = -Infinity;
    for (std::size_t wheel = 0; wheel < wheelFeet.size(); ++wheel) {
        lift = std::max(lift, grounds[wheel].y - standing.TransformPoint(wheelFeet[wheel]).y);
    }
    standing.position.y += lift;
    return standing;
}

void SiegeTowerController::OpenDoor() {
    if (angleFromStartingToDestination >= 1) {
        hasOpenedDoors = true;
        return;
    }
    angleFromStartingToDestination += Time::Delta();
    doorsTransform->SetLocalEulerAngles(
        Lerp(startingRotation, destinationRotation, Clamp01(angleFromStartingToDestination)));
}

} // namespace Halvesk
