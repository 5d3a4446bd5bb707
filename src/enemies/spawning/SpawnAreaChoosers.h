#pragma once

#include "enemies/spawning/ISpawnAreaChooser.h"
#include "enemies/spawning/WavesDataContainer.h"
#include "platform/network/NetworkedComponent.h"

#include <memory>

namespace Halvesk {

/// What all choosers have: a list of areas for each wave.
class SpawnAreaChooser : public ISpawnAreaChooser {
public:
    // Set by the scene.
    std::vector<EnemySpawnData> enemySpawnDatas;
    bool isAvaliableSpawner = true;

    bool IsAvaliableSpawner() const override { return isAvaliableSpawner; }
    std::vector<EnemySpawnData>& EnemySpawnDatas() override { return enemySpawnDatas; }

protected:
    std::size_t CurrentEntry() const;
    std::vector<SpawnAreaWithProbability>& CurrentAreas();
    static Ref<RoutePoint> ReportNoArea();
};

/// Draws an area by its weight.
class EnemySpawnAreaChooser : public Component, public SpawnAreaChooser {
public:
    Ref<RoutePoint> ChooseSpawnArea() override;
};

/// Draws among the areas that are not reserved and reserves the one drawn, so that bosses come apart.
class BossSpawnAreaChooser : public Component, public SpawnAreaChooser {
public:
    bool IsAvaliableSpawner() const override;
    Ref<RoutePoint> ChooseSpawnArea() override;
};

/// Hands out the areas in their order, one for each enemy. A wave with fewer enemies than areas uses its last areas;
/// one with more uses the last one again.
class QueuedSpawnAreaChooser : public NetworkedComponent, public SpawnAreaChooser {
public:
    // Set by the scene.
    std::shared_ptr<const WavesDataContainer> wavesDataContainer;

    Ref<RoutePoint> ChooseSpawnArea() override;

private:
    void Enabled() override;
    void Exchange(Stream& stream) override { stream.Value(spawnAreaIndex); }

    void RestartQueue() { spawnAreaIndex = 0; }

    int spawnAreaIndex = 0; ///< How many areas this wave has used.
};

} // namespace Halvesk
