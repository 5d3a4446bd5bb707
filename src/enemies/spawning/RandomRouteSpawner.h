#pragma once

#include "enemies/spawning/IEnemySpawner.h"
#include "platform/network/NetworkedComponent.h"

#include <memory>

namespace Halvesk {

class EnemySpawnDelayCalculator;
class IDifficultyCalculator;
class RoutePoint;
struct EnemiesData;

/// Sends a wave's enemies down the routes one by one, drawing each one's template and starting point. Only the master
/// spawns; the others follow the count, so that any of them can take over.
class RandomRouteSpawner : public NetworkedComponent, public IEnemySpawner {
public:
    // Set by the scene.
    std::shared_ptr<Halvesk::WavesDataContainer> wavesDataContainer;
    Ref<EnemySpawnDelayCalculator> enemySpawnDelayCalculator;
    const EnemiesData* enemiesData = nullptr;
    Ref<ISpawnAreaChooser> spawnAreaChooser;
    Ref<IDifficultyCalculator> difficultyCalculator;

    bool IsActive() const { return isActive; }
    void SetIsActive(bool value);

    Halvesk::WavesDataContainer& WavesDataContainer() override { return *wavesDataContainer; }
    int BaseAmountOfEnemiesToSpawn() const override { return CurrentWave().enemiesAmount; }
    int EnemiesToSpawnLeft() const override { return enemiesToSpawnLeft; }
    void SetEnemiesToSpawnLeft(int count) { enemiesToSpawnLeft = count; }
    Halvesk::EnemyType EnemyType() const override { return enemyType; }

    void SetSpawnAreaChooser(Ref<ISpawnAreaChooser> chooser) override { spawnAreaChooser = chooser; }
    void PrepareSpawner() override;
    void StartSpawning() override;
    void PauseSpawning() override { StopAllRoutines(); }
    void ResumeSpawning() override;
    void DeactivateSpawner() override;

    /// For the master. Logs an error and gives nothing when the catalogue lacks the type.
    Ref<SceneObject> InstantiateEnemy(RoutePoint& routePoint, EnemyPoolType enemyPoolType);

protected:
    virtual Routine SpawnEnemies();

    int enemiesToSpawnLeft = 0;

private:
    void Exchange(Stream& stream) override;

    const EnemyWaveData& CurrentWave() const;
    void PrepareDifficultyForNextWave();
    void InitializeSpawnDelays();
    void RestartRoutine();
    void SpawnNextEnemy(const EnemyWaveData& wave);
    static EnemyPoolType ChooseEnemyType(const EnemyWaveData& wave);

    Halvesk::EnemyType enemyType = Halvesk::EnemyType::Orc;
    bool isActive = false;
};

} // namespace Halvesk
