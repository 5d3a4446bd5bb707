/*
 * Runs the giant troll as a small state machine: a change of state allows or stops his movement
 * and raises one of three animator flags. Entering a throw zone starts a throw on the master, the
 * cue at the end of the throw sends him walking again, and a kill locks him in the dying state
 * until ResetElement. State, lock and pending throw go over the stream, so a client that becomes
 * master can start a throw that is still waiting.
 */
#include "enemies/giants/GiantTrollStateController.h"

#include "enemies/giants/GiantTrollThrowController.h"
#include "enemies/lifecycle/EnemyEnableController.h"
#include "enemies/movement/EnemyMovementController.h"
#include "platform/animation/Animator.h"
#include "platform/animation/NameHash.h"
#include "platform/network/Network.h"
#include "platform/physics/Collider.h"

#include <stdexcept>

namespace Halvesk {
namespace {

constexpr int walkingHash = HashOfName("isWalking");
constexpr int throwingHash = HashOfName("isThrowing");
constexpr int dyingHash = HashOfName("isDying");

} // namespace

bool GiantTrollAnimatorController::IsWalking() const {
    return animator->GetBool(walkingHash);
}

bool GiantTrollAnimatorController::IsThrowing() const {
    return animator->GetBool(throwingHash);
}

bool GiantTrollAnimatorController::IsDying() const {
    return animator->GetBool(dyingHash);
}

void GiantTrollAnimatorController::SetIsWalking(bool value) {
    animator->SetBool(walkingHash, value);
}

void GiantTrollAnimatorController::SetIsThrowing(bool value) {
    animator->SetBool(throwingHash, value);
}

void GiantTrollAnimatorController::SetIsDying(bool value) {
    animator->SetBool(dyingHash, value);
}

void GiantTrollAnimatorController::DisableAllStates() {
    SetIsWalking(false);
    SetIsDying(false);
    SetIsThrowing(false);
}

void GiantTrollAnimatorController::StopAnimations() {
    animator->SetEnabled(false);
}

// The animator is enabled first, which undoes StopAnimations. Walking comes last because
// DisableAllStates clears it.
void GiantTrollAnimatorController::ResetElement() {
    animator->SetEnabled(true);
    DisableAllStates();
    StartWalkAnimation();
}

void GiantTrollAnimatorController::Exchange(Stream& stream) {
    stream.Value(IsWalking(), this, &GiantTrollAnimatorController::SetIsWalking);
    stream.Value(IsThrowing(), this, &GiantTrollAnimatorController::SetIsThrowing);
    stream.Value(IsDying(), this, &GiantTrollAnimatorController::SetIsDying);
}

void GiantTrollStateController::SetTrollState(Halvesk::GiantTrollState state) {
    if (state < GiantTrollState::FollowingRoute || state > GiantTrollState::Dying) {
        throw std::out_of_range("not a state of the giant troll");
    }
    // Asking for the current state again does nothing, so a second trigger during a throw neither
    // draws a new seed nor restarts the animation.
    if (stateIsLocked || state == giantTrollState) {
        return;
    }
    giantTrollState = state;
    GiantTrollAnimatorController& animation = *giantTrollAnimatorController;
    animation.DisableAllStates();
    switch (state) {
    case GiantTrollState::FollowingRoute:
        enemyMovementController->SetCanMove(true);
        animation.StartWalkAnimation();
        break;
    case GiantTrollState::ThrowingRock:
        // Only the master draws, and before the animation starts whose cues use the seed.
        if (Network::IsMaster() && giantTrollThrowController) {
            giantTrollThrowController->SetRandomSeed();
        }
        enemyMovementController->SetCanMove(false);
        animation.StartThrowAnimation();
        break;
    case GiantTrollState::Dying:
        // While the lock holds, every later request is turned down, even an end-of-throw cue that
        // arrives after the death.
        stateIsLocked = true;
        enemyMovementController->SetCanMove(false);
        animation.StartDeathAnimation();
        break;
    }
}

void GiantTrollStateController::OnThrowTrigger() {
    isThrowTriggered = true;
    // On other clients the flag stays up, so that OnMasterClientSwitched can repeat the trigger if
    // one of them takes over.
    if (Network::IsMaster()) {
        SetTrollState(GiantTrollState::ThrowingRock);
        isThrowTriggered = false;
    }
}

void GiantTrollStateController::AnimationEventEndThrow() {
    SetTrollState(GiantTrollState::FollowingRoute);
}

void GiantTrollStateController::ResetElement() {
    // The lock goes first, or SetTrollState would ignore the return to walking.
    stateIsLocked = false;
    isThrowTriggered = false;
    SetTrollState(GiantTrollState::FollowingRoute);
}

void GiantTrollStateController::Enabled() {
    WhileEnabled(Network::OnMasterSwitched, &GiantTrollStateController::OnMasterClientSwitched);
}

void GiantTrollStateController::Exchange(Stream& stream) {
    int state = static_cast<int>(giantTrollState);
    stream.Value(state);
    bool locked = stateIsLocked;
    stream.Value(locked);
    stream.Value(isThrowTriggered);
    if (stream.IsReading()) {
        // SetTrollState throws on values outside 0..2, so a 3 from the stream is dropped here.
        if (state >= 0 && state <= static_cast<int>(GiantTrollState::Dying)) {
            SetTrollState(static_cast<Halvesk::GiantTrollState>(state));
        }
        // Taken over after the state: with the lock set first, an incoming Dying would be refused
        // and its animation would not start.
        stateIsLocked = locked;
    }
}

void GiantTrollStateController::OnMasterClientSwitched(Ref<NetworkPlayer>) {
    if (Network::IsMaster() && isThrowTriggered) {
        OnThrowTrigger();
    }
}

void GiantTrollKillController::GetKilled(const KillInfo&) {
    enemyEnableController->DisableEnemyDelayed();
    enemyMovementController->SetCanMove(false);
    enemyMovementController->CanRotate = false;
    giantTrollStateController->SetTrollState(GiantTrollState::Dying);
}

void ThrowRockTrigger::TriggerEntered(Collider& other) {
    if (const Ref<GiantTrollStateController> giant = other.Get<GiantTrollStateController>()) {
        giant->OnThrowTrigger();
    }
}

} // namespace Halvesk
