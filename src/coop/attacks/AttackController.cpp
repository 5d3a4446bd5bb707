/*
 * Keeps an enemy's target and attack state alike on all peers and deals its blows. The master
 * picks the target and streams its view ID with the attack flag; the setters turn received values
 * into a found object and a played attack. Hit then runs on each peer as its own clip strikes.
 */
#include "coop/attacks/AttackController.h"

#include "coop/attacks/IAttackTarget.h"
#include "enemies/ground/GroundEnemyAnimatorController.h"
#include "enemies/movement/EnemyMovementController.h"
#include "foundation/game/GameInfoCore.h"
#include "foundation/maps/Map.h"
#include "foundation/match/OnJoinSynchronizerController.h"
#include "foundation/pools/PrefabPoolController.h"
#include "platform/math/Random.h"
#include "platform/network/Network.h"

namespace Halvesk {

void AttackController::SetIsDuringAttack(bool value) {
    // Only the change to true plays the attack, so receiving true again does not restart it.
    if (value && !isDuringAttack) {
        PlayAttack();
    }
    isDuringAttack = value;
}

void AttackController::SetTarget(Ref<IAttackTarget> newTarget) {
    if (newTarget == target) {
        return;
    }
    target = newTarget;
    if (!target) {
        targetID = NoTarget;
    } else if (Network::IsMaster()) {
        // A client leaves the ID to the stream.
        targetID = target->GetPhotonID();
    }
}

void AttackController::SetTargetID(int viewId) {
    // A client may not have the target's object yet: the blows wait, and the next value tries again.
    if (viewId != NoTarget && (!target || viewId != targetID)) {
        const Ref<NetworkView> targetView = Network::FindView(viewId);
        target = targetView ? targetView->Object().GetInChildren<IAttackTarget>() : nullptr;
    }
    // Kept even if the view was not found, so HasTarget can be true while the target is empty. Hit
    // therefore checks both.
    targetID = viewId;
}

void AttackController::Hit(float damageMultiplier) {
    const Ref<OnJoinSynchronizerController> synchronizer = OnJoinSynchronizerController::Instance();
    if (HasTarget() && target && (Network::IsMaster() || (synchronizer && synchronizer->IsGameSynchronized()))) {
        // With a damage of 20, DealHalfDamage takes 10.
        target->GetHit({.Damage = damage * damageMultiplier, .AttackerPosition = Object().Position()});
        OnDwarfGetHit();
    }
}

void AttackController::FinishAttack() {
    isDuringAttack = false;
    enemyMovementController->GroundEnemy();
    animatorController->PlayRandomCelebrateAnimation();
}

void AttackController::ResetElement() {
    isDuringAttack = false;
    SetTarget(nullptr);
}

void AttackController::Awake() {
    SetEnabled(GameInfoCore::MapInfo && GameInfoCore::MapInfo->GameType == GameType::Payload);
}

void AttackController::Exchange(Stream& stream) {
    stream.Value(isDuringAttack, this, &AttackController::SetIsDuringAttack);
    stream.Value(targetID, this, &AttackController::SetTargetID);
}

void OrcAnimationAttackPlayer::PlayAttack() {
    animatorController->DrawAttackAnim();
    // Drawn anew for each attack, so roars come at random and not in strict alternation.
    if (Random.Chance(roarChance)) {
        PrefabPoolController::Instance()->InstantiateFromPool(orcRoarSoundPrefab, Object().Position(),
                                                              Object().Rotation());
    }
}

} // namespace Halvesk
