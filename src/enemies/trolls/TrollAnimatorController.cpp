/*
 * Keeps four flags for a troll's animation and mirrors them into the animator. The play methods
 * clear the competing flags before setting their own, and do nothing once death has locked them.
 * The plain setters ignore that lock, because the stream and the reset go through them as well. A
 * reset lifts the lock and returns the troll to running.
 */
#include "enemies/trolls/TrollAnimatorController.h"

#include "enemies/death/DeathAnimAdjuster.h"
#include "platform/animation/Animator.h"

namespace Halvesk {

void TrollAnimatorController::SetIsRunning(bool value) {
    SetFlag(isRunning, running, value);
}

void TrollAnimatorController::SetIsShouting(bool value) {
    SetFlag(isShouting, shouting, value);
}

void TrollAnimatorController::SetIsAttacking(bool value) {
    SetFlag(isAttacking, attacking, value);
}

void TrollAnimatorController::SetIsDead(bool value) {
    // An unchanged value ends here, so that repeated calls with the same value don't start or stop
    // the death adjustment again.
    if (value == isDead) {
        return;
    }
    SetFlag(isDead, dead, value);
    if (deathAnimAdjuster) {
        if (value) {
            deathAnimAdjuster->StartAdjusting();
        } else {
            deathAnimAdjuster->StopAdjusting();
        }
    }
}

void TrollAnimatorController::PlayRunAnimation() {
    if (!isChangingAnimationLocked) {
        SetIsShouting(false);
        SetIsAttacking(false);
        SetIsRunning(true);
    }
}

void TrollAnimatorController::PlayShoutAnimation() {
    if (!isChangingAnimationLocked) {
        SetIsRunning(false);
        SetIsAttacking(false);
        SetIsShouting(true);
    }
}

void TrollAnimatorController::PlayAttackAnimation() {
    if (!isChangingAnimationLocked) {
        SetIsRunning(false);
        SetIsShouting(false);
        SetIsAttacking(true);
    }
}

void TrollAnimatorController::PlayDeathAnimation() {
    if (!isChangingAnimationLocked) {
        SetIsRunning(false);
        SetIsShouting(false);
        SetIsAttacking(false);
        SetIsDead(true);
        // The lock keeps later run, shout or attack requests from replacing the death pose. It is
        // not streamed, so it holds only where this method ran.
        isChangingAnimationLocked = true;
    }
}

void TrollAnimatorController::StopAnimations() {
    animator->SetEnabled(false);
}

void TrollAnimatorController::ResetElement() {
    // The animator comes on first, because flags set while it is off are stored but never reach
    // its parameters.
    animator->SetEnabled(true);
    isChangingAnimationLocked = false;
    SetIsRunning(true);
    SetIsAttacking(false);
    SetIsShouting(false);
    SetIsDead(false);
}

void TrollAnimatorController::Exchange(Stream& stream) {
    stream.Value(isDead, this, &TrollAnimatorController::SetIsDead);
    stream.Value(isAttacking, this, &TrollAnimatorController::SetIsAttacking);
    stream.Value(isShouting, this, &TrollAnimatorController::SetIsShouting);
    stream.Value(isRunning, this, &TrollAnimatorController::SetIsRunning);
}

bool TrollAnimatorController::IsAnimatorActive() const {
    return animator && animator->Object().IsActive() && animator->IsEnabled();
}

// The flag is stored even if the animator is missing or inactive, so the getters and the stream
// stay right. The parameter is skipped in that case and is not caught up later by itself.
void TrollAnimatorController::SetFlag(bool& flag, int parameter, bool value) {
    flag = value;
    if (IsAnimatorActive()) {
        animator->SetBool(parameter, value);
    }
}

} // namespace Halvesk
