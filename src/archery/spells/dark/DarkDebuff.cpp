/*
 * The struck enemy takes a direct arrow hit, and the area then opened for `debuffTime` seconds
 * gives those who enter a hit of zero damage that only carries the mark.
 */
#include "archery/spells/dark/DarkDebuff.h"

namespace Halvesk {

void DarkDebuff::Strike(const Collision& collision) {
    HitStruckEnemy(collision, DirectHit(KillType::Arrow));
    ShowAt(collision.FirstPoint().point);
    StartRoutine(OpenArea(debuffTime));
}

void DarkDebuff::EnemyEntered(EnemyGetHitController& enemy, Collider&) {
    SimpleHitInfo mark = AreaHit(0);
    mark.IsDebuffingHit = true;
    HitOnce(enemy, mark);
}

} // namespace Halvesk
