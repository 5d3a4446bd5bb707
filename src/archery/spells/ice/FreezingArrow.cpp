/*
 * Deals a single direct hit of the freezing kind, to the struck enemy alone.
 */
#include "archery/spells/ice/FreezingArrow.h"

namespace Halvesk {

void FreezingArrow::Strike(const Collision& collision) {
    DestroyAfterLifetime();
    ShowAt(collision.FirstPoint().point);
    HitStruckEnemy(collision, DirectHit(KillType::FreezingArrow));
}

} // namespace Halvesk
