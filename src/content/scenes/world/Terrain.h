#pragma once

#include "content/scenes/world/Landscape.h"
#include "platform/rendering/Mesh.h"

namespace Halvesk {

/// A landscape as uneven triangles: small ones around its centre, and ever larger ones out to the mountains.
class Terrain {
public:
    /// How far it reaches from the centre.
    static constexpr float Reach = 640;

    struct Spot {
        Vector3 position{};
        /// The height of the ground's normal: 1 where it is level.
        float levelness = 1;
        float roadDistance = 0;
    };

    explicit Terrain(Landscape landscape);

    const Landscape& Land() const { return land; }
    /// Exactly on the triangles.
    Spot At(const Vector2& place) const;

    SharedMesh BuildGround() const;

private:
    using Triangle = std::array<const Spot*, 3>;

    static constexpr int Cells = 112;

    std::array<Triangle, 2> TrianglesOf(int column, int row) const;

    Landscape land;
    /// The grid lines' distances from the centre, the same along both axes.
    std::vector<float> lines;
    std::vector<Spot> corners;
};

} // namespace Halvesk
