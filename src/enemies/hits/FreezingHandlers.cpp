/*
 * Handles hits that freeze or slow an enemy. A freezing hit passes as a kill of its own type,
 * whose handler does the freezing, and a hit on an already frozen enemy by a freezing arrow
 * shatters it. Hits run on the hitter's client and on the master, and enemies that resist freezing
 * are slowed instead.
 */
#include "enemies/hits/FreezingHandlers.h"

#include "archery/hits/HealthStateController.h"
#include "enemies/freezing/SlowingController.h"
#include "enemies/hits/OrcArrowHitController.h"

namespace Halvesk {

void OrcFreezingArrowHitController::DeclareCalls(RemoteCalls<OrcFreezingArrowHitController>& calls) {
    calls.Add<&OrcFreezingArrowHitController::RPCGetHitOrcFreezingArrow>("RPCGetHitOrcFreezingArrow", From::Anyone);
}

void OrcFreezingArrowHitController::GetHit(const HitInfoAbstract& hitInfo) {
    // A resistant enemy is slowed if alive, then takes the blow as from an ordinary arrow. That
    // handler gets the hit unchanged and this one sends no call of its own.
    if (freezeController->isFreezeResistant) {
        if (healthStateController->IsAlive()) {
            slowingController->SetTimedSlowed(true);
        }
        arrowHitController->GetHit(hitInfo);
        return;
    }
    // Throws std::bad_cast if the hit is not an arrow's, so killTypes must admit arrow hits only.
    const auto& hit = dynamic_cast<const ArrowHitInfo&>(hitInfo);
    RunHereAndOnMaster<&OrcFreezingArrowHitController::RPCGetHitOrcFreezingArrow>(hit.Damage, hit.HitDirection,
                                                                                  HitterNumber(hit));
}

void OrcFreezingArrowHitController::RPCGetHitOrcFreezingArrow(Sender sender, float damage, Vector3 hitDirection,
                                                              int hitterActorNumber) {
    if (!IsValidDamage(damage) || ShatterIfFrozen(hitDirection)) {
        return;
    }
    const KillInfo kill{.KillType = KillType::FreezingArrow, .Killer = CheckedHitter(sender, hitterActorNumber)};
    // No health is taken here. The damage and direction travel with the kill, for the handler to
    // decide whether the enemy also breaks.
    enemyGetKilledController->GetKilled(FreezingArrowKillInfo{kill, damage, hitDirection});
}

void OrcFreezingArrowKilledController::GetKilled(const KillInfo& killInfo) {
    // The cast is unchecked, so this handler's killTypes may admit only kills sent with a
    // FreezingArrowKillInfo.
    const auto& kill = static_cast<const FreezingArrowKillInfo&>(killInfo);
    freezeController->SetIsFrozen(true);
    // Damage of 25 against 20 health freezes and shatters at once. Against 60 it only freezes, and
    // the health stays at 60.
    if (kill.Damage >= healthStateController->CurrentHealthPoints()) {
        frozenEnemyBreakController->Break(kill.HitDirection);
    }
}

void EnemyFreezeOnHitController::DeclareCalls(RemoteCalls<EnemyFreezeOnHitController>& calls) {
    calls.Add<&EnemyFreezeOnHitController::RPCGetHitFreeze>("RPCGetHitFreeze", From::Anyone);
}

void EnemyFreezeOnHitController::GetHit(const HitInfoAbstract& hitInfo) {
    RunHereAndOnMaster<&EnemyFreezeOnHitController::RPCGetHitFreeze>(HitterNumber(hitInfo));
}

void EnemyFreezeOnHitController::RPCGetHitFreeze(Sender sender, int hitterActorNumber) {
    // Checked in the body rather than in GetHit, so the master judges by its own view of the
    // health when the call arrives.
    if (healthStateController->IsAlive()) {
        Kill(KillType::Freeze, CheckedHitter(sender, hitterActorNumber));
    }
}

void OrcIceBoltHitController::DeclareCalls(RemoteCalls<OrcIceBoltHitController>& calls) {
    calls.Add<&OrcIceBoltHitController::RPCGetHitIceResistantIceCloud>("RPCGetHitIceResistantIceCloud", From::Anyone);
}

// The hit's details are not used, since slowing needs neither damage nor a hitter.
void OrcIceBoltHitController::GetHit(const HitInfoAbstract&) {
    RunHereAndOnMaster<&OrcIceBoltHitController::RPCGetHitIceResistantIceCloud>();
}

void OrcIceBoltHitController::RPCGetHitIceResistantIceCloud(Sender) {
    if (healthStateController->IsAlive()) {
        slowingController->SetTimedSlowed(true);
    }
}

} // namespace Halvesk
