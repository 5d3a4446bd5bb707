#pragma once

#include "platform/scene/Ref.h"

#include <vector>

namespace Halvesk {

class RoutePoint;
class Scene;
class SpawnController;
struct WaveMapLayout;

/// The boats' ways to the harbours along the quays, once the roads are there, and the spawners of data/waves/Bay.json,
/// whose boats sail those ways.
SpawnController& AddBayEnemies(Scene& scene, const std::vector<Ref<RoutePoint>>& entrances,
                               const std::vector<Ref<RoutePoint>>& airEntrances);

/// What the harbour town has beside the roads, the gate and the platforms: the fishers' pool and the arrows that show
/// the way from the quays at each wave's start.
void AddBayWaterAndArrows(Scene& scene, const WaveMapLayout& layout);

} // namespace Halvesk
