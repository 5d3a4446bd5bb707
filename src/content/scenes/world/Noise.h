#pragma once

namespace Halvesk {

/// A smooth pattern in -1..1 whose features are about `size` wide. Each seed gives another.
float SmoothNoise(float x, float z, float size, int seed = 0);
/// Sharp crests in 0..1, for mountains.
float RidgeNoise(float x, float z, float size, int seed = 0);

} // namespace Halvesk
