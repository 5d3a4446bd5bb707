#pragma once

#include "platform/rendering/Texture.h"
#include "platform/system/GameState.h"

#include <vector>

namespace Halvesk {

/// One baked picture of the light that falls on still meshes.
struct LightmapData {
    Sprite lightmapColor;
};

/// The lightmaps of the scenes, by index. A mesh renderer with a `lightmapIndex` into this list, and a mesh with
/// `lightmapUvs`, takes its light from that picture in place of the sun, the sky and the lamps.
class LightmapSettings {
public:
    static inline std::vector<LightmapData> lightmaps;

private:
    static inline const auto kept = GameState::Initial(lightmaps);
};

} // namespace Halvesk
