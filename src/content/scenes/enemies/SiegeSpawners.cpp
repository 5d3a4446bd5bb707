/*
 * Reads a wave file and builds a spawner for each of its rows whose enemies have a way to come by.
 * ReadSpawners checks the data and yields SpawnerRules; AddSpawners picks the entrances that suit
 * the row's routes; AddSpawner assembles the object with its area chooser, delays and difficulty.
 * The controller collects the spawners in file order. The public functions at the end differ in
 * the file, the entrances and the types of delay calculator and spawner they pass.
 */
#include "content/scenes/enemies/EnemyPieces.h"
#include "content/templates/enemies/BoatTemplate.h"
#include "content/templates/enemies/EnemyTemplates.h"
#include "coop/escort/PayloadRules.h"
#include "coop/waves/SiegeRules.h"
#include "devtools/range/DevelopmentSpawners.h"
#include "enemies/boats/Harbor.h"
#include "enemies/dragons/DragonControllers.h"
#include "enemies/routes/RoutePoint.h"
#include "enemies/spawning/CustomDifficulty.h"
#include "enemies/spawning/RandomRouteSpawner.h"
#include "enemies/spawning/SpawnAreaChoosers.h"
#include "enemies/spawning/SpawnController.h"
#include "platform/storage/Data.h"

namespace Halvesk {
namespace {

/// How a spawner spreads its enemies over the entrances: by chance, in turn, or by chance with a rest after each use;
/// or, on a map of stages, in turn over the entrances of the wave's own stage.
enum class AreaRule { Weighted, Queued, Reserved, ByStage };
/// Whether its waves grow with the number of players and past the designed ones.
enum class DifficultyRule { Fixed, Growing };

EnemyWaveData ReadWave(const Data& row, EnemyType enemyType) {
    // Read ahead of the rest because the reading of maxDelay depends on it.
    const float minDelay = row["minDelay"].Float(0);
    EnemyWaveData wave{.enemiesAmount = row["enemiesAmount"].Int(0, 1000),
                       .minDelayBetweenSpawns = minDelay,
                       .maxDelayBetweenSpawns = row["maxDelay"].Float(minDelay),
                       .enemyType = enemyType};
    for (const auto& [name, weight] : row["enemyTypes"].Fields()) {
        const std::optional<EnemyPoolType> type = ParseEnum<EnemyPoolType>(name);
        // A name has to be a known type and also have an entry in the catalogue. The code below
        // reads *type, so it relies on Fail not returning.
        if (!type || !EnemyCatalogue().Find(*type)) {
            weight.Fail("the name of an enemy that exists");
        }
        wave.enemyTypes.push_back({*type, weight.Int(0, 1000)});
    }
    // A wave of no enemies may leave its types out: the spawner then sits that wave out. Code that
    // reads a wave's types must therefore expect an empty list.
    if (wave.enemiesAmount > 0 && wave.enemyTypes.empty()) {
        row["enemyTypes"].Fail("at least one enemy");
    }
    return wave;
}

std::shared_ptr<WavesDataContainer> ReadWaves(const Data& spawner) {
    auto waves = std::make_shared<WavesDataContainer>();
    for (const Data& row : spawner["waves"].Items()) {
        // The enemy type is written once for the spawner and copied into each of its waves.
        waves->enemyWaveData.push_back(ReadWave(row, spawner["enemyType"].Enum<EnemyType>()));
    }
    // Later code reads the first wave without asking whether there is one, so an empty list is
    // refused here.
    if (waves->enemyWaveData.empty()) {
        spawner["waves"].Fail("at least one wave");
    }
    return waves;
}

/// That many areas, going round the entrances from the one at `first`.
EnemySpawnData AreasInTurn(const std::vector<Ref<RoutePoint>>& entrances, std::size_t first, std::size_t count) {
    // From entrances A, B and C, a first of 2 and a count of 4 give C, A, B, C. A count of 0 gives
    // no areas; for any other count the entrances must not be empty, as the turn is taken modulo
    // their number.
    EnemySpawnData areas;
    for (std::size_t turn = first; turn < first + count; ++turn) {
        areas.spawnAreaWithProbabilities.push_back({.originRoutePoint = entrances[turn % entrances.size()]});
    }
    return areas;
}

/// The entrances of all stages, stage by stage.
using StageEntrances = std::vector<std::vector<Ref<RoutePoint>>>;

// Adds the chooser for the rule and fills its areas. The two queued rules get a list for each wave
// with one area per enemy; the other two get a single list that names each entrance once.
SpawnAreaChooser& AddChooser(SceneObject& object, AreaRule rule, const StageEntrances& stages,
                             const std::shared_ptr<WavesDataContainer>& waves) {
    // The rules that take no notice of stages draw on the entrances of all of them together.
    std::vector<Ref<RoutePoint>> entrances;
    for (const std::vector<Ref<RoutePoint>>& stage : stages) {
        entrances.insert(entrances.end(), stage.begin(), stage.end());
    }
    if (rule == AreaRule::ByStage) {
        auto& queue = object.Add<QueuedSpawnAreaChooser>();
        queue.wavesDataContainer = waves;
        for (std::size_t wave = 0; wave < waves->enemyWaveData.size(); ++wave) {
            const auto count = static_cast<std::size_t>(waves->enemyWaveData[wave].enemiesAmount);
            // Waves beyond the last stage stay with it: with three stages, five waves use stages
            // 0, 1, 2, 2 and 2. Each wave begins at the first entrance of its stage.
            queue.enemySpawnDatas.push_back(AreasInTurn(stages.at(std::min(wave, stages.size() - 1)), 0, count));
        }
        return queue;
    }
    if (rule == AreaRule::Queued) {
        auto& queue = object.Add<QueuedSpawnAreaChooser>();
        queue.wavesDataContainer = waves;
        for (const EnemyWaveData& wave : waves->enemyWaveData) {
            const auto count = static_cast<std::size_t>(wave.enemiesAmount);
            // The number of lists so far is the number of this wave, so each wave starts one
            // entrance further on. With entrances A and B, waves of three come by A, B, A and then
            // B, A, B.
            queue.enemySpawnDatas.push_back(AreasInTurn(entrances, queue.enemySpawnDatas.size(), count));
        }
        return queue;
    }

    // The two branches have different types, and the cast to the base gives the conditional a
    // common one.
    SpawnAreaChooser& chooser = rule == AreaRule::Reserved
                                    ? static_cast<SpawnAreaChooser&>(object.Add<BossSpawnAreaChooser>())
                                    : object.Add<EnemySpawnAreaChooser>();
    chooser.enemySpawnDatas = {AreasInTurn(entrances, 0, entrances.size())};
    return chooser;
}

/// Whether its enemies take the roads, fly, fly the dragons' ways, or sail the boats' ways.
enum class RouteRule { Ground, Air, Dragon, Water };

/// A spawner as the file describes it.
struct SpawnerRules {
    std::string name;
    std::shared_ptr<WavesDataContainer> waves;
    AreaRule areas;
    DifficultyRule difficulty;
    RouteRule routes = RouteRule::Ground;
};

std::vector<SpawnerRules> ReadSpawners(const std::string& file = "waves/siege.json") {
    std::vector<SpawnerRules> spawners;
    for (const Data& row : Data::Load(file)["spawners"].Items()) {
        // A row without "routes" sends its enemies by the ground.
        spawners.push_back({.name = row["name"].String(),
                            .waves = ReadWaves(row),
                            .areas = row["areas"].Enum<AreaRule>(),
                            .difficulty = row["difficulty"].Enum<DifficultyRule>(),
                            .routes = row.Has("routes") ? row["routes"].Enum<RouteRule>() : RouteRule::Ground});
    }
    return spawners;
}

// Reads the files for the sake of the checks made on the way and drops the result. A new wave file
// has to be named here to be covered.
const DataCheck spawnersAreChecked([] {
    for (const char* file :
         {"waves/siege.json", "waves/Bay.json", "waves/TheLastStronghold.json", "waves/EscortThePayload_HV_LS.json",
          "waves/DwarfMine.json", "waves/TemplateWave.json", "waves/HumanVillage.json", "waves/AncientTemple.json",
          "waves/WinterMountains.json", "waves/Castle.json", "waves/DarkVillage.json", "waves/Town.json"}) {
        ReadSpawners(file);
    }
});

/// The first harbour along a water route, with the way a boat heads as it comes alongside.
struct Berth {
    Ref<Harbor> harbour;
    Vector3 heading;
};

// Follows the first successor from point to point until it meets a harbour or the way ends.
// Without a harbour the berth comes back empty, which callers must test for. A harbour further
// along a fork's other branches is not found.
Berth FindBerth(const RoutePoint& entrance) {
    const RoutePoint* before = nullptr;
    for (const RoutePoint* point = &entrance; point;
         point = point->allNextRoutePoints.empty() ? nullptr : point->allNextRoutePoints.front().Get()) {
        if (const Ref<Harbor> harbour = point->Object().Get<Harbor>()) {
            // A harbour at the entrance itself has no leg leading to it, so the point's own
            // direction stands in for the heading.
            if (!before) {
                return {harbour, point->Object().Forward()};
            }
            // The last leg ends along the line from its bend.
            const SceneObject& from =
                before->ControlPointForBezierCurve ? *before->ControlPointForBezierCurve : before->Object();
            return {harbour, point->Object().Position() - from.Position()};
        }
        before = point;
    }
    return {};
}

/// Whether a boat of that template docks at the route's harbour with its bridge towards the quay: a hull lowers it to
/// starboard, its mirrored twin to port.
bool LandsOnTheQuay(const RoutePoint& entrance, EnemyPoolType type) {
    // Loaded at the first call and kept, as the question is asked for each route, wave and kind of
    // enemy.
    static const std::vector<BoatKind> kinds = LoadBoatKinds();
    const auto kind = std::ranges::find(kinds, type, [](const BoatKind& boat) { return boat.rules.type; });
    const Berth berth = FindBerth(entrance);
    // Refuses an enemy that is no boat, a route without a harbour, a harbour for another kind of
    // boat, and one without landing points. The last also keeps the average below from dividing by
    // zero.
    if (kind == kinds.end() || !berth.harbour || berth.harbour->BoatType() != kind->look.kind ||
        berth.harbour->BoatRoutePoints().empty()) {
        return false;
    }
    // The quay's side is judged from the average of the landing points, each taken at the middle
    // of its width.
    Vector3 ashore{};
    for (const Ref<RoutePoint>& landing : berth.harbour->BoatRoutePoints()) {
        ashore += landing->GetActualRoutePosition(0.5f);
    }
    ashore /= static_cast<float>(berth.harbour->BoatRoutePoints().size());
    const Vector3 starboard = LookRotation(Flat(berth.heading)) * Axis::Right;
    // The dot product is positive when the landing lies to the right of the boat's course. For a
    // boat heading along +Z with landings at +X the quay is to starboard, which suits a plain hull
    // and not a mirrored one.
    const bool isQuayToStarboard = Dot(ashore - berth.harbour->Object().Position(), starboard) > 0;
    return isQuayToStarboard != kind->look.isMirrored;
}

/// The water routes on which every boat that the spawner sends docks and lands its crew on the quay.
std::vector<Ref<RoutePoint>> LandingRoutes(const SpawnerRules& rules, const std::vector<Ref<RoutePoint>>& waterways) {
    std::vector<Ref<RoutePoint>> routes;
    for (const Ref<RoutePoint>& entrance : waterways) {
        // One unsuitable boat in any wave rules the route out, even if its weight is 0. A spawner
        // whose waves name no enemies accepts every route.
        const bool suitsAll = std::ranges::all_of(rules.waves->enemyWaveData, [&](const EnemyWaveData& wave) {
            return std::ranges::all_of(wave.enemyTypes, [&](const EnemyTypeWithProbability& kind) {
                return LandsOnTheQuay(*entrance, kind.enemyType);
            });
        });
        if (suitsAll) {
            routes.push_back(entrance);
        }
    }
    return routes;
}

template <class DelayCalculator, class Kind>
Kind& AddSpawner(SceneObject& parent, const SpawnerRules& rules, const StageEntrances& entrances) {
    SceneObject& object = parent.AddChild(rules.name);
    auto& spawner = object.Add<Kind>();
    spawner.wavesDataContainer = rules.waves;
    // The spawner keeps only the address, so the catalogue must outlive it.
    spawner.enemiesData = &EnemyCatalogue();
    spawner.enemySpawnDelayCalculator = object.Add<DelayCalculator>();
    // The chooser takes its waves from the spawner's own field, so that field has to be set first.
    spawner.spawnAreaChooser = AddChooser(object, rules.areas, entrances, spawner.wavesDataContainer);
    if (rules.difficulty == DifficultyRule::Growing) {
        spawner.difficultyCalculator = object.Add<CustomDifficulty>();
    } else {
        spawner.difficultyCalculator = object.Add<BaseDifficulty>();
    }
    return spawner;
}

// Builds the controller and its spawners from one file. DelayCalculator sets the pace between
// enemies, and Kind is the spawner's class. Air entrances may mix flyers' and dragons' ways; they
// are sorted here.
template <class DelayCalculator, class Kind = RandomRouteSpawner>
SpawnController& AddSpawners(Scene& scene, const std::string& file, const StageEntrances& entrances,
                             const std::vector<Ref<RoutePoint>>& airEntrances = {},
                             const std::vector<Ref<RoutePoint>>& waterEntrances = {}) {
    SceneObject& spawners = scene.Add("Spawners");
    spawners.Add<NetworkView>();
    auto& controller = spawners.Add<SpawnController>();
    // A DragonSpawnPoint on the entrance, as put there by AddAirRoutes, tells the dragons' ways
    // from the flyers'.
    std::vector<Ref<RoutePoint>> flyerEntrances;
    std::vector<Ref<RoutePoint>> dragonEntrances;
    for (const Ref<RoutePoint>& entrance : airEntrances) {
        (entrance->Get<DragonSpawnPoint>() ? dragonEntrances : flyerEntrances).push_back(entrance);
    }
    for (const SpawnerRules& rules : ReadSpawners(file)) {
        // A ground spawner also ends up with the flyers' entrances here, but they are not used:
        // its areas come from the stages given to this function.
        const std::vector<Ref<RoutePoint>> ways = rules.routes == RouteRule::Water
                                                      ? LandingRoutes(rules, waterEntrances)
                                                  : rules.routes == RouteRule::Dragon ? dragonEntrances
                                                                                      : flyerEntrances;
        // Without a way the spawner is left out altogether, since a chooser cannot go round an
        // empty list of entrances. A file may thus name flyers or boats on a map that has no
        // routes for them.
        if (rules.routes != RouteRule::Ground && ways.empty()) {
            continue;
        }
        // Ways by air or water are wrapped as a single stage, so under the rule ByStage all waves
        // share them.
        Kind& spawner = AddSpawner<DelayCalculator, Kind>(
            spawners, rules, rules.routes == RouteRule::Ground ? entrances : StageEntrances{ways});
        // The test is made at compile time because the field set here belongs to the development
        // spawner; the branch is dropped for other kinds.
        if constexpr (std::is_same_v<Kind, DevRouteSpawner>) {
            // The kind of its first wave.
            const std::vector<EnemyTypeWithProbability>& kinds = rules.waves->enemyWaveData.front().enemyTypes;
            if (!kinds.empty()) {
                spawner.enemyType = kinds.front().enemyType;
            }
        }
        controller.EnemySpawners.emplace_back(spawner);
        // The controller takes the waves of the first spawner that was really built, so the order
        // of rows in the file matters.
        if (!controller.wavesDataContainer) {
            controller.wavesDataContainer = spawner.wavesDataContainer;
        }
    }
    return controller;
}

} // namespace

SpawnController& AddSiegeSpawners(Scene& scene, const std::vector<Ref<RoutePoint>>& entrances,
                                  const std::vector<Ref<RoutePoint>>& airEntrances) {
    // The braces make the entrances into one stage, the form that AddSpawners expects.
    return AddSpawners<SiegeEnemySpawnDelayCalculator>(scene, "waves/siege.json", {entrances}, airEntrances);
}

SpawnController& AddBaySpawners(Scene& scene, const std::vector<Ref<RoutePoint>>& entrances,
                                const std::vector<Ref<RoutePoint>>& airEntrances,
                                const std::vector<Ref<RoutePoint>>& waterEntrances) {
    return AddSpawners<SiegeEnemySpawnDelayCalculator>(scene, "waves/Bay.json", {entrances}, airEntrances,
                                                       waterEntrances);
}

SpawnController& AddTheLastStrongholdSpawners(Scene& scene, const std::vector<Ref<RoutePoint>>& entrances,
                                              const std::vector<Ref<RoutePoint>>& airEntrances) {
    return AddSpawners<SiegeEnemySpawnDelayCalculator>(scene, "waves/TheLastStronghold.json", {entrances},
                                                       airEntrances);
}

SpawnController& AddWaveMapSpawners(Scene& scene, std::string_view map, const std::vector<Ref<RoutePoint>>& entrances,
                                    const std::vector<Ref<RoutePoint>>& airEntrances) {
    // The map's name is the file's name: "Town" reads waves/Town.json.
    return AddSpawners<SiegeEnemySpawnDelayCalculator>(scene, fmt::format("waves/{}.json", map), {entrances},
                                                       airEntrances);
}

SpawnController& AddDevelopmentSpawners(Scene& scene, const std::vector<Ref<RoutePoint>>& entrances,
                                        const std::vector<Ref<RoutePoint>>& airEntrances) {
    // Same pace as the siege, but with the spawner class whose enemy kind is set apart from its
    // waves.
    return AddSpawners<SiegeEnemySpawnDelayCalculator, DevRouteSpawner>(scene, "waves/TemplateWave.json", {entrances},
                                                                        airEntrances);
}

SpawnController& AddStageSpawners(Scene& scene, std::string_view map,
                                  const std::vector<std::vector<Ref<RoutePoint>>>& stageEntrances) {
    // Passes the stages on as they are. No air or water entrances are given, so rows with such
    // routes in a stage map's file are skipped.
    return AddSpawners<PayloadOrcSpawnTimeDelayCalculator>(scene, fmt::format("waves/{}.json", map), stageEntrances);
}

} // namespace Halvesk
