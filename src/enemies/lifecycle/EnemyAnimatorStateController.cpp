/*
 * Reaches one animator's speed and enabled flag through accessors that the stream and the reset
 * share. The animator must be given first, because the accessors use it unchecked; then the
 * defaults can be remembered.
 */
#include "enemies/lifecycle/EnemyAnimatorStateController.h"

#include "platform/animation/Animator.h"

namespace Halvesk {

float EnemyAnimatorStateController::AnimatorSpeed() const {
    return animator->speed;
}

void EnemyAnimatorStateController::SetAnimatorSpeed(float speed) {
    animator->speed = speed;
}

bool EnemyAnimatorStateController::AnimatorEnabled() const {
    return animator->IsEnabled();
}

void EnemyAnimatorStateController::SetAnimatorEnabled(bool enabled) {
    animator->SetEnabled(enabled);
}

// Without this call a reset falls back to speed 1 and an enabled animator.
void EnemyAnimatorStateController::SetReferences() {
    defaultAnimatorSpeed = AnimatorSpeed();
    defaultAnimatorEnabled = AnimatorEnabled();
}

void EnemyAnimatorStateController::ResetElement() {
    SetAnimatorSpeed(defaultAnimatorSpeed);
    SetAnimatorEnabled(defaultAnimatorEnabled);
}

void EnemyAnimatorStateController::Exchange(Stream& stream) {
    // The values live in the animator, not in fields here, so a reader applies them through the
    // setters.
    stream.Value(AnimatorSpeed(), this, &EnemyAnimatorStateController::SetAnimatorSpeed);
    stream.Value(AnimatorEnabled(), this, &EnemyAnimatorStateController::SetAnimatorEnabled);
}

} // namespace Halvesk
