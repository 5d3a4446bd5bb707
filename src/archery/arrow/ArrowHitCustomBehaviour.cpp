/*
 * Two replacements for an arrow's standard stop, called from ArrowFlyController::StopOnContact:
 * one puts the attachment off until LateUpdate, the other stops foreign arrows at a player's head.
 */
#include "archery/arrow/ArrowHitCustomBehaviour.h"

#include "archery/arrow/ArrowFlyController.h"
#include "archery/looks/TrailRendererEnabler.h"
#include "platform/physics/Collider.h"
#include "platform/physics/RigidBody.h"

#include <utility>

namespace Halvesk {

void ArrowHitOnLateUpdateAttacher::ReactOnArrowHit(ArrowFlyController& arrow) {
    arrowFlyController = arrow;
    attachOnLateUpdate = true;
}

void ArrowHitOnLateUpdateAttacher::LateUpdate() {
    // Reads and clears the request in one step, so each is served once.
    if (!std::exchange(attachOnLateUpdate, false)) {
        return;
    }
    arrowFlyController->Object().SetParent(&Object());
    arrowFlyController->arrowRigidbody->SetKinematic(true);
    arrowFlyController->boxCollider->SetEnabled(false);
    arrowFlyController->trailRendererEnabler->TurnOffTrailRenderer();
}

void ArrowHitOwnHead::ReactOnArrowHit(ArrowFlyController& arrow) {
    // StopOnContact has already turned passing arrows away; this check covers a direct call.
    // LastCollision must be set by then.
    if (!LetsPass(arrow)) {
        arrow.StopArrow(*arrow.LastCollision);
    }
}

bool ArrowHitOwnHead::LetsPass(const ArrowFlyController& arrow) const {
    // Room objects, such as the orcs' arrows, belong to the master: only a player's own arrows are his.
    return !arrow.View()->IsRoomObject() && arrow.Owner() == Object().GetInParents<NetworkView>()->Owner();
}

} // namespace Halvesk
