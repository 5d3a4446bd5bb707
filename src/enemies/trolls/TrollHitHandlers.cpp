/*
 * Turns hits on a troll into damage, slowing and death. Arrow and ice cloud hits are each passed
 * to a remote call that runs here and on the master, so the hitter sees the result without
 * waiting. A freezing arrow adds its slowing and hands the rest to the arrow handler. Once a kill
 * is reported, the last handler shuts down movement, attack and animation.
 */
#include "enemies/trolls/TrollHitHandlers.h"

#include "archery/hits/HealthStateController.h"
#include "enemies/freezing/SlowingController.h"
#include "enemies/lifecycle/EnemyEnableController.h"
#include "enemies/movement/EnemyMovementController.h"
#include "enemies/trolls/TrollAnimatorController.h"
#include "enemies/trolls/TrollAttackController.h"

namespace Halvesk {

void TrollArrowHitController::DeclareCalls(RemoteCalls<TrollArrowHitController>& calls) {
    calls.Add<&TrollArrowHitController::RPCGetHitTroll>("RPCGetHitTroll", From::Anyone);
}

void TrollArrowHitController::GetHit(const HitInfoAbstract& hitInfo) {
    // Other kinds of hit are converted first, so the rest deals with arrow hits alone.
    const auto* arrow = dynamic_cast<const ArrowHitInfo*>(&hitInfo);
    const ArrowHitInfo hit = arrow ? *arrow : ConvertToArrowHitInfo(hitInfo);
    RunHereAndOnMaster<&TrollArrowHitController::RPCGetHitTroll>(hit.Damage, HitterNumber(hit));
}

ArrowHitInfo TrollArrowHitController::ConvertToArrowHitInfo(const HitInfoAbstract& hitInfo) {
    ArrowHitInfo hit;
    hit.KillType = KillType::Arrow;
    hit.Damage = hitInfo.Damage;
    hit.Hitter = hitInfo.Hitter;
    hit.AbilityType = hitInfo.AbilityType;
    return hit;
}

void TrollArrowHitController::RPCGetHitTroll(Sender sender, float damage, int clientID) {
    // The damage is checked first, so an invalid amount never reaches the health.
    if (IsValidDamage(damage) && TakeDeadlyDamage(damage)) {
        Kill(KillType::Arrow, CheckedHitter(sender, clientID));
    }
}

void TrollFreezingArrowHitController::GetHit(const HitInfoAbstract& hitInfo) {
    // Asked before the arrow does its damage, so a troll that is already dead isn't slowed.
    if (healthStateController->CurrentHealthPoints() > 0) {
        slowingController->SetTimedSlowed(true);
    }
    trollArrowHitController->GetHit(hitInfo);
}

void TrollIceCloudHitController::DeclareCalls(RemoteCalls<TrollIceCloudHitController>& calls) {
    calls.Add<&TrollIceCloudHitController::RPCGetHitTrollIceCloud>("RPCGetHitTrollIceCloud", From::Anyone);
}

void TrollIceCloudHitController::GetHit(const HitInfoAbstract& hitInfo) {
    // The hitter comes before the damage here, the reverse of the arrow's call. The order must
    // match the parameters of the called method.
    RunHereAndOnMaster<&TrollIceCloudHitController::RPCGetHitTrollIceCloud>(HitterNumber(hitInfo), hitInfo.Damage);
}

void TrollIceCloudHitController::RPCGetHitTrollIceCloud(Sender sender, int hitterActorNumber, float damage) {
    HealthStateController& health = *healthStateController;
    if (!IsValidDamage(damage) || health.CurrentHealthPoints() <= 0) {
        return;
    }
    // Away from the master this is a forecast that leaves the health as it is: 30 points and 45
    // damage give -15, so the troll is taken for dead; 50 points and 20 damage leave 30, so it is
    // slowed.
    bool isDeadly = health.CurrentHealthPoints() - damage <= 0;
    if (Network::IsMaster()) {
        health.SetCurrentHealthPoints(health.CurrentHealthPoints() - damage);
        // The master decides by the stored value instead. Comparing with exactly zero relies on
        // the setter not keeping a negative rest.
        isDeadly = health.CurrentHealthPoints() == 0;
    }
    if (isDeadly) {
        Kill(KillType::Simple, CheckedHitter(sender, hitterActorNumber));
    } else {
        slowingController->SetTimedSlowed(true);
    }
}

void TrollKilledController::GetKilled(const KillInfo&) {
    enemyEnableController->DisableEnemyDelayed();
    enemyMovementController->SetCanMove(false);
    // Stopping the walk doesn't stop the turning, which the attack uses on purpose, so rotation is
    // switched off separately.
    enemyMovementController->CanRotate = false;
    trollAttackController->SetCanAttack(false);
    // Besides showing the fall, this sets the dead flag, which keeps a late cue from a roar or
    // blow from sending the troll back to its route.
    trollAnimatorController->PlayDeathAnimation();
}

} // namespace Halvesk
