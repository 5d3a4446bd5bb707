#pragma once

#include "platform/scene/Scene.h"

#include <string_view>
#include <vector>

namespace Halvesk {

class RoutePoint;
class SpawnController;
struct WaveMapLayout;

/// Turns the layout's roads into the route graph, and returns the points at which enemies enter it.
std::vector<Ref<RoutePoint>> AddRoutes(Scene& scene, const WaveMapLayout& layout);

/// The same for the layout's air routes and dragon routes, if it has any. The entrances of dragons carry a
/// DragonSpawnPoint.
std::vector<Ref<RoutePoint>> AddAirRoutes(Scene& scene, const WaveMapLayout& layout);

/// The spawn controller and the spawners of data/waves/siege.json, on an object with a view of its own. A spawner of
/// flyers sends them by the air routes, and a map without any has none.
SpawnController& AddSiegeSpawners(Scene& scene, const std::vector<Ref<RoutePoint>>& entrances,
                                  const std::vector<Ref<RoutePoint>>& airEntrances = {});

/// The ways of the boats, with their harbours, whose landing points lead to the nearest roads: add them after the
/// roads. Gives the first point of each.
std::vector<Ref<RoutePoint>> AddWaterRoutes(Scene& scene, const WaveMapLayout& layout);

/// Arrows that run along the roads from those points to the gate at the start of every wave, by every way they
/// fork into.
void AddDirectionArrows(Scene& scene, const WaveMapLayout& layout, const std::vector<Vector3>& starts);

/// As the siege's, from data/waves/Bay.json. A spawner of boats sends them by those water routes on which each of
/// its boats docks at a harbour of its kind with its bridge towards the quay.
SpawnController& AddBaySpawners(Scene& scene, const std::vector<Ref<RoutePoint>>& entrances,
                                const std::vector<Ref<RoutePoint>>& airEntrances,
                                const std::vector<Ref<RoutePoint>>& waterEntrances);

/// As the siege's, from data/waves/TheLastStronghold.json.
SpawnController& AddTheLastStrongholdSpawners(Scene& scene, const std::vector<Ref<RoutePoint>>& entrances,
                                              const std::vector<Ref<RoutePoint>>& airEntrances = {});
/// As the siege's, from data/waves/MAP.json: each wave map's own mix of enemies.
SpawnController& AddWaveMapSpawners(Scene& scene, std::string_view map, const std::vector<Ref<RoutePoint>>& entrances,
                                    const std::vector<Ref<RoutePoint>>& airEntrances);

/// The spawners of data/waves/TemplateWave.json, each of which sends the one kind that it begins with, or the kind
/// last picked on the development range's panel.
SpawnController& AddDevelopmentSpawners(Scene& scene, const std::vector<Ref<RoutePoint>>& entrances,
                                        const std::vector<Ref<RoutePoint>>& airEntrances = {});

/// The zones in which dragons burn platforms or the gate and roar, once the gate and the platforms stand.
void AddDragonZones(Scene& scene, const WaveMapLayout& layout);

/// Where trolls leave their road to smash a platform and roar as they set out, and where the giant throws.
void AddTrollPlaces(Scene& scene, const WaveMapLayout& layout);

/// The spawners of data/waves/MAP.json for a map of stages, each wave coming by the entrances of its own stage, ever
/// more slowly as the stage goes on.
SpawnController& AddStageSpawners(Scene& scene, std::string_view map,
                                  const std::vector<std::vector<Ref<RoutePoint>>>& stageEntrances);

} // namespace Halvesk
