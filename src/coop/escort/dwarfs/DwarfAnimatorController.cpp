/*
 * Translates a dwarf's actions into animator flags, triggers and speeds. The Play methods switch
 * between exclusive movement poses by setting one flag and clearing its rivals, while kneeling is
 * layered on by a delayed routine once the dwarf's health reports death. Playback speed follows
 * walking speed through a factor measured at initialization. Part of the state is exchanged over
 * the network through the same setters that local code uses. Getters and setters tolerate a
 * missing animator: reads give false or zero and writes do nothing.
 */
#include "coop/escort/dwarfs/DwarfAnimatorController.h"

#include "archery/hits/HealthStateController.h"
#include "enemies/movement/EnemyMovementController.h"
#include "platform/animation/Animator.h"
#include "platform/math/Random.h"

namespace Halvesk {
namespace {

/// Each client draws the troop's gait phases and kneeling for itself.
RandomSource looks(0x64776172);

} // namespace

void DwarfAnimatorController::Awake() {
    Initialize();
}

void DwarfAnimatorController::Initialize() {
    if (animator && enemyMovementController && enemyMovementController->normalSpeed != 0) {
        // Ties the multiplier found in the animator to the normal speed. A multiplier of 1.2 at a
        // normal speed of 3 gives 0.4, so a speed of 6 later yields 2.4. It has to be read before
        // a scaled multiplier is written, or the factor would build on the scaled value. Without
        // an animator or with a normal speed of zero, the factor stays as it was, 1 at first.
        animationSpeedMultiplierFactor = animator->GetFloat(speedMultiplier) / enemyMovementController->normalSpeed;
    }
    PlayRunningAnim();
}

void DwarfAnimatorController::Enabled() {
    // Drawn anew at each enabling, so fallen dwarfs differ in both the pace and the moment of
    // kneeling.
    SetKneelingSpeed(looks.Range(minKneelingSpeed, maxKneelingSpeed));
    waitForKneeling = looks.Range(minKneelingTimeOffset, maxKneelingTimeOffset);
    // A dwarf enabled after its death will not hear the death event, so kneeling starts here, and
    // neither the run nor the subscription is needed. Health that has not been set yet must not be
    // taken for death.
    if (healthstateController && healthstateController->HasHealthBeenSet() && !healthstateController->IsAlive()) {
        StartRoutine(Kneeling());
        return;
    }
    SetIsRunning(true);
    if (healthstateController) {
        WhileEnabled(healthstateController->OnDied, &DwarfAnimatorController::PlayKneelingAnimation);
    }
}

void DwarfAnimatorController::PlayKneelingAnimation(Ref<HealthStateController> /*health*/) {
    StartRoutine(Kneeling());
}

Routine DwarfAnimatorController::Kneeling() {
    // The wait of up to 0.8 seconds keeps a troop that dies together from dropping in unison.
    co_await Seconds(waitForKneeling);
    SetIsKneeling(true);
}

float DwarfAnimatorController::SpeedMultiplier() const {
    return animator ? animator->GetFloat(speedMultiplier) : 0;
}

void DwarfAnimatorController::SetSpeedMultiplier(float value) {
    if (animator) {
        animator->SetFloat(speedMultiplier, value);
    }
}

bool DwarfAnimatorController::IsWalking() const {
    return animator && animator->GetBool(isWalking);
}

void DwarfAnimatorController::SetIsWalking(bool value) {
    if (animator) {
        animator->SetBool(isWalking, value);
    }
}

bool DwarfAnimatorController::IsRunning() const {
    return animator && animator->GetBool(isRunning);
}

void DwarfAnimatorController::SetIsRunning(bool value) {
    if (!animator) {
        return;
    }
    // The comparison has to precede the write below, which would make both sides equal. Setting
    // the same value again, as repeated network updates do, leaves the gait undisturbed. A change
    // in either direction, to running or away from it, picks a new moment.
    if (animator->GetBool(isRunning) != value) {
        SetRandomAnimFrame(shieldRunName, 0);
    }
    animator->SetBool(isRunning, value);
}

bool DwarfAnimatorController::IsIdling() const {
    return animator && animator->GetBool(isIdling);
}

void DwarfAnimatorController::SetIsIdling(bool value) {
    if (animator) {
        animator->SetBool(isIdling, value);
    }
}

bool DwarfAnimatorController::IsShieldIdling() const {
    return animator && animator->GetBool(isBlockIdling);
}

void DwarfAnimatorController::SetIsShieldIdling(bool value) {
    if (animator) {
        animator->SetBool(isBlockIdling, value);
    }
}

bool DwarfAnimatorController::IsKneeling() const {
    return animator && animator->GetBool(isKneeling);
}

void DwarfAnimatorController::SetIsKneeling(bool value) {
    if (animator) {
        animator->SetBool(isKneeling, value);
    }
}

void DwarfAnimatorController::SetIsRunningBack(bool value) {
    if (animator) {
        animator->SetBool(isRunningBack, value);
    }
}

void DwarfAnimatorController::SetIsRotatingLeft(bool value) {
    if (animator) {
        animator->SetBool(isRotatingLeft, value);
    }
}

void DwarfAnimatorController::SetIsRotatingRight(bool value) {
    if (animator) {
        animator->SetBool(isRotatingRight, value);
    }
}

void DwarfAnimatorController::SetKneelingSpeed(float value) {
    if (animator) {
        animator->SetFloat(kneelingSpeedAnimatorShash, value);
    }
}

// The six flags set here exclude one another, so a new pose needs its own flag here and a matching
// clear in each of the other Play methods. The walking and kneeling flags are left alone.
void DwarfAnimatorController::PlayRunningAnim() {
    SetIsRunning(true);
    SetIsIdling(false);
    SetIsShieldIdling(false);
    SetIsRunningBack(false);
    SetIsRotatingLeft(false);
    SetIsRotatingRight(false);
}

// Leaving the run goes through SetIsRunning, so the random restart of the run cycle happens here
// too if the dwarf was running.
void DwarfAnimatorController::PlayShieldingAnim() {
    SetIsShieldIdling(true);
    SetIsIdling(false);
    SetIsRunning(false);
    SetIsRunningBack(false);
    SetIsRotatingLeft(false);
    SetIsRotatingRight(false);
}

void DwarfAnimatorController::PlayRunningBackAnim() {
    SetIsRunningBack(true);
    SetIsIdling(false);
    SetIsShieldIdling(false);
    SetIsRunning(false);
    SetIsRotatingLeft(false);
    SetIsRotatingRight(false);
}

void DwarfAnimatorController::PlayRotatingLeftAnim() {
    SetIsRotatingLeft(true);
    SetIsIdling(false);
    SetIsShieldIdling(false);
    SetIsRunning(false);
    SetIsRotatingRight(false);
    SetIsRunningBack(false);
}

void DwarfAnimatorController::PlayRotatingRightAnim() {
    SetIsRotatingRight(true);
    SetIsIdling(false);
    SetIsShieldIdling(false);
    SetIsRunning(false);
    SetIsRotatingLeft(false);
    SetIsRunningBack(false);
}

void DwarfAnimatorController::PlayIdleAnim() {
    SetIsIdling(true);
    SetIsShieldIdling(false);
    SetIsRunning(false);
    SetIsRotatingLeft(false);
    SetIsRunningBack(false);
    SetIsRotatingRight(false);
}

// Triggers are not part of Exchange, so a shout plays only where this is called.
void DwarfAnimatorController::Shout() {
    if (animator) {
        animator->SetTrigger(shout);
    }
}

void DwarfAnimatorController::BlockHit() {
    if (animator) {
        animator->SetTrigger(blockImpact);
    }
}

void DwarfAnimatorController::SetSpeedMultiplierBasedOnDwarfSpeed(float dwarfSpeed) {
    SetSpeedMultiplier(animationSpeedMultiplierFactor * dwarfSpeed);
}

// The drawn number is the starting point as a share of the clip, from 0 to 1. The animator is not
// checked here, so callers must do that first, as SetIsRunning does.
void DwarfAnimatorController::SetRandomAnimFrame(int name, int layer) {
    animator->Play(name, layer, looks.Range(0.0f, 1.0f));
}

// Running back, rotating and kneeling are not exchanged here. The setters run on receipt, so a
// received running flag that differs from the local one also restarts the gait at a locally drawn
// moment.
void DwarfAnimatorController::Exchange(Stream& stream) {
    stream.Value(IsWalking(), this, &DwarfAnimatorController::SetIsWalking);
    stream.Value(IsRunning(), this, &DwarfAnimatorController::SetIsRunning);
    stream.Value(IsIdling(), this, &DwarfAnimatorController::SetIsIdling);
    stream.Value(IsShieldIdling(), this, &DwarfAnimatorController::SetIsShieldIdling);
    stream.Value(SpeedMultiplier(), this, &DwarfAnimatorController::SetSpeedMultiplier);
}

} // namespace Halvesk
