#pragma once

#include "content/scenes/world/GroundGrid.h"
#include "platform/rendering/Mesh.h"

#include <functional>

namespace Halvesk {

/// A landscape as coloured triangles: small ones where the game is played, and large ones out to the mountains.
class Terrain {
public:
    /// How far it reaches from the centre.
    static constexpr float Reach = 820;

    /// Which of the near ground's triangles a mesh takes.
    using Keep = std::function<bool(const GroundTriangle&)>;

    /// What a long land is laid out as: a near grid and a far one, of which only the window is made.
    struct Layout {
        GroundGrid::Shape near;
        GroundGrid::Shape far;
        GroundGrid::Window window;
    };

    explicit Terrain(Landscape landscape);
    Terrain(Landscape landscape, const Layout& layout);

    const Landscape& Land() const { return land; }
    GroundSpot At(const Vector2& place) const;

    /// The near ground that is too gentle to cast a shadow.
    SharedMesh BuildPlains(const Keep& keep = {}) const;
    /// The rest of the near ground.
    SharedMesh BuildSlopes(const Keep& keep = {}) const;
    SharedMesh BuildDistance() const;

private:
    SharedMesh BuildGround(const GroundGrid& grid, bool (*takes)(float levelness), const Keep& keep = {}) const;

    Landscape land;
    GroundGrid nearGrid;
    GroundGrid farGrid;
};

} // namespace Halvesk
