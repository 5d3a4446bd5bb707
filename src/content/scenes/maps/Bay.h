#pragma once

namespace Halvesk {

class Scene;
struct WaveMapLayout;

/// What the harbour town has beside the roads, the gate and the platforms: the fishers' pool, the boats' ways to the
/// harbours along the quays, and the arrows that show the way from the quays at each wave's start.
void AddBayWaterAndArrows(Scene& scene, const WaveMapLayout& layout);

} // namespace Halvesk
