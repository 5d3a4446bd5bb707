/*
 * Runs one wave's stream of enemies as a routine on the master. PrepareSpawner must come first, as
 * it sets the count and the delays; StartSpawning then registers the spawner and starts the loop,
 * which takes one from the count per enemy. The count and the active flag go over the network,
 * while the routine itself is local to each client.
 */
#include "enemies/spawning/RandomRouteSpawner.h"

#include "coop/waves/WavesController.h"
#include "enemies/identity/EnemiesData.h"
#include "enemies/movement/EnemyMovementController.h"
#include "enemies/routes/RoutePoint.h"
#include "enemies/spawning/EnemySpawnDelayCalculator.h"
#include "enemies/spawning/IDifficultyCalculator.h"
#include "enemies/spawning/ISpawnAreaChooser.h"
#include "enemies/spawning/SpawnController.h"
#include "enemies/spawning/WeightedChoice.h"
#include "platform/network/Network.h"
#include "platform/system/Log.h"
#include "platform/system/Strings.h"

namespace Halvesk {

void RandomRouteSpawner::SetIsActive(bool value) {
    isActive = value;
    if (isActive) {
        SpawnController::Instance()->AddEnemySpawner(*this);
    } else {
        SpawnController::Instance()->RemoveEnemySpawner(*this);
    }
}

// Call it once a wave: past the designed waves, every call raises the difficulty again.
void RandomRouteSpawner::PrepareSpawner() {
    PrepareDifficultyForNextWave();
    enemyType = CurrentWave().enemyType;
}

void RandomRouteSpawner::StartSpawning() {
    SetIsActive(true);
    RestartRoutine();
}

// Sets the delays up afresh but keeps the remaining count and the difficulty, so the wave goes on
// where it was paused.
void RandomRouteSpawner::ResumeSpawning() {
    InitializeSpawnDelays();
    RestartRoutine();
}

// Does not raise OnSpawnFinished, unlike a wave that runs to its end.
void RandomRouteSpawner::DeactivateSpawner() {
    SetIsActive(false);
    StopAllRoutines();
}

Ref<SceneObject> RandomRouteSpawner::InstantiateEnemy(RoutePoint& routePoint, EnemyPoolType enemyPoolType) {
    const EnemyData* data = enemiesData->Find(enemyPoolType);
    if (!data) {
        Log::Error("The enemies' catalogue has no {}", ToText(enemyPoolType));
        return nullptr;
    }

    const Pose start = routePoint.Object().WorldPose();
    const Ref<SceneObject> enemy =
        Network::InstantiateRoomObject(data->enemyPrefab.Name(), start.position, start.rotation);
    if (enemy) {
        // Listeners run before the enemy has been given its route, so they must not count on it.
        OnEnemySpawned(enemy);
        enemy->Get<EnemyMovementController>()->SetRoute(routePoint);
    }
    return enemy;
}

// The first enemy comes without a delay, each later one after a calculated step. A resumed routine
// starts anew, so its first enemy skips the delay too.
Routine RandomRouteSpawner::SpawnEnemies() {
    const EnemyWaveData& wave = CurrentWave();
    for (bool isFirst = true; enemiesToSpawnLeft > 0; isFirst = false) {
        // Losing the master's role also ends this wait; otherwise a former master could hang here
        // until an area came free.
        co_await Until([this] { return !Network::IsMaster() || spawnAreaChooser->IsAvaliableSpawner(); });
        if (!isFirst && Network::IsMaster()) {
            co_await Seconds(enemySpawnDelayCalculator->CalculateSpawnDelayStep());
        }
        // Checked again because the role may have changed during the waits. Leaving here keeps the
        // count and the active flag and reports no finish, as the wave is not over.
        if (!Network::IsMaster()) {
            co_return;
        }
        SpawnNextEnemy(wave);
    }

    if (isActive) {
        OnSpawnFinished();
        SetIsActive(false);
    }
}

void RandomRouteSpawner::Exchange(Stream& stream) {
    stream.Value(enemiesToSpawnLeft);
    // Goes through the setter, so that a received flag also adds the spawner to the controller or
    // removes it.
    stream.Value(isActive, this, &RandomRouteSpawner::SetIsActive);
}

const EnemyWaveData& RandomRouteSpawner::CurrentWave() const {
    const std::vector<EnemyWaveData>& waves = wavesDataContainer->enemyWaveData;
    return waves[SpawnController::Instance()->CurrentEntryAmong(waves.size())];
}

void RandomRouteSpawner::PrepareDifficultyForNextWave() {
    const EnemyWaveData& wave = CurrentWave();
    // The index starts at 0: with five designed waves, 0 to 4 leave the difficulty alone and 5 is
    // the first to raise it.
    if (WavesController::Instance()->ActiveWaveIndex() >= std::ssize(wavesDataContainer->enemyWaveData)) {
        difficultyCalculator->TryIncreaseDifficulty(wave.minDelayBetweenSpawns, wave.maxDelayBetweenSpawns,
                                                    wave.enemiesAmount);
    }
    // Read after the increase, so the added enemies count at once. Ten designed and one added at
    // 0.7 give 7700 thousandths, rounded up to 8.
    enemiesToSpawnLeft = difficultyCalculator->EnemyCount(wave.enemiesAmount);
    InitializeSpawnDelays();
}

void RandomRouteSpawner::InitializeSpawnDelays() {
    const EnemyWaveData& wave = CurrentWave();
    const IDifficultyCalculator& difficulty = *difficultyCalculator;
    enemySpawnDelayCalculator->InitializeSpawnDelayStep(wave.enemiesAmount + difficulty.AdditionalEnemies(),
                                                        wave.minDelayBetweenSpawns - difficulty.MinDelayModifier(),
                                                        wave.maxDelayBetweenSpawns - difficulty.MaxDelayModifier());
}

// Without the stop, two loops would draw on the same count and spawn at twice the pace.
void RandomRouteSpawner::RestartRoutine() {
    StopAllRoutines();
    StartRoutine(SpawnEnemies());
}

void RandomRouteSpawner::SpawnNextEnemy(const EnemyWaveData& wave) {
    // An enemy that cannot be made is counted all the same, or the wave would never end.
    --enemiesToSpawnLeft;
    const Ref<RoutePoint> point = spawnAreaChooser->ChooseSpawnArea();
    if (point && InstantiateEnemy(*point, ChooseEnemyType(wave))) {
        Log::Banner("Spawning {0} at spawnArea {1} (RoutePoint), number of {0}s to spawn left: {2}",
                    ToText(wave.enemyType), point->Object().name, enemiesToSpawnLeft);
    }
}

EnemyPoolType RandomRouteSpawner::ChooseEnemyType(const EnemyWaveData& wave) {
    // A wave without a list of types falls back on the enum's zero value, and ChooseByWeight is
    // not given an empty list.
    return wave.enemyTypes.empty() ? EnemyPoolType{} : ChooseByWeight(wave.enemyTypes).enemyType;
}

} // namespace Halvesk
