#pragma once

#include "platform/network/NetworkedComponent.h"

#include <vector>

namespace Halvesk {

class Collider;
class HandPickUpController;
class TrackedPoseDriver;

/// Lets only the local player's copy follow the tracked devices and touch the world with its hands.
class LocalControllerTracker : public NetworkedComponent {
public:
    // Set by the template.
    std::vector<Ref<TrackedPoseDriver>> trackedControllers;
    std::vector<Ref<HandPickUpController>> handInteracters;
    std::vector<Ref<Collider>> interactersColliders;
    Ref<SceneObject> leftHandRotationOffsetter, rightHandRotationOffsetter;
    Vector3 leftHandPositionOffset{}, rightHandPositionOffset{};

    /// Tilts and shifts a hand on the one target platform whose controllers sit differently in the fist.
    static void AdjustToPlatform(SceneObject& offsetter, const Vector3& positionOffset);

private:
    void Enabled() override;
};

/// Holds the room-scale play area.
class RoomScaleHolder : public Component {
public:
    Ref<SceneObject> RoomScale;
};

} // namespace Halvesk
