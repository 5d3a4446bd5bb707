/*
 * Turns requests for a gait, attack, throw, flinch, celebration or death into animator flags and
 * triggers. The flags are remembered beside the animator, and the stream carries them so that
 * other clients can apply them; arrow shots and provocations are momentary and go out as remote
 * calls instead. Death sets a lock that the methods checking it respect by doing nothing, and
 * clearing the dead flag lifts it again.
 */
#include "enemies/ground/GroundEnemyAnimatorController.h"

#include "coop/attacks/AttackController.h"
#include "enemies/axes/EnemyThrowingController.h"
#include "enemies/death/DeathAnimAdjuster.h"
#include "enemies/ground/HumanoidParameters.h"
#include "platform/animation/Animator.h"
#include "platform/math/Random.h"
#include "platform/network/Network.h"

namespace Halvesk {

void GroundEnemyAnimatorController::DeclareCalls(RemoteCalls<GroundEnemyAnimatorController>& calls) {
    calls.Add<&GroundEnemyAnimatorController::SetTriggerRPC>("SetTriggerRPC", From::Master);
    calls.Add<&GroundEnemyAnimatorController::RPCShootArrow>("RPCShootArrow", From::Master);
}

void GroundEnemyAnimatorController::SetReferences(Ref<Animator> newAnimator, Ref<DeathAnimAdjuster> adjuster,
                                                  Ref<SceneObject> drawnSword, Ref<SceneObject> sheathedSword) {
    animator = newAnimator;
    deathAnimAdjuster = adjuster;
    swordInHand = drawnSword;
    swordOnBack = sheathedSword;
}

void GroundEnemyAnimatorController::PlayRunAnimation() {
    if (!isChangingAnimationLocked) {
        SetIsIdleing(false);
        PutWeaponsDown();
        SetIsWalking(false);
        SetIsRunning(true);
    }
}

void GroundEnemyAnimatorController::PlayWalkAnimation() {
    if (!isChangingAnimationLocked) {
        PutWeaponsDown();
        SetIsRunning(false);
        SetIsWalking(true);
    }
}

void GroundEnemyAnimatorController::PlayGaitOf(RouteSpeedType speed) {
    if (speed == RouteSpeedType::normalSpeed) {
        PlayRunAnimation();
    } else {
        PlayWalkAnimation();
    }
}

void GroundEnemyAnimatorController::StopMoving() {
    SetIsRunning(false);
    SetIsWalking(false);
}

void GroundEnemyAnimatorController::PlayThrowingAxeAnimation() {
    if (!isChangingAnimationLocked) {
        StopMoving();
        SetIsThrowing(true);
    }
}

void GroundEnemyAnimatorController::PlayGettingWeaponAnimation() {
    if (!isChangingAnimationLocked) {
        SetIsThrowing(false);
        SetIsGettingWeapon(true);
    }
}

void GroundEnemyAnimatorController::PlayerShootArrowAnimation() {
    StopMoving();
    // Not streamed: it bars flinches on this client until running, walking, StopEverything or a
    // reset clears it.
    isShooting = true;
    Call<&GroundEnemyAnimatorController::RPCShootArrow>(To::All);
}

void GroundEnemyAnimatorController::PlayGetHitAnimation() {
    if (!isChangingAnimationLocked && !flags.isThrowing && !flags.isGettingWeapon && !isShooting) {
        StartRoutine(Flinch());
    }
}

void GroundEnemyAnimatorController::PlayNotHitAnimation() {
    if (!isChangingAnimationLocked) {
        animator->Play(HumanoidParameters::notHit, HumanoidParameters::hitLayer);
    }
}

void GroundEnemyAnimatorController::PlayIdleOnBoatAnimation() {
    StopEverything();
    // Clearing the dead flag also lifts the lock, so this works on an enemy who has died.
    SetIsDead(false);
    SetIsIdleing(true);
}

void GroundEnemyAnimatorController::DrawAttackAnim() {
    if (!isChangingAnimationLocked) {
        SetIsRunning(false);
        SetIsHit(false);
        SetIsGettingWeapon(false);
        animator->SetTrigger(Random.Pick(HumanoidParameters::attackAnims));
    }
}

void GroundEnemyAnimatorController::PlayRandomCelebrateAnimation() {
    if (isChangingAnimationLocked) {
        return;
    }
    // An enemy with an axe to throw draws his sword only once the axe is gone; one without a
    // throwing controller draws it right away. Both sword objects must be set, or neither is
    // touched.
    if ((!orcThrowingAxeController || orcThrowingAxeController->HasThrown()) && swordInHand && swordOnBack) {
        swordInHand->SetActive(true);
        swordOnBack->SetActive(false);
    }
    StopEverything();
    animator->SetFloat(HumanoidParameters::celebratingSpeedAnimatorHash, celebratingSpeed);
    animator->SetTrigger(Random.Pick(HumanoidParameters::celebratingAnimatorHashes));
}

void GroundEnemyAnimatorController::PickCaptainAnim(float chanceToPlayProvokeAnim) {
    // Only the master rolls the dice and then sends the chosen trigger, so that all clients show
    // the same provocation.
    if (isChangingAnimationLocked || !Network::IsMaster()) {
        return;
    }
    if (Random.Chance(chanceToPlayProvokeAnim)) {
        Call<&GroundEnemyAnimatorController::SetTriggerRPC>(To::All, Random.Pick(HumanoidParameters::provokeAnims));
    }
}

void GroundEnemyAnimatorController::SetDyingOnBackAnimation(bool isOnBack) {
    // The direction of the fall has to be chosen before PlayDeathAnimation, whose lock turns later
    // changes away.
    if (!isChangingAnimationLocked) {
        SetFlag(flags.shouldDieOnBack, HumanoidParameters::dieOnBack, isOnBack);
    }
}

void GroundEnemyAnimatorController::PlayDeathAnimation() {
    if (!isChangingAnimationLocked) {
        StopEverything();
        SetIsDead(true);
    }
}

float GroundEnemyAnimatorController::GetCurrentAnimationLength() const {
    return animator->CurrentState().length;
}

void GroundEnemyAnimatorController::ResetElement() {
    // Comes first because it clears the dead flag and with it the lock; otherwise the next call
    // would do nothing.
    Apply({});
    SetDyingOnBackAnimation(false);
    isShooting = false;
    // Ends a waiting Flinch, which would otherwise clear the hit flag in the enemy's next life.
    StopAllRoutines();
}

void GroundEnemyAnimatorController::Enabled() {
    WhileEnabled(Network::OnMasterSwitched, &GroundEnemyAnimatorController::TakeOverFlinch);
    if (Network::IsMaster()) {
        SetIsRunning(true);
    }
}

void GroundEnemyAnimatorController::Start() {
    // Drawn once, so all celebrations of this enemy run at the same speed.
    celebratingSpeed = Random.Range(minCelebratingSpeed, maxCelebratingSpeed);
}

void GroundEnemyAnimatorController::Exchange(Stream& stream) {
    // Reading goes into a copy, so the values are all taken from the stream even when they are
    // then dropped. Their order must be the same for writer and reader.
    Flags exchanged = flags;
    stream.Value(exchanged.isHit);
    stream.Value(exchanged.isDead);
    stream.Value(exchanged.isGettingWeapon);
    stream.Value(exchanged.isRunning);
    stream.Value(exchanged.isThrowing);
    stream.Value(exchanged.isWalking);
    stream.Value(exchanged.isIdleing);
    // Once dead here, the enemy ignores what arrives, so a late update cannot raise him; he has to
    // be revived locally, as ResetElement does.
    if (stream.IsReading() && !flags.isDead) {
        Apply(exchanged);
    }
}

void GroundEnemyAnimatorController::SetTriggerRPC(int triggerId) {
    animator->SetTrigger(triggerId);
}

void GroundEnemyAnimatorController::RPCShootArrow() {
    animator->SetTrigger(HumanoidParameters::shootArrow);
}

bool GroundEnemyAnimatorController::IsAnimatorActive() const {
    return animator->Object().IsActive() && animator->IsEnabled();
}

void GroundEnemyAnimatorController::SetFlag(bool& flag, int parameter, bool value) {
    // Remembered even while the animator is off, so the flag is still streamed. The animator
    // parameter is not caught up later by itself; it changes at the next call with the animator
    // on.
    flag = value;
    if (IsAnimatorActive()) {
        animator->SetBool(parameter, value);
    }
}

void GroundEnemyAnimatorController::SetIsHit(bool value) {
    // During an attack a hit is only noted and the animator is not told, so the attack is not
    // interrupted. Clearing a hit goes to the animator even then.
    if (value && attackController->IsDuringAttack()) {
        flags.isHit = true;
    } else {
        SetFlag(flags.isHit, HumanoidParameters::hit, value);
    }
}

void GroundEnemyAnimatorController::SetIsRunning(bool value) {
    SetFlag(flags.isRunning, HumanoidParameters::running, value);
}

void GroundEnemyAnimatorController::SetIsWalking(bool value) {
    SetFlag(flags.isWalking, HumanoidParameters::walking, value);
}

void GroundEnemyAnimatorController::SetIsThrowing(bool value) {
    SetFlag(flags.isThrowing, HumanoidParameters::throwing, value);
}

void GroundEnemyAnimatorController::SetIsGettingWeapon(bool value) {
    SetFlag(flags.isGettingWeapon, HumanoidParameters::gettingWeapon, value);
}

void GroundEnemyAnimatorController::SetIsIdleing(bool value) {
    SetFlag(flags.isIdleing, HumanoidParameters::idling, value);
}

void GroundEnemyAnimatorController::SetIsDead(bool value) {
    SetFlag(flags.isDead, HumanoidParameters::dead, value);
    // Set before the animator is checked, so an enemy whose animator is off is locked as well,
    // though without the adjusting below.
    isChangingAnimationLocked = value;
    if (!IsAnimatorActive()) {
        return;
    }
    if (value) {
        OnDeathAnimationPlayed();
        deathAnimAdjuster->StartAdjusting();
    } else {
        // Reached on each received update that finds the enemy alive, not just on a revival, so it
        // is called over and over.
        deathAnimAdjuster->StopAdjusting();
    }
}

// Goes through the setters and not the Play methods, so the lock does not hold it back.
void GroundEnemyAnimatorController::Apply(const Flags& wanted) {
    SetIsHit(wanted.isHit);
    SetIsDead(wanted.isDead);
    SetIsGettingWeapon(wanted.isGettingWeapon);
    SetIsRunning(wanted.isRunning);
    SetIsThrowing(wanted.isThrowing);
    SetIsWalking(wanted.isWalking);
    SetIsIdleing(wanted.isIdleing);
}

void GroundEnemyAnimatorController::PutWeaponsDown() {
    SetIsThrowing(false);
    SetIsGettingWeapon(false);
    isShooting = false;
}

void GroundEnemyAnimatorController::StopEverything() {
    PutWeaponsDown();
    StopMoving();
    SetIsHit(false);
    SetIsIdleing(false);
}

Routine GroundEnemyAnimatorController::Flinch() {
    SetIsHit(true);
    // The length is divided by the playing speed to get real time: a clip of 1.2 seconds at speed
    // 1.5 is over after 0.8.
    co_await Seconds(GetCurrentAnimationLength() / animator->speed);
    SetIsHit(false);
}

void GroundEnemyAnimatorController::TakeOverFlinch() {
    // A hit flag that came over the stream has no routine on this client to end it, so the new
    // master clears it at once.
    if (Network::IsMaster()) {
        SetIsHit(false);
    }
}

} // namespace Halvesk
