/*
 * Times Bay's frames while a hundred orcs, fifty arrows and the launched boats are in play at
 * once. StageSiege sets up the horde and the volley, LaunchTheBoats then sends the boats, and game
 * time runs until one of them has docked, so that the voyage stays out of the readings. After each
 * measured frame the counts are sampled, and the run throws instead of reporting if the load fell
 * short.
 */
#include "Benchmarks.h"
#include "enemies/boats/BoatController.h"
#include "enemies/identity/EnemyType.h"
#include "enemies/spawning/ISpawnAreaChooser.h"
#include "enemies/spawning/RandomRouteSpawner.h"
#include "enemies/spawning/WavesDataContainer.h"
#include "measuring/FrameMeter.h"
#include "staging/EndlessHorde.h"
#include "staging/EndlessVolley.h"
#include "staging/Siege.h"
#include "support/InProcessGame.h"

namespace Halvesk {
namespace {

/// One boat of each of Bay's boat spawners, each on its own way to a harbour of its kind.
std::vector<Ref<BoatController>> LaunchTheBoats() {
    std::vector<Ref<BoatController>> boats;
    for (const Ref<RandomRouteSpawner>& spawner : Scenes::FindAll<RandomRouteSpawner>()) {
        const std::vector<EnemyWaveData>& waves = spawner->wavesDataContainer->enemyWaveData;
        // The first wave that names any enemy types decides which boat is sent, since a spawner's
        // opening waves may be empty. With waves of 0, 0 and 2 types, the third wave's first type
        // is taken.
        const auto first =
            std::ranges::find_if(waves, [](const EnemyWaveData& wave) { return !wave.enemyTypes.empty(); });
        if (waves.front().enemyType != EnemyType::Boat || first == waves.end()) {
            continue;
        }
        const Ref<RoutePoint> entrance = spawner->spawnAreaChooser->ChooseSpawnArea();
        // Without an entrance nothing is instantiated, and a null boat is left out of the list, so
        // the count compared later is of boats really launched.
        if (const Ref<SceneObject> boat =
                entrance ? spawner->InstantiateEnemy(*entrance, first->enemyTypes.front().enemyType) : nullptr) {
            boats.emplace_back(boat->Get<BoatController>());
        }
    }
    if (boats.empty()) {
        throw std::runtime_error("the map sends no boats");
    }
    return boats;
}

int Docked(const std::vector<Ref<BoatController>>& boats) {
    return static_cast<int>(std::ranges::count_if(boats, [](const auto& boat) { return boat->IsDocked(); }));
}

// A docked boat still counts here; one that is burning or no longer active does not.
int Afloat(const std::vector<Ref<BoatController>>& boats) {
    return static_cast<int>(
        std::ranges::count_if(boats, [](const auto& boat) { return boat->Object().IsActive() && !boat->IsOnFire(); }));
}

} // namespace

Counters MeasureBayBoats() {
    constexpr int Orcs = 100;
    constexpr int Arrows = 50;
    constexpr float LongestVoyage = 200;
    constexpr int MeasuredFrames = 30 * 90;

    InProcessGame game;
    game.StartMatch("Bay");
    FrameMeter meter;
    const auto [horde, volley] = StageSiege(meter, Orcs, Arrows);
    const std::vector<Ref<BoatController>> boats = LaunchTheBoats();
    // The west quay's two berths, below the first platform.
    game.Body().PointAt({-45, 2, 92});
    // Time is checked before each half second, so the last step starts at 200 and the throw comes
    // at 200.5 if no boat has docked by then.
    for (float time = 0; Docked(boats) == 0; time += 0.5f) {
        if (time > LongestVoyage) {
            throw std::runtime_error("no boat came alongside");
        }
        meter.RunFor(0.5f);
    }

    meter.Restart();
    Samples walking;
    Samples inFlight;
    Samples afloat;
    Samples docked;
    for (int frame = 0; frame < MeasuredFrames; ++frame) {
        meter.RunFrame();
        walking.Add(horde.Walking());
        inFlight.Add(volley.InFlight());
        afloat.Add(Afloat(boats));
        docked.Add(Docked(boats));
    }
    game.Step(0); // Notices aborted callbacks.
    const int boatCount = static_cast<int>(boats.size());
    // Orcs, arrows and boats must hold in the worst frame, as a single lighter frame would flatter
    // the times. Docking is judged by the median, so the quays may stand empty for part of the
    // run.
    if (walking.Least() < Orcs || inFlight.Least() < Arrows || afloat.Least() < boatCount || docked.Median() < 1) {
        throw std::runtime_error(
            fmt::format("down to {} orcs, {} arrows and {} of {} boats, with {:.1f} docked in the median frame",
                        walking.Least(), inFlight.Least(), afloat.Least(), boatCount, docked.Median()));
    }

    return FrameCounters(meter.readings, {{"orcs", walking.Least()},
                                          {"arrows", inFlight.Least()},
                                          {"boats", afloat.Least()},
                                          {"docked_most", docked.Greatest()},
                                          {"docked_mean", docked.Mean()}});
}

} // namespace Halvesk
