/*
 * Runs one hit through an enemy. Hits on the dead, or that no handler accepts, end early;
 * otherwise the mark is set, the damage scaled, the handler called and both events raised. The
 * mark also arrives by stream and by remote call, and each way ends in SetIsDebuffed, which keeps
 * the aura in step.
 */
#include "archery/hits/EnemyGetHitController.h"

#include "archery/hits/BodyDebuffEffect.h"
#include "archery/hits/HealthStateController.h"
#include "platform/system/Log.h"

#include <algorithm>

namespace Halvesk {

void EnemyGetHitController::GetHit(HitInfoAbstract& hitInfo) {
    if (!healthStateController->IsAlive()) {
        return;
    }
    if (hitInfo.Hitter && !hitInfo.Hitter->IsLocal()) {
        Log::Error("Enemy get hit should be called by hitter");
    }
    const auto handler = std::ranges::find_if(enemyGetHitControllersObjects,
                                              [&](const auto& candidate) { return candidate->IsHandling(hitInfo); });
    if (handler == enemyGetHitControllersObjects.end()) {
        return;
    }

    // Comes before the scaling, so the marking hit itself is already multiplied: 30 becomes 60 at
    // a multiplier of 2.
    if (hitInfo.IsDebuffingHit && bodyDebuffEffect) {
        Debuff();
    }
    const float ownDamage = hitInfo.Damage;
    if (isDebuffed) {
        hitInfo.Damage *= debuffMultiplier;
    }
    // Worked out before the handler runs, as that may lower the health. With 50 left, a hit of 60
    // is reported as 50.
    const float healthTaken = Clamp(hitInfo.Damage, 0, healthStateController->CurrentHealthPoints());

    (*handler)->GetHit(hitInfo);
    OnEnemyGotHit(healthStateController->FullHealthPoints(), hitInfo.Hitter);
    OnEnemyGotHitStatic(healthStateController->FullHealthPoints(), enemyInfo, hitInfo, healthTaken);
    // Without this, a record passed on to a second debuffed enemy would be multiplied twice, from
    // 30 to 60 to 120.
    hitInfo.Damage = ownDamage;
}

void EnemyGetHitController::SetIsDebuffed(bool debuffed) {
    isDebuffed = debuffed;
    if (bodyDebuffEffect) {
        bodyDebuffEffect->SetIsEnabled(debuffed);
    }
}

void EnemyGetHitController::DeclareCalls(RemoteCalls<EnemyGetHitController>& calls) {
    calls.Add<&EnemyGetHitController::RpcSetDebuffed>("RpcSetDebuffed", From::Anyone);
}

void EnemyGetHitController::Exchange(Stream& stream) {
    stream.Value(isDebuffed, this, &EnemyGetHitController::SetIsDebuffed);
}

void EnemyGetHitController::Debuff() {
    SetIsDebuffed(true);
    // Unless the master learns of the mark, its next stream takes it off again.
    if (!Network::IsMaster()) {
        Call<&EnemyGetHitController::RpcSetDebuffed>(To::Master);
    }
}

void EnemyGetHitController::RpcSetDebuffed() {
    if (bodyDebuffEffect) {
        SetIsDebuffed(true);
    }
}

} // namespace Halvesk
