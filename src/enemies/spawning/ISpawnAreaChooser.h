#pragma once

#include "platform/scene/Ref.h"

#include <vector>

namespace Halvesk {

class RoutePoint;

/// A place where enemies enter the map.
struct SpawnAreaWithProbability {
    int probabilityFactor = 1;
    Ref<RoutePoint> originRoutePoint;
    float timerBaseValue = 30; ///< The seconds for which a reservation lasts.
    double reservedUntil = -1; ///< In game time.

    bool IsAvaliable() const;
    /// Does nothing to an area that is reserved already.
    void ReserveSpawner();
    /// Takes everything but the reservation.
    void CopyFrom(const SpawnAreaWithProbability& other);
};

/// The places that one wave uses.
struct EnemySpawnData {
    std::vector<SpawnAreaWithProbability> spawnAreaWithProbabilities;
};

/// Picks the route point at which a spawner's next enemy appears.
class ISpawnAreaChooser {
public:
    virtual ~ISpawnAreaChooser() = default;

    virtual bool IsAvaliableSpawner() const = 0;
    /// One for each wave; the last serves all later waves.
    virtual std::vector<EnemySpawnData>& EnemySpawnDatas() = 0;
    /// Empty, with an error in the log, when the wave has no area.
    virtual Ref<RoutePoint> ChooseSpawnArea() = 0;
};

} // namespace Halvesk
