#pragma once

#include "content/scenes/world/GroundGrid.h"
#include "platform/rendering/Mesh.h"

#include <functional>
#include <vector>

namespace Halvesk {

/// The kit's ground paints, in the order of a splat map's weights.
enum class GroundPaint { Grass, Road, Rock, Shore, Snow };
inline constexpr int GroundPaintCount = 5;

/// Which paint lies where on a square of the ground: one weight for each paint in each cell, the cells along X first.
struct GroundSplatMap {
    /// The corner of least X and Z.
    Vector3 corner{};
    Vector3 size{};
    int cells = 0;
    std::vector<float> weights;
};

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
    /// The near ground's paints, by the rules that paint its triangles, on that many cells a side.
    GroundSplatMap BuildSplatMap(int cells) const;

private:
    SharedMesh BuildGround(const GroundGrid& grid, bool (*takes)(float levelness), const Keep& keep = {}) const;

    Landscape land;
    GroundGrid nearGrid;
    GroundGrid farGrid;
};

} // namespace Halvesk
