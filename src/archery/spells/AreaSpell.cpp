/*
 * Opens a trigger for a set time and hands the enemies that enter it to the derived spell.
 * TriggerEntered filters out everything else, and HitOnce keeps a record for spells that may hurt
 * an enemy only once per cast.
 */
#include "archery/spells/AreaSpell.h"

#include "archery/hits/EnemyGetHitController.h"
#include "platform/physics/Collider.h"

#include <algorithm>

namespace Halvesk {

void AreaSpell::Reset() {
    // A routine stopped halfway never reaches its own closing line, so the trigger is closed here
    // too.
    aOECollider->SetEnabled(false);
    hitEnemies.clear();
}

Routine AreaSpell::OpenArea(float seconds) {
    aOECollider->SetEnabled(true);
    co_await Seconds(seconds);
    aOECollider->SetEnabled(false);
}

Routine AreaSpell::OpenAreaAfter(float delay, float seconds) {
    co_await Seconds(delay);
    co_await OpenArea(seconds);
}

void AreaSpell::HitOnce(EnemyGetHitController& enemy, SimpleHitInfo hit) {
    // An enemy with three colliders enters three times; the record lets only the first count.
    if (std::ranges::find(hitEnemies, &enemy, &Ref<EnemyGetHitController>::Get) == hitEnemies.end()) {
        hitEnemies.push_back(enemy);
        enemy.GetHit(hit);
    }
}

void AreaSpell::TriggerEntered(Collider& other) {
    const Ref<EnemyGetHitController> enemy = other.Object().GetInParents<EnemyGetHitController>();
    if (enemy && IsMine()) {
        EnemyEntered(*enemy, other);
    }
}

} // namespace Halvesk
