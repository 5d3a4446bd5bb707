/*
 * Moves an arrow along its route at a steady speed in each fixed step, and shows or hides it
 * through an animator flag and two delayed calls. Reaching the end deactivates the arrow at once,
 * without the fade.
 */
#include "enemies/curves/MovingDirectionArrowController.h"

#include "enemies/curves/BezierArrowFollower.h"
#include "platform/animation/Animator.h"

namespace Halvesk {

void MovingDirectionArrowController::Start() {
    if (routeFollower) {
        routeFollower->OnRouteFinished.Add(this, &MovingDirectionArrowController::ReportReachedEnd);
    }
}

void MovingDirectionArrowController::FixedUpdate() {
    if (routeFollower) {
        routeFollower->UpdatePositonByDistance(speed * Time::Delta());
    }
}

void MovingDirectionArrowController::ReportReachedEnd() {
    // The event is shared by all arrows, so the argument tells listeners which one arrived.
    OnEndReached(*this);
    Object().SetActive(false);
}

void MovingDirectionArrowController::Appear(bool shouldActivate) {
    // Calls still pending from an earlier Disappear would otherwise hide or deactivate the arrow
    // after it has come back.
    hiding.Stop();
    deactivating.Stop();
    if (arrowModel) {
        arrowModel->SetActive(true);
    }
    if (animator) {
        animator->SetBool("ShouldAppear", true);
    }
    if (shouldActivate) {
        Object().SetActive(true);
    }
}

void MovingDirectionArrowController::Disappear(bool shouldDeactivate) {
    if (animator) {
        animator->SetBool("ShouldAppear", false);
    }
    // A repeated call starts the wait again, and its own argument decides: Disappear(false)
    // cancels a deactivation that was still pending.
    hiding.Stop();
    deactivating.Stop();
    hiding = CallAfter(HidingSeconds, [this] { HideSelf(); });
    if (shouldDeactivate) {
        deactivating = CallAfter(HidingSeconds, [this] { DeactivateSelf(); });
    }
}

void MovingDirectionArrowController::HideSelf() {
    if (arrowModel) {
        arrowModel->SetActive(false);
    }
}

void MovingDirectionArrowController::DeactivateSelf() {
    Object().SetActive(false);
}

} // namespace Halvesk
