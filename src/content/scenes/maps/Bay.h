#pragma once

namespace Halvesk {

class Scene;
struct WaveMapLayout;

/// The sea and the harbour's pool, for what falls or is shot into them.
void AddBayWater(Scene& scene, const WaveMapLayout& layout);

} // namespace Halvesk
