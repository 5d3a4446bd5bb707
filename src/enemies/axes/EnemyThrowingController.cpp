/*
 * Lets an enemy answer a player's hit by throwing its axe. ReactToHit asks the master, which
 * checks again and runs ThrowAt: wait, halt, turn, animate, return to the route. During the
 * animation StartAxeFly spawns a networked axe, and StartAxePlyRPC swaps it for the held one on
 * every client. Exchange shares the target and the flags, so that clients can aim and a new master
 * can finish the job. Accepting a throw uses up canThrow until ResetElement restores it.
 */
#include "enemies/axes/EnemyThrowingController.h"

#include "archery/hits/EnemyGetHitController.h"
#include "archery/hits/HealthStateController.h"
#include "coop/attacks/AttackController.h"
#include "coop/escort/CartController.h"
#include "enemies/axes/IThrower.h"
#include "enemies/freezing/FreezeController.h"
#include "enemies/ground/GroundEnemyAnimatorController.h"
#include "enemies/identity/FindPlayerController.h"
#include "enemies/lifecycle/EnemyAnimatorStateController.h"
#include "enemies/movement/EnemyMovementController.h"
#include "platform/network/Network.h"

namespace Halvesk {

void EnemyThrowingController::DeclareCalls(RemoteCalls<EnemyThrowingController>& calls) {
    calls.Add<&EnemyThrowingController::RpcStartThrowingAxeRoutineAfterOrcGotHit>(
        "RpcStartThrowingAxeRoutineAfterOrcGotHit", From::Anyone);
    calls.Add<&EnemyThrowingController::StartAxePlyRPC>("StartAxePlyRPC", From::Master);
    calls.Add<&EnemyThrowingController::RPCPlayAttackAnimation>("RPCPlayAttackAnimation", From::Master);
}

void EnemyThrowingController::SetReferences(Ref<SceneObject> handBone, Ref<SceneObject> swordInHand,
                                            Ref<SceneObject> sheathedSword, Ref<SceneObject> heldAxe) {
    axeParentBone = handBone;
    sword = swordInHand;
    swordOnBack = sheathedSword;
    axe = heldAxe;
}

void EnemyThrowingController::StartAxeFly() {
    // Dying clears isThrowing, so a late cue spawns nothing, and hasThrown stops a second cue from
    // spawning a second axe.
    if (!Network::IsMaster() || !isThrowing || hasThrown) {
        return;
    }
    // The held axe's name also selects what is spawned, so it must match the name of a networked
    // object.
    const Ref<SceneObject> thrown = Network::InstantiateRoomObject(axe->name, axe->Position(), axe->Rotation());
    Call<&EnemyThrowingController::StartAxePlyRPC>(To::All, thrown->Get<NetworkView>()->Id());
    hasThrown = true;
}

void EnemyThrowingController::SetSwordDrawn(bool isDrawn) {
    sword->SetActive(isDrawn);
    swordOnBack->SetActive(!isDrawn);
}

void EnemyThrowingController::ResetElement() {
    SetSwordDrawn(false);
    positionToThrowAt = {};
    canThrow = true;
    isThrowing = false;
    hasThrown = false;
    axe->SetActive(true);
    axe->SetParent(axeParentBone, Keep::LocalPose);
    spawnedAxe = nullptr;
}

void EnemyThrowingController::Enabled() {
    WhileEnabled(enemyGetHitController->OnEnemyGotHit, &EnemyThrowingController::ReactToHit);
    WhileEnabled(healthStateController->OnDied, &EnemyThrowingController::GiveUp);
    WhileEnabled(Network::OnMasterSwitched, &EnemyThrowingController::TakeOverThrow);
    // With the cart destroyed there is nothing left to throw at.
    WhileEnabled(CartController::OnCartDied, [this] { StopAllRoutines(); });
}

void EnemyThrowingController::Exchange(Stream& stream) {
    // Reading and writing share these calls, so their order is the format of the data.
    stream.Value(positionToThrowAt);
    stream.Value(isThrowing);
    stream.Value(canThrow);
    stream.Value(hasThrown);
    // Whoever joined after the throw has missed its call and its cue.
    if (stream.IsReading() && hasThrown && !isThrowing && axe->IsActiveSelf()) {
        axe->SetActive(false);
        SetSwordDrawn(isChangingWeaponAfterThrow);
    }
}

void EnemyThrowingController::ReactToHit(float, Ref<NetworkPlayer> hitter) {
    // The hitter can be null. Testing here spares the master pointless calls, but it tests
    // readiness again, as things may have changed on the way.
    if (hitter && IsReadyToThrow() && !isThrowing && IsWithinReach(hitter->ActorNumber())) {
        Call<&EnemyThrowingController::RpcStartThrowingAxeRoutineAfterOrcGotHit>(To::Master, hitter->ActorNumber());
    }
}

bool EnemyThrowingController::IsReadyToThrow() const {
    return canThrow && !hasThrown && healthStateController->IsAlive() && !freezeController->IsFrozen();
}

bool EnemyThrowingController::IsWithinReach(int actorNumber) const {
    const Ref<PlayerController> player = FindPlayerController(actorNumber);
    return player && Distance(Object().Position(), player->HeadTransform()->Position()) < maxThrowingDistance;
}

void EnemyThrowingController::RpcStartThrowingAxeRoutineAfterOrcGotHit(Sender sender, int actorNumber) {
    // Players can only ask for a throw at themselves. The flags change before the routine starts,
    // so a second request during its first wait is refused.
    if (Network::IsMaster() && actorNumber == sender.actorNumber && IsReadyToThrow()) {
        isThrowing = true;
        canThrow = false;
        StartRoutine(ThrowAt(actorNumber));
    }
}

Routine EnemyThrowingController::ThrowAt(int actorNumber) {
    // Lets the current animation end before the throw. The player is looked up only afterwards,
    // because they may have left meanwhile.
    co_await AnimatedSeconds(orcAnimatorController->GetCurrentAnimationLength() + timeFromOrcGotHitToThrowingAxe);
    const Ref<PlayerController> player = FindPlayerController(actorNumber);
    if (!player || freezeController->IsFrozen()) {
        isThrowing = false;
        co_return;
    }

    AxeThrownAtPlayerEvent(actorNumber);
    // The aim is fixed here, before the throwing animation, so a player who keeps moving can get
    // out of the way.
    positionToThrowAt = player->HeadTransform()->Position();
    // Turning stays allowed while walking stops, so the enemy faces its target on the spot.
    enemyMovementController->CanRotate = true;
    enemyMovementController->SetCanMove(false);
    enemyMovementController->SetTargetOnNetwork(positionToThrowAt);
    orcAnimatorController->PlayThrowingAxeAnimation();
    StartedThrowing();
    co_await AnimatedSeconds(timeFromThrowingAnimationToGettingWeapon);

    if (isChangingWeaponAfterThrow) {
        orcAnimatorController->PlayGettingWeaponAnimation();
    }
    // The route becomes the target again while the enemy still stands; StartMoving lets it walk
    // after the last wait.
    enemyMovementController->ReturnToRoute();
    co_await AnimatedSeconds(timeFromGettingWeaponToReturningToRoute);

    StartMoving();
}

Waiting EnemyThrowingController::AnimatedSeconds(float seconds) const {
    // Keeps the waits in step with a slowed animator: 2 s at speed 0.5 become 4 s.
    return Seconds(seconds / enemyAnimatorStateController->AnimatorSpeed());
}

void EnemyThrowingController::StartAxePlyRPC(int axeViewId) {
    const Ref<NetworkView> axeView = Network::FindView(axeViewId);
    const Ref<IThrower> thrown = axeView ? axeView->Get<IThrower>() : nullptr;
    if (!thrown) {
        return;
    }
    spawnedAxe = axeView->Object();
    // Starts from where this client shows the held axe, so the swap does not jump. The direction
    // is computed from this pose, so it has to be set first.
    spawnedAxe->SetPose(axe->WorldPose());
    axe->SetActive(false);
    thrown->SetThrowDirection(Normalized(positionToThrowAt - spawnedAxe->Position()));
}

void EnemyThrowingController::RPCPlayAttackAnimation() {
    attackController->PlayAttack();
}

void EnemyThrowingController::StartMoving() {
    // An attack that began meanwhile takes precedence over walking. Otherwise the gait resumes,
    // but a dead or frozen enemy stays where it is.
    isThrowing = false;
    if (attackController->IsDuringAttack()) {
        Call<&EnemyThrowingController::RPCPlayAttackAnimation>(To::All);
    } else {
        orcAnimatorController->PlayGaitOf(enemyMovementController->RouteSpeedType());
        enemyMovementController->SetCanMove(healthStateController->IsAlive() && !freezeController->IsFrozen());
    }
}

void EnemyThrowingController::GiveUp() {
    StopAllRoutines();
    // Together the two flags refuse new requests and make StartAxeFly ignore a cue that is still
    // to come.
    canThrow = false;
    isThrowing = false;
}

void EnemyThrowingController::TakeOverThrow() {
    // The former master's routine must not go on steering an orc that is no longer its own.
    StopAllRoutines();
    // An enemy halted in mid-throw would stand still for good, as the routine that was to release
    // it ran on the former master.
    if (Network::IsMaster() && isThrowing && !enemyMovementController->CanMove()) {
        enemyMovementController->ReplanRoute();
        StartMoving();
    }
}

} // namespace Halvesk
