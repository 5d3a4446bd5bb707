/*
 * Everyone sees the storm rise, but only the spell's owner opens the area, so that hits come from
 * one side.
 */
#include "archery/spells/fire/MeteorShower.h"

namespace Halvesk {

void MeteorShower::Strike(const Collision& collision) {
    RaiseStorm(collision, heightOfMeteorsSpawnArea, dealingDamageTimeInSeconds);
    if (IsMine()) {
        StartRoutine(OpenAreaAfter(delayFromCastToDealDamageToEnemiesInSeconds, dealingDamageTimeInSeconds));
    }
}

} // namespace Halvesk
