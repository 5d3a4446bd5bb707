/*
 * Takes the tracking space, and with shooting also the bow and the second hand, out of their usual
 * parents and puts them back later. The component's enabled state is the flag that the view is
 * held: it lets Update run and ties the three inputs to their methods. Turning on saves what
 * turning off restores, so the two must stay matched step by step. The view itself moves through
 * `viewPointSetter`, which carries the tracking space as its child.
 */
#include "devtools/capture/ViewPointPerformanceTests.h"

#include "platform/input/Input.h"
#include "platform/physics/Collider.h"

namespace Halvesk {

void ViewPointPerformanceTests::TurnOnViewPointsTests(bool isShooting) {
    if (IsEnabled()) {
        // Held already, perhaps with the other choice of bow: let go first, so that nothing remembers the held
        // places as its own.
        TurnOffViewPointsTests();
    }
    SetEnabled(true);
    Object().SetLocalScale(1);
    // Read before the parent changes and before Update begins to overwrite the local pose on each
    // frame. Saved any later, these values would not be the ones to go back to.
    parentToFreezeBaseRotation = trackingSpace->LocalRotation();
    parentToFreezeBasePosition = trackingSpace->LocalPosition();
    trackingSpace->SetParent(viewPointSetter.Get());
    isShootingEnabled = isShooting;
    if (isShootingEnabled) {
        bowParentBaseParent = bowParent->Parent();
        bowParent->SetParent(bowPositionSetter.Get(), Keep::LocalPose);
        // Reset first, so that the custom turn starts from a fresh pose and does not add up over
        // repeated holds. The hand below is treated likewise.
        bowParent->SetLocalPose({});
        bowParent->SetLocalRotation(bowParent->LocalRotation() * Euler(bowCustomRotation));

        rightControllerPfBaseParent = rightControllerPf->Parent();
        rightControllerPf->SetParent(bowPositionSetter.Get(), Keep::LocalPose);
        rightControllerPf->SetLocalPose({secondHandPositionOffset});
        rightControllerPf->SetLocalRotation(rightControllerPf->LocalRotation() * Euler(xAngleOffset, 0, 0));
    }
    SetCollidersEnabled(false);
    // One past the last index: with five points it is 5. An index from an earlier hold is kept if
    // it still fits, so the test resumes at the same point.
    lastViewPointId = static_cast<int>(elvenTownViewPoints.size());
    if (viewPointId < firstViewPointId || viewPointId >= lastViewPointId) {
        viewPointId = firstViewPointId;
    }
    Input::SetPositionTracking(false);
    ApplyViewPoint();
}

void ViewPointPerformanceTests::TurnOffViewPointsTests() {
    if (!IsEnabled()) {
        return;
    }
    SetEnabled(false);
    Object().SetLocalScale(2);
    // Back where it was before the view was held, recentring and turn included.
    trackingSpace->SetParent(viewPointSetter->Parent().Get(), Keep::LocalPose);
    trackingSpace->SetLocalRotation(parentToFreezeBaseRotation);
    trackingSpace->SetLocalPosition(parentToFreezeBasePosition);
    // Still the choice made when the hold began, so the bow and hand are put back only if they
    // were taken. Just their parents were saved: the bow gets a default local pose and the hand
    // the rotation in `handBaseRotation`.
    if (isShootingEnabled) {
        bowParent->SetParent(bowParentBaseParent.Get(), Keep::LocalPose);
        bowParent->SetLocalPose({});
        rightControllerPf->SetParent(rightControllerPfBaseParent.Get(), Keep::LocalPose);
        rightControllerPf->SetLocalPose({{}, handBaseRotation});
        arrowHandGrip->SetLocalScale(arrowHandGripBaseScale);
        StopAllRoutines();
    }
    SetCollidersEnabled(true);
    Input::SetPositionTracking(true);
}

void ViewPointPerformanceTests::Enabled() {
    if (nextViewPointInput) {
        WhileEnabled(nextViewPointInput->OnPressed, &ViewPointPerformanceTests::NextViewPoint);
    }
    if (previousViewPointInput) {
        WhileEnabled(previousViewPointInput->OnPressed, &ViewPointPerformanceTests::PreviousViewPoint);
    }
    if (turnOffViewPointInput) {
        WhileEnabled(turnOffViewPointInput->OnPressed, &ViewPointPerformanceTests::TurnOffViewPointsTests);
    }
}

void ViewPointPerformanceTests::Update() {
    // Undoes what the head did this frame, so that the eye stays where the view point has put it.
    trackingSpace->SetLocalPosition(-cameraVRTransform->LocalPosition());
    trackingSpace->SetLocalRotation(Inverse(cameraVRTransform->LocalRotation()));
}

void ViewPointPerformanceTests::NextViewPoint() {
    if (++viewPointId == lastViewPointId) {
        viewPointId = firstViewPointId;
    }
    ApplyViewPoint();
}

void ViewPointPerformanceTests::PreviousViewPoint() {
    // With a first index of 0 and five points, stepping back from 0 gives -1 and so 4, as stepping
    // on from 4 gives 5 and so 0.
    if (--viewPointId == firstViewPointId - 1) {
        viewPointId = lastViewPointId - 1;
    }
    ApplyViewPoint();
}

void ViewPointPerformanceTests::ApplyViewPoint() {
    // Checked against the list itself, since the list may be empty or `firstViewPointId` may lie
    // outside it. The view then stays where it is.
    if (viewPointId < 0 || viewPointId >= std::ssize(elvenTownViewPoints)) {
        return;
    }
    const Ref<SceneObject>& point = elvenTownViewPoints[static_cast<std::size_t>(viewPointId)];
    viewPointSetter->SetPose(point->WorldPose());
}

void ViewPointPerformanceTests::SetCollidersEnabled(bool enabled) {
    // Each entry of the list must be set, as it is used unchecked; only the head's collider may be
    // absent.
    for (const Ref<Collider>& collider : bodyColliders) {
        collider->SetEnabled(enabled);
    }
    if (headCollider) {
        headCollider->SetEnabled(enabled);
    }
}

} // namespace Halvesk
