/*
 * Blends between the animated pose and an aimed one. The clip's events and the enemy's death only
 * switch the goal; LateUpdate moves the blend towards it and turns the bone by the matching share.
 */
#include "enemies/archers/WeaponIk.h"

#include "archery/hits/EnemyGetKilledController.h"
#include "archery/hits/HealthStateController.h"
#include "enemies/archers/EnemyArrowShootController.h"
#include "enemies/archers/OnArrowShootAnimationEventHandler.h"

namespace Halvesk {

void WeaponIk::ResetElement() {
    shouldAimAtTarget = false;
    animationBlend = 1;
}

void WeaponIk::Enabled() {
    WhileEnabled(arrowShootAnimationEventHandler->OnArrowAttachToString, &WeaponIk::ApplyAimAtTaget);
    WhileEnabled(arrowShootAnimationEventHandler->OnShootingFinished, &WeaponIk::StopAiming);
    WhileEnabled(enemyGetKilledController->OnEnemyGotKilled, &WeaponIk::StopAiming);
}

void WeaponIk::LateUpdate() {
    if (!healthStateController->IsAlive()) {
        return;
    }
    // A full change takes one second: 0.25 s after aiming starts the blend is 0.75, and the bone
    // gets a quarter of the turn.
    animationBlend = MoveTowards(animationBlend, shouldAimAtTarget ? 0 : 1, Time::Delta());
    // A bone that no animator has posed since the last twist would be twisted further and further.
    if (animationBlend == 1 || bone->LocalRotation() == twistedRotation) {
        return;
    }
    const Vector3 toTarget = enemyArrowShootController->PositionToShootAt() - aimTransform->Position();
    const Quaternion fullTurn = FromToRotation(aimTransform->Forward(), toTarget);
    // The turn is in world space, so it multiplies from the left.
    bone->SetRotation(Slerp(fullTurn, Quaternion{}, animationBlend) * bone->Rotation());
    twistedRotation = bone->LocalRotation();
}

} // namespace Halvesk
