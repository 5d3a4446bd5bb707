/*
 * Each time it is enabled, turns the pose drivers, pick-up hands and hand colliders on for the
 * owner and off for other copies. It then adjusts the hand offsets, on local and remote copies
 * alike.
 */
#include "player/rig/LocalControllerTracker.h"

#include "foundation/game/GameInfoCore.h"
#include "platform/input/TrackedPoseDriver.h"
#include "platform/physics/Collider.h"
#include "player/items/HandPickUpController.h"

namespace Halvesk {

void LocalControllerTracker::Enabled() {
    const bool isLocal = IsMine();
    for (const Ref<TrackedPoseDriver>& driver : trackedControllers) {
        driver->SetEnabled(isLocal);
    }
    for (const Ref<HandPickUpController>& hand : handInteracters) {
        hand->SetEnabled(isLocal);
    }
    for (const Ref<Collider>& collider : interactersColliders) {
        collider->SetEnabled(isLocal);
    }
    AdjustToPlatform(*rightHandRotationOffsetter, rightHandPositionOffset);
    AdjustToPlatform(*leftHandRotationOffsetter, leftHandPositionOffset);
}

void LocalControllerTracker::AdjustToPlatform(SceneObject& offsetter, const Vector3& positionOffset) {
    constexpr float picoHandsRotationOffset = 15;
    if (GameInfoCore::CurrentPlatform == TargetPlatform::PicoVR) {
        // The pose is set, not added to, so repeated enabling does not pile up the tilt. On other
        // platforms the offsetter keeps its pose and the position offset goes unused.
        offsetter.SetLocalPose({positionOffset, Euler(picoHandsRotationOffset, 0, 0)});
    }
}

} // namespace Halvesk
