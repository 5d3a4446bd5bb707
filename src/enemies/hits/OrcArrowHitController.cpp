/*
 * Sends each hit to this client and the master, where the call drops bad damage, shatters a frozen
 * orc, or wounds or kills it. Spells and blasts are repacked as arrow hits and take the same path.
 */
#include "enemies/hits/OrcArrowHitController.h"

#include "enemies/ground/GroundEnemyAnimatorController.h"
#include "enemies/ground/OrcSoundController.h"

namespace Halvesk {

void OrcArrowHitController::DeclareCalls(RemoteCalls<OrcArrowHitController>& calls) {
    calls.Add<&OrcArrowHitController::RPCGetHitArrow>("RPCGetHitArrow", From::Anyone);
}

void OrcArrowHitController::GetHit(const HitInfoAbstract& hitInfo) {
    const auto& hit = dynamic_cast<const ArrowHitInfo&>(hitInfo);
    RunHereAndOnMaster<&OrcArrowHitController::RPCGetHitArrow>(hit.Damage, hit.Hitter, hit.HitDirection);
}

void OrcArrowHitController::RPCGetHitArrow(Sender sender, float damage, Ref<NetworkPlayer> hitter,
                                           Vector3 hitDirection) {
    // Bad damage is dropped before it can shatter a frozen orc, and an orc that shatters takes no
    // damage here.
    if (!IsValidDamage(damage) || ShatterIfFrozen(hitDirection)) {
        return;
    }
    if (TakeDamage(damage)) {
        Kill(KillType::Arrow, hitter ? CheckedHitter(sender, hitter->ActorNumber()) : nullptr);
    } else {
        orcSoundController->PlayHitSound();
        orcAnimatorController->PlayGetHitAnimation();
    }
}

void OrcSimpleHitController::GetHit(const HitInfoAbstract& hitInfo) {
    // No direction is copied, so the arrow handler gets the one that a fresh ArrowHitInfo holds.
    ArrowHitInfo hit;
    hit.KillType = KillType::Arrow;
    hit.Damage = hitInfo.Damage;
    hit.Hitter = hitInfo.Hitter;
    hit.AbilityType = hitInfo.AbilityType;
    orcArrowHitController->GetHit(hit);
}

} // namespace Halvesk
