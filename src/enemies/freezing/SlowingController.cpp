/*
 * Slows an enemy in two separate ways. The slowed state divides its movement and animation speed
 * by slowFactor and shows the frost, either until it is switched off or for a set time. Update,
 * which runs only while the component is enabled, instead brings the enemy to a complete stop
 * within a second and then disables itself. The public setters send their request to the master,
 * where the Rpc methods act on it.
 */
#include "enemies/freezing/SlowingController.h"

#include "enemies/freezing/BodyFreezeEffect.h"
#include "enemies/lifecycle/EnemyAnimatorStateController.h"
#include "enemies/movement/EnemyMovementController.h"

namespace Halvesk {

void SlowingController::DeclareCalls(RemoteCalls<SlowingController>& calls) {
    calls.Add<&SlowingController::RpcSetSlowed>("RpcSetSlowed", From::Anyone);
    calls.Add<&SlowingController::RpcSetTimedSlowed>("RpcSetTimedSlowed", From::Anyone);
}

void SlowingController::SetIsSlowed(bool value) {
    // The animator speed is scaled relative to its present value, so a repeated call must not get
    // through. With a slowFactor of 2, a speed of 1 becomes 0.5 and later 1 again, but slowing
    // twice would leave 0.25.
    if (value == isSlowed) {
        return;
    }
    isSlowed = value;

    EnemyAnimatorStateController& animation = *enemyAnimatorStateController;
    if (isSlowed) {
        enemyMovementController->SpeedMultiplier = 1 / slowFactor;
        animation.SetAnimatorSpeed(animation.AnimatorSpeed() / slowFactor);
        slowingEffect->EnableVisualEffect();
    } else {
        enemyMovementController->SpeedMultiplier = 1;
        animation.SetAnimatorSpeed(animation.AnimatorSpeed() * slowFactor);
        slowingEffect->DisableVisualEffect();
    }
}

void SlowingController::SetSlowed(bool isToBeSlowed) {
    // While a timed slowing runs, the plain switch is ignored, so it can neither shorten nor
    // replace it.
    if (!timeSlowed) {
        Call<&SlowingController::RpcSetSlowed>(To::Master, isToBeSlowed);
    }
}

void SlowingController::SetTimedSlowed(bool isToBeSlowed) {
    Call<&SlowingController::RpcSetTimedSlowed>(To::Master, isToBeSlowed);
}

void SlowingController::ResetElement() {
    StopAllRoutines();
    isSlowed = false;
    timeSlowed = false;
    startingAnimatorSpeed = 0;
    // Left above 1, the clock would make the next winding down end in its first frame.
    t = 0;
}

void SlowingController::Enabled() {
    // Update scales this fixed speed rather than the present one, which would shrink faster with
    // every frame.
    startingAnimatorSpeed = enemyAnimatorStateController->AnimatorSpeed();
}

void SlowingController::Update() {
    // Falls evenly from 1 to 0 over one second: at t = 0.25 the animator still runs at 0.75 of its
    // starting speed.
    const float remaining = 1 - Clamp01(t);
    enemyAnimatorStateController->SetAnimatorSpeed(startingAnimatorSpeed * remaining);
    enemyMovementController->SpeedMultiplier = remaining;

    t += Time::Delta();
    if (t > 1) {
        enemyAnimatorStateController->SetAnimatorEnabled(false);
        enemyMovementController->SetCanMove(false);
        SetEnabled(false);
    }
}

void SlowingController::RpcSetTimedSlowed(bool valueToSet) {
    // Drops the wait of an earlier timed slowing, so that a new one lasts its full time instead of
    // being ended by the old one.
    StopAllRoutines();
    SetIsSlowed(valueToSet);
    timeSlowed = true;
    StartRoutine(Unslow());
}

Routine SlowingController::Unslow() {
    co_await Seconds(timedSlowDuration);
    timeSlowed = false;
    SetIsSlowed(false);
}

} // namespace Halvesk
