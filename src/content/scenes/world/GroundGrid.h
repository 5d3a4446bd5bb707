#pragma once

#include "content/scenes/world/Landscape.h"

#include <array>
#include <optional>

namespace Halvesk {

/// A point of the ground.
struct GroundSpot {
    Vector3 position{};
    /// The height of the ground's normal: 1 where it is level.
    float levelness = 1;
    float roadDistance = 0;
};

using GroundTriangle = std::array<const GroundSpot*, 3>;

float LevelnessOf(const GroundTriangle& triangle);

/// A square of uneven triangles laid over a landscape, around its centre.
class GroundGrid {
public:
    struct Shape {
        int cells = 1;
        /// From the centre to an edge.
        float reach = 1;
        /// What it would reach if all its cells were as small as the middle ones.
        float fineReach = 1;
        /// Within this of the centre it makes way for a finer grid.
        float hole = 0;
    };

    /// The rows of a grid whose cells lie between two distances along Z, which another window of the same grid
    /// meets exactly. A windowed grid's corners stray by their place alone, so every window finds the same ones.
    struct Window {
        float fromZ = -Infinity;
        float toZ = Infinity;
    };

    GroundGrid(const Landscape& land, const Shape& shape);
    GroundGrid(const Landscape& land, const Shape& shape, const Window& window);

    /// Exactly on the triangles. Nothing at the grid's rim or beyond.
    std::optional<GroundSpot> At(const Vector2& place) const;
    std::vector<GroundTriangle> Triangles() const;

private:
    std::array<GroundTriangle, 2> TrianglesOf(int column, int row) const;
    bool IsInHole(const GroundSpot& spot) const;

    /// The corners of rows from `firstRow` on are kept.
    const GroundSpot& Corner(int column, int row) const;

    Shape shape;
    Vector2 center;
    int firstRow = 0;
    int lastRow = 0;
    /// The grid lines' distances from the centre, the same along both axes.
    std::vector<float> lines;
    std::vector<GroundSpot> corners;
};

} // namespace Halvesk
