/*
 * Turns a world position into a cell of the active terrain's splat map and reads one paint's
 * weight there. Start copies the terrain's place, size and map resolution once, and lookups use
 * those copies, while the weight comes from whichever terrain is active at the call.
 */
#include "environment/rendering/TerrainTextureController.h"

#include "platform/scene/SceneObject.h"
#include "platform/terrain/SplatTerrain.h"

#include <algorithm>

namespace Halvesk {
namespace {

/// The cell along one side: rounded to the nearest, and kept within the map, however far off the point lies.
int CellOf(float offset, float extent, int cells) {
    // With an extent of 100 and 512 cells, an offset of 50 gives 256.5 and so cell 256; an offset
    // of 150 gives 768.5, which is held at 511.
    const float scaled = offset / extent * static_cast<float>(cells) + 0.5f;
    const int last = std::min(TerrainTextureController::LargestIndex, cells - 1);
    // Clamped while still a float, since casting one beyond the range of int is undefined.
    return static_cast<int>(std::clamp(scaled, 0.0f, static_cast<float>(last)));
}

} // namespace

void TerrainTextureController::Start() {
    const Ref<SplatTerrain> terrain = SplatTerrain::Active();
    if (!terrain) {
        return;
    }
    hasTerrain = true;
    terrainPosition = terrain->Object().Position();
    terrainSize = terrain->size;
    alphamapSize = {terrain->AlphamapWidth(), terrain->AlphamapHeight()};
}

float TerrainTextureController::GetTerrainTextureWeight(const Vector3& positionInWorld, int textureIndex) const {
    const Ref<SplatTerrain> terrain = SplatTerrain::Active();
    // Without cells the last index would be -1, and the clamp would get a lower bound above its
    // upper one.
    if (!hasTerrain || !terrain || alphamapSize.width <= 0 || alphamapSize.height <= 0) {
        return 0;
    }
    const int x = CellOf(positionInWorld.x - terrainPosition.x, terrainSize.x, alphamapSize.width);
    const int z = CellOf(positionInWorld.z - terrainPosition.z, terrainSize.z, alphamapSize.height);
    return terrain->Weight(x, z, textureIndex);
}

} // namespace Halvesk
