/*
 * Turns bumps between enemies, and blows on ice, into the shattering of a frozen enemy. Two
 * reporters, front and back, raise an event when another enemy touches them, and the controller
 * that listens breaks its enemy away from the side that was touched. The reporters are switched on
 * by the freeze event and off again by the reset. A separate collider component breaks the enemy
 * at a collision with anything.
 */
#include "enemies/freezing/FrozenEnemyCollisions.h"

#include "enemies/freezing/FreezeController.h"
#include "enemies/freezing/FrozenEnemyBreakController.h"
#include "enemies/identity/EnemyInfo.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Collision.h"

namespace Halvesk {

void ForceDirectionExploderController::CollisionEntered(const Collision& collision) {
    TriggerEntered(*collision.collider);
}

void ForceDirectionExploderController::TriggerEntered(Collider& other) {
    const Ref<EnemyInfo> enemy = other.Object().GetInParents<EnemyInfo>();
    // Colliders with no enemy above them are ignored, and so is the enemy that this reporter
    // belongs to, which would otherwise shatter itself.
    if (enemy && !Object().IsWithin(enemy->Object())) {
        OnCollisionAction();
    }
}

// Must come before this component is enabled, since Enabled subscribes to both reporters.
void FrozenEnemyBreakOnCollisionController::SetReferences(Ref<ForceDirectionExploderController> front,
                                                          Ref<ForceDirectionExploderController> back) {
    frontCollider = front;
    backCollider = back;
}

void FrozenEnemyBreakOnCollisionController::Enabled() {
    WhileEnabled(freezeController->OnFreeze, &FrozenEnemyBreakOnCollisionController::WatchForBumps);
    // The sides cross over: a bump in front throws the pieces backwards, and one from behind
    // throws them forwards.
    WhileEnabled(frontCollider->OnCollisionAction, &FrozenEnemyBreakOnCollisionController::BreakBackwards);
    WhileEnabled(backCollider->OnCollisionAction, &FrozenEnemyBreakOnCollisionController::BreakForwards);
}

void FrozenEnemyBreakOnCollisionController::BreakBackwards() {
    Break(-Object().Forward());
}

void FrozenEnemyBreakOnCollisionController::BreakForwards() {
    Break(Object().Forward());
}

void FrozenEnemyBreakOnCollisionController::Break(const Vector3& direction) {
    // The reporters may still raise their events while the enemy is not ice, and then nothing may
    // break.
    if (freezeController->IsFrozen()) {
        frozenEnemyBreakController->Break(direction);
    }
}

void FrozenEnemyBreakOnCollisionController::SetCollidersActive(bool active) {
    frontCollider->Object().SetActive(active);
    backCollider->Object().SetActive(active);
}

void FreezeColliderController::CollisionEntered(const Collision&) {
    frozenEnemyBreakController->Break(Object().Forward());
}

} // namespace Halvesk
