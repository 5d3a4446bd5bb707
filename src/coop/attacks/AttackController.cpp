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
    if (value && !isDuringAttack) {
        PlayAttack();
    }
    isDuringAttack = value;
}

void AttackController::SetTarget(Ref<IAttackTarget> newTarget) {
    target = newTarget;
    if (!target) {
        targetID = noTarget;
    } else if (Network::IsMaster()) {
        targetID = target->GetPhotonID();
    }
}

void AttackController::Hit(float damageMultiplier) {
    if (HasTarget() && target && OnJoinSynchronizerController::Instance()->IsGameSynchronized()) {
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

void AttackController::SetTargetID(int viewId) {
    if (const Ref<NetworkView> targetView = HasTarget() ? nullptr : Network::FindView(viewId)) {
        target = targetView->Object().GetInChildren<IAttackTarget>();
    }
    targetID = viewId;
}

void OrcAnimationAttackPlayer::PlayAttack() {
    animatorController->DrawAttackAnim();
    if (Random.Chance(roarChance)) {
        PrefabPoolController::Instance()->InstantiateFromPool(orcRoarSoundPrefab, Object().Position(),
                                                              Object().Rotation());
    }
}

} // namespace Halvesk
