#pragma once

#include "platform/scene/Component.h"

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

    bool HasReachedDestination() const { return hasReachedDestination; }
    bool HasOpenedDoors() const { return hasOpenedDoors; }
    float PositionFromStartingToDestination() const { return positionFromStartingToDestination; }
    float AngleFromStartingToDestination() const { return angleFromStartingToDestination; }

private:
    void Start() override;
    void Update() override;

    void Roll();
    void OpenDoor();

    bool hasReachedDestination = false;
    bool hasOpenedDoors = false;
    float positionFromStartingToDestination = 0;
    float angleFromStartingToDestination = 0;
    Vector3 startingPosition{};
    Vector3 startingRotation{};
    Vector3 destinationRotation{};
};

} // namespace Halvesk
