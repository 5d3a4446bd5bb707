#pragma once

#include "platform/scene/SceneObject.h"
#include "player/hands/HandSide.h"

namespace Halvesk {

class GestureHand;
class HandPickUpController;
class ManualPoseRecenter;
class PlayerCameraController;
class SnapTurn;

/// A head and two hands that follow the player's, shared by the match and the main menu. All three have a world
/// scale of 1.
struct TrackedRig {
    SceneObject& head;
    /// Each hand is the child of its tracked controller.
    SceneObject& leftHand;
    SceneObject& rightHand;
    SnapTurn& snapTurn;
    ManualPoseRecenter& recenter;

    SceneObject& HandOn(HandSide side) const { return side == HandSide::Left ? leftHand : rightHand; }
};

/// Builds root / snap turn / recentred rotation / play area / head and controllers. The root stands on the floor.
TrackedRig AddTrackedRig(SceneObject& root);
/// Makes the object the camera, with its fade and what a dying player sees.
PlayerCameraController& AddEye(SceneObject& eye);
/// Lets the controllers vibrate in this scene.
void AddHaptics(SceneObject& object);
/// A child of the hand that grabs with the grip and uses with the trigger.
HandPickUpController& AddGrabber(SceneObject& hand, HandSide side);
/// An inactive child of the hand with a glove for every gesture.
GestureHand& AddGestureHand(SceneObject& hand, HandSide side);

} // namespace Halvesk
