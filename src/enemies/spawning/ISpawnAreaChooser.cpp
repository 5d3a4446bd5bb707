/*
 * Keeps a reservation as a deadline in game time, so that it lapses without being released.
 */
#include "enemies/spawning/ISpawnAreaChooser.h"

#include "platform/system/Time.h"

namespace Halvesk {

bool SpawnAreaWithProbability::IsAvaliable() const {
    return Time::Precise() > reservedUntil;
}

void SpawnAreaWithProbability::ReserveSpawner() {
    // Reserved at 100 for 30 seconds, an area is free after 130; a call at 110 does not extend it.
    if (IsAvaliable()) {
        reservedUntil = Time::Precise() + timerBaseValue;
    }
}

void SpawnAreaWithProbability::CopyFrom(const SpawnAreaWithProbability& other) {
    probabilityFactor = other.probabilityFactor;
    originRoutePoint = other.originRoutePoint;
    timerBaseValue = other.timerBaseValue;
}

} // namespace Halvesk
