/*
 * The impact deals the ability's full damage to the struck enemy, shows the spell and its swirl
 * and opens the area; entries go straight to GetHit instead of HitOnce, so the same enemy can be
 * hurt again.
 */
#include "archery/spells/dark/DarkPortal.h"

#include "archery/hits/EnemyGetHitController.h"

namespace Halvesk {

void DarkPortal::Strike(const Collision& collision) {
    HitStruckEnemy(collision, AreaHit(abilityData->damage));
    ShowAt(collision.FirstPoint().point);
    swirl.Instantiate(Object().Position());
    StartRoutine(OpenArea(DamageWindow));
}

void DarkPortal::EnemyEntered(EnemyGetHitController& enemy, Collider&) {
    SimpleHitInfo hit = AreaHit(abilityData->damage);
    enemy.GetHit(hit);
}

} // namespace Halvesk
