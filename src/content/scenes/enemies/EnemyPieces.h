#pragma once

#include "platform/scene/Scene.h"

#include <vector>

namespace Halvesk {

class RoutePoint;
class SpawnController;
struct WaveMapLayout;

/// Turns the layout's roads into the route graph, and returns the points at which enemies enter it.
std::vector<Ref<RoutePoint>> AddRoutes(Scene& scene, const WaveMapLayout& layout);

/// The spawn controller and the spawners of data/waves/siege.json, on an object with a view of its own.
SpawnController& AddSiegeSpawners(Scene& scene, const std::vector<Ref<RoutePoint>>& entrances);

} // namespace Halvesk
