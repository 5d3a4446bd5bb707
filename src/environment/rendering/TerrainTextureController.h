#pragma once

#include "platform/math/Vector.h"
#include "platform/scene/Component.h"

namespace Halvesk {

/// Tells how much of one of the ground's paints lies under a point, from the active terrain's splat map as it was
/// when the scene started.
class TerrainTextureController : public Component {
public:
    /// The splat map's cells are read up to this index along each side.
    static constexpr int LargestIndex = 512;

    Vector3 terrainPosition{};
    Vector3 terrainSize{};
    struct {
        int width = 0;
        int height = 0;
    } alphamapSize;

    /// From 0 to 1. A point beyond the terrain reads its nearest cell at the rim; an unknown paint weighs 0, as does
    /// everything where there was no terrain.
    float GetTerrainTextureWeight(const Vector3& positionInWorld, int textureIndex) const;

private:
    void Start() override;

    bool hasTerrain = false;
};

} // namespace Halvesk
