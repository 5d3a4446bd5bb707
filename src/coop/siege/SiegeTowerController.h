#pragma once

#include "platform/math/Pose.h"
#include "platform/physics/LayerMask.h"
#include "platform/scene/Component.h"

#include <vector>

namespace Halvesk {

/// A tower that the attackers roll up to the walls from the moment the scene starts, and whose drawbridge then
/// swings down. Every client moves its own copy on the same clock; nothing is sent.
class SiegeTowerController : public Component {
public:
    // Set by the scene.
    bool isMovingTowardsGate = true;
    /// Of the whole trip, each second.
    float movementSpeed = 0.1f;
    Ref<SceneObject> destinationTransform;
    Ref<SceneObject> doorsTransform;
    /// Added to the door's pitch when it is down.
    float doorAngleRotation = 90;
    /// The ground it rolls on, and where its wheels meet it in its own space, at its foot: on the way it rises, falls
    /// and leans with the ground under them. Without either it keeps upright on the straight line between its ends.
    LayerMask groundLayers;
    std::vector<Vector3> wheelFeet;

    bool HasReachedDestination() const { return hasReachedDestination; }
    bool HasOpenedDoors() const { return hasOpenedDoors; }
    float PositionFromStartingToDestination() const { return positionFromStartingToDestination; }
    float AngleFromStartingToDestination() const { return angleFromStartingToDestination; }

private:
    void Start() override;
    void Update() override;

    void Roll();
    /// Where it stands with its foot at that point of its line: on the ground under its wheels, if they find it.
    Pose OnTheGround(const Vector3& point) const;
    void OpenDoor();

    bool hasReachedDestination = false;
    bool hasOpenedDoors = false;
    float positionFromStartingToDestination = 0;
    float angleFromStartingToDestination = 0;
    Vector3 startingPosition{};
    Quaternion startingOrientation{};
    Vector3 startingRotation{};
    Vector3 destinationRotation{};
};

} // namespace Halvesk
