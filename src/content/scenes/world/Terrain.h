#pragma once

#include "content/scenes/world/GroundGrid.h"
#include "platform/rendering/Mesh.h"

namespace Halvesk {

/// A landscape as coloured triangles: small ones where the game is played, and large ones out to the mountains.
class Terrain {
public:
    /// How far it reaches from the centre.
    static constexpr float Reach = 820;

    explicit Terrain(Landscape landscape);

    const Landscape& Land() const { return land; }
    GroundSpot At(const Vector2& place) const;

    /// The near ground that is too gentle to cast a shadow.
    SharedMesh BuildPlains() const;
    /// The rest of the near ground.
    SharedMesh BuildSlopes() const;
    SharedMesh BuildDistance() const;

private:
    SharedMesh BuildGround(const GroundGrid& grid, bool (*takes)(float levelness)) const;

    Landscape land;
    GroundGrid nearGrid;
    GroundGrid farGrid;
};

} // namespace Halvesk
