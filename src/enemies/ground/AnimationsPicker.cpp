/*
 * Turns cues from animation clips into the next move: a captain may provoke, an enemy in the
 * middle of an attack plays an attack again, and a celebrating one goes on to another celebration.
 * Awake settles who is a captain by searching the parents.
 */
#include "enemies/ground/AnimationsPicker.h"

#include "coop/attacks/AttackController.h"
#include "enemies/ground/GroundEnemyAnimatorController.h"
#include "enemies/ground/OrcCaptainController.h"

namespace Halvesk {

void AnimationsPicker::DrawCaptainAnim() {
    if (orcCaptainController) {
        animatorController->PickCaptainAnim(chanceToPlayProvokeAnim);
    }
}

void AnimationsPicker::DrawAttackAnim() {
    if (attackController->IsDuringAttack()) {
        attackController->PlayAttack();
    }
}

void AnimationsPicker::OnCelebrationFinishedAnimationEvent() {
    animatorController->PlayRandomCelebrateAnimation();
}

void AnimationsPicker::Awake() {
    orcCaptainController = Object().GetInParents<OrcCaptainController>();
}

} // namespace Halvesk
