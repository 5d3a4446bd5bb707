/*
 * The blast is shown wherever the strike is handled, but only the owner announces its lifetime and
 * opens the damaging area, after a delay and for a set time.
 */
#include "archery/spells/fire/Explosion.h"

#include "archery/hits/EnemyGetHitController.h"
#include "archery/hits/HealthStateController.h"
#include "foundation/layers/TagType.h"
#include "platform/physics/Collider.h"

namespace Halvesk {

void Explosion::StartDealDamageRoutine() {
    StartRoutine(OpenAreaAfter(delayFromCastToDealDamageToEnemiesInSeconds, dealingDamageTimeInSeconds));
}

void Explosion::Strike(const Collision& collision) {
    ShowAt(collision.FirstPoint().point);
    if (IsMine()) {
        AnnounceLifetime();
        StartDealDamageRoutine();
    }
}

void Explosion::EnemyEntered(EnemyGetHitController& enemy, Collider& collider) {
    // The tag is read from the collider that entered, not from the enemy, so a part tagged as
    // neither wood nor blood does not bring on the hit.
    const bool isVulnerable = HasTag(collider.Object(), TagType::Wood) || HasTag(collider.Object(), TagType::Blood);
    if (isVulnerable && enemy.healthStateController->IsAlive()) {
        HitOnce(enemy, AreaHit(abilityData->damage));
    }
}

} // namespace Halvesk
