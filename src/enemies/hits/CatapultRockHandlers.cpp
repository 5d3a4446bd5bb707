/*
 * Handles a catapult rock's hit on two kinds of enemy, one that always dies of it and one that
 * loses health. GetHit packs the hit into a remote call, whose body runs on the hitter's client
 * and on the master. A frozen enemy shatters instead, with no damage done.
 */
#include "enemies/hits/CatapultRockHandlers.h"

#include "archery/hits/HealthStateController.h"

namespace Halvesk {

void OrcCatapultRockHitController::DeclareCalls(RemoteCalls<OrcCatapultRockHitController>& calls) {
    calls.Add<&OrcCatapultRockHitController::RPCGetHitCatapult>("RPCGetHitCatapult", From::Anyone);
}

void OrcCatapultRockHitController::GetHit(const HitInfoAbstract& hitInfo) {
    RunHereAndOnMaster<&OrcCatapultRockHitController::RPCGetHitCatapult>(HitterNumber(hitInfo));
}

void OrcCatapultRockHitController::RPCGetHitCatapult(Sender sender, int hitterActorNumber) {
    // The call carries no direction of the hit, so the pieces are sent towards the enemy's back.
    if (!ShatterIfFrozen(-Object().Forward())) {
        // The result isn't needed, because the kill follows whatever health was left.
        TakeDamage(healthStateController->FullHealthPoints());
        Kill(KillType::CatapultRock, CheckedHitter(sender, hitterActorNumber));
    }
}

void SimpleCatapultRockHitController::DeclareCalls(RemoteCalls<SimpleCatapultRockHitController>& calls) {
    calls.Add<&SimpleCatapultRockHitController::RPCGetHitCatapult>("RPCGetHitCatapult", From::Anyone);
}

void SimpleCatapultRockHitController::GetHit(const HitInfoAbstract& hitInfo) {
    RunHereAndOnMaster<&SimpleCatapultRockHitController::RPCGetHitCatapult>(hitInfo.Damage, HitterNumber(hitInfo));
}

void SimpleCatapultRockHitController::RPCGetHitCatapult(Sender sender, float damage, int hitterActorNumber) {
    // The damage is checked first, so a call with a bad number doesn't even shatter a frozen
    // enemy.
    if (!IsValidDamage(damage) || ShatterIfFrozen(-Object().Forward())) {
        return;
    }
    if (TakeDamage(damage)) {
        Kill(KillType::CatapultRock, CheckedHitter(sender, hitterActorNumber));
    }
}

} // namespace Halvesk
