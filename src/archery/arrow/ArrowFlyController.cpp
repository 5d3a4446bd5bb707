/*
 * Launches an arrow under physics, turns it along its velocity and ends the flight at a solid
 * contact or in a trigger with a listed tag. ShootArrow frees the body and sets the flags;
 * contacts then reach StopOnContact, where a custom behaviour on the struck object may let the
 * arrow pass or replace the standard stop. A stop clears IsFlying but leaves isFired set until
 * ResetElement, so the two flags together tell a spent arrow from one not yet launched.
 */
#include "archery/arrow/ArrowFlyController.h"

#include "archery/arrow/ArrowAudioController.h"
#include "archery/arrow/ArrowHitCustomBehaviour.h"
#include "archery/arrow/ArrowTeleportController.h"
#include "archery/looks/TrailRendererEnabler.h"
#include "enemies/identity/EnemyInfo.h"
#include "environment/props/DummyArrowInteraction.h"
#include "foundation/objects/CollisionEvents.h"
#include "foundation/pools/PhotonPrefabPoolElement.h"
#include "platform/physics/Collider.h"
#include "platform/physics/RigidBody.h"
#include "player/PlayerController.h"

#include <algorithm>

namespace Halvesk {
namespace {

// Enemies and players are looked up through the parents, so a hit on a limb counts; the dummy's
// component must sit on the struck object itself.
bool CatchesArrows(const SceneObject& object) {
    return object.GetInParents<EnemyInfo>() || object.GetInParents<PlayerController>() ||
           object.Get<DummyArrowInteraction>();
}

} // namespace

void ArrowFlyController::ShootArrow(const Vector3& velocity) {
    audioController->PlayArrowShot();
    Object().SetParent(nullptr);
    arrowRigidbody->SetKinematic(false);
    arrowRigidbody->useGravity = true;
    arrowRigidbody->collisionMode = CollisionMode::Swept;
    arrowRigidbody->velocity = velocity;
    SetIsFired(true);

    // Every client runs this launch, but only the owner's copy may carry its archer along.
    if (shouldTeleport && IsMine()) {
        arrowTeleportController->IsTeleporting = true;
    }
    if (haveTrailRenderer) {
        trailRendererEnabler->EnableTrailRenderer(true);
    }
}

void ArrowFlyController::SetIsFired(bool fired) {
    isFired = fired;
    IsFlying = fired;
    if (fired) {
        OnArrowFired();
        boxCollider->SetEnabled(true);
    }
}

Vector3 ArrowFlyController::FlyDirection() const {
    return Normalized(arrowRigidbody->velocity);
}

void ArrowFlyController::StopArrow(const Collision& collision) {
    // Only an arrow below an enemy keeps its parent; any other is left at the scene root.
    if (!Object().GetInParents<EnemyInfo>()) {
        Object().SetParent(nullptr);
    }
    // Shifts the whole arrow by the gap between tip and contact: with the contact at x = 10 and
    // the tip at 10.3, it moves by -0.3.
    Object().Move(collision.LastPoint().point - endOFBolthead->Position());
    DisableArrowMovement();
}

void ArrowFlyController::StopArrow() {
    // At 50 units per second and a step of 0.02 s this is 1 unit back. The velocity is read while
    // the body is still dynamic.
    Object().Move(-arrowRigidbody->velocity * Time::FixedStep);
    DisableArrowMovement();
}

void ArrowFlyController::DisableArrowMovement() {
    IsFlying = false;
    arrowRigidbody->SetKinematic(true);
    boxCollider->SetEnabled(false);
    OnStopFlying();
}

void ArrowFlyController::ResetElement() {
    OnStopFlying();
    // Clears both flags but leaves the collider alone, hence the explicit disabling below.
    SetIsFired(false);
    arrowRigidbody->SetKinematic(true);
    boxCollider->SetEnabled(false);
    LastCollision.reset();
}

void ArrowFlyController::Awake() {
    initialPose = Object().WorldPose();
    Object().SetPosition(farFarAway);
}

void ArrowFlyController::Enabled() {
    WhileEnabled(collisionEvents->OnCollisionEnterEvent, &ArrowFlyController::StopOnContact);
    WhileEnabled(collisionEvents->OnTriggerEnterEvent, &ArrowFlyController::StopInTrigger);
}

void ArrowFlyController::Update() {
    if (isFired && IsFlying) {
        Object().SetRotation(FromToRotation(Object().Right(), FlyDirection()) * Object().Rotation());
    }
}

void ArrowFlyController::StopOnContact(const Collision& collision) {
    // Stored before any reaction, because ArrowHitOwnHead reads it back from the arrow.
    LastCollision = collision;
    SceneObject& struck = *collision.object;
    const Ref<ArrowHitCustomBehaviour> customBehaviour = struck.Get<ArrowHitCustomBehaviour>();
    if (customBehaviour && customBehaviour->LetsPass(*this)) {
        return;
    }

    if (const Ref<PhotonPrefabPoolElement> carrier = struck.GetInParents<PhotonPrefabPoolElement>()) {
        carrier->AddChild(poolElement);
    }
    // Must precede StopArrow, which searches the new parents for an enemy.
    if (CatchesArrows(struck)) {
        Object().SetParent(&struck);
    }
    if (customBehaviour) {
        customBehaviour->ReactOnArrowHit(*this);
    } else {
        StopArrow(collision);
    }
}

void ArrowFlyController::StopInTrigger(Collider& trigger) {
    if (std::ranges::any_of(tagsToStopArrow, [&](TagType tag) { return HasTag(trigger.Object(), tag); })) {
        StopArrow();
    }
}

} // namespace Halvesk
