/*
 * Picks the route point for the next enemy from the current wave's areas, by weight, by weight
 * among unreserved areas, or in order. All the choosers find their list through CurrentEntry and
 * report an empty choice as a logged error and a null point, which the caller has to check.
 */
#include "enemies/spawning/SpawnAreaChoosers.h"

#include "coop/waves/WavesController.h"
#include "enemies/spawning/SpawnController.h"
#include "enemies/spawning/WeightedChoice.h"
#include "platform/system/Log.h"

#include <algorithm>

namespace Halvesk {

std::size_t SpawnAreaChooser::CurrentEntry() const {
    return SpawnController::Instance()->CurrentEntryAmong(enemySpawnDatas.size());
}

std::vector<SpawnAreaWithProbability>& SpawnAreaChooser::CurrentAreas() {
    return enemySpawnDatas[CurrentEntry()].spawnAreaWithProbabilities;
}

Ref<RoutePoint> SpawnAreaChooser::ReportNoArea() {
    Log::Error("No more spawn areas, probably more enemies to spawn than spawn areas were set in this wave");
    return nullptr;
}

Ref<RoutePoint> EnemySpawnAreaChooser::ChooseSpawnArea() {
    return CurrentAreas().empty() ? ReportNoArea() : ChooseByWeight(CurrentAreas()).originRoutePoint;
}

// Lets a spawner wait until a reservation has lapsed, instead of choosing when no area is free.
bool BossSpawnAreaChooser::IsAvaliableSpawner() const {
    return std::ranges::any_of(enemySpawnDatas[CurrentEntry()].spawnAreaWithProbabilities,
                               &SpawnAreaWithProbability::IsAvaliable);
}

Ref<RoutePoint> BossSpawnAreaChooser::ChooseSpawnArea() {
    struct Candidate {
        int probabilityFactor;
        SpawnAreaWithProbability* area;
    };
    // Holds pointers into the wave's own list, so that the reservation below marks the real area
    // and not a copy.
    std::vector<Candidate> candidates;
    for (SpawnAreaWithProbability& area : CurrentAreas()) {
        if (area.IsAvaliable()) {
            candidates.push_back({area.probabilityFactor, &area});
        }
    }
    if (candidates.empty()) {
        return ReportNoArea();
    }

    SpawnAreaWithProbability& chosen = *ChooseByWeight(candidates).area;
    chosen.ReserveSpawner();
    return chosen.originRoutePoint;
}

Ref<RoutePoint> QueuedSpawnAreaChooser::ChooseSpawnArea() {
    std::vector<SpawnAreaWithProbability>& spawnAreas = CurrentAreas();
    const std::vector<EnemyWaveData>& waves = wavesDataContainer->enemyWaveData;
    // The areas may have more entries than the waves, so the index is held to the last wave.
    const int enemiesAmount = waves[std::min(CurrentEntry(), waves.size() - 1)].enemiesAmount;
    if (std::ssize(spawnAreas) > enemiesAmount) {
        // Drops areas from the front for good: with five areas and three enemies, the last three
        // remain. Later calls in that wave find the sizes equal and erase nothing.
        spawnAreas.erase(spawnAreas.begin(), spawnAreas.end() - enemiesAmount);
    }
    if (spawnAreas.empty()) {
        return ReportNoArea();
    }

    const int areaCount = static_cast<int>(spawnAreas.size());
    // With two areas, successive enemies get indexes 0, 1, 1, 1, as the stored index stops at 2
    // and is clamped back.
    const int index = std::clamp(spawnAreaIndex, 0, areaCount - 1);
    spawnAreaIndex = index + 1;
    return spawnAreas[index].originRoutePoint;
}

void QueuedSpawnAreaChooser::Enabled() {
    // Without the restart, the next wave would begin partway through its areas.
    WhileEnabled(WavesController::OnWaveEnded, &QueuedSpawnAreaChooser::RestartQueue);
}

} // namespace Halvesk
