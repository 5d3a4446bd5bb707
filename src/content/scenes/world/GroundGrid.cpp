/*
 * Lays a square grid of strayed corners over a landscape and answers for the ground on the
 * triangles between them. Both constructors space the grid lines, stray each corner, sample the
 * landscape there and tuck the rim and the hole down; they differ in where the randomness comes
 * from and in how many rows they keep. At and Triangles both take their triangles from
 * TrianglesOf, so a place is measured on the same faces that are handed out.
 */
#include "content/scenes/world/GroundGrid.h"

#include "platform/math/Random.h"

namespace Halvesk {
namespace {

/// How far a corner strays from its grid point, as a share of its cell.
constexpr float Stray = 0.24f;
/// The rim and the hole dip this far, so that two grids always meet without a gap.
constexpr float TuckDepth = 20;

/// Between -1 and 1, the same for the same numbers.
float Scatter(int seed, int column, int row, int draw) {
    auto mixed =
        static_cast<std::uint64_t>(seed) * 0x9E3779B97F4A7C15ULL ^
        (static_cast<std::uint64_t>(static_cast<std::uint32_t>(column)) << 32 | static_cast<std::uint32_t>(row)) ^
        static_cast<std::uint64_t>(draw) * 0xD1B54A32D192ED03ULL;
    mixed = (mixed ^ (mixed >> 30)) * 0xBF58476D1CE4E5B9ULL;
    mixed = (mixed ^ (mixed >> 27)) * 0x94D049BB133111EBULL;
    mixed ^= mixed >> 31;
    // The 24 bits that remain make a number from 0 to just under 2, less 1.
    return static_cast<float>(mixed >> 40) / static_cast<float>(1 << 23) - 1;
}

std::vector<float> GridLines(const GroundGrid::Shape& shape) {
    std::vector<float> lines;
    for (int line = 0; line <= shape.cells; ++line) {
        // The share runs from -1 to 1, and its fourth power keeps the middle cells fine while the
        // outer ones stretch. With 4 cells, a fineReach of 10 and a reach of 100, the lines lie at
        // -100, -7.8, 0, 7.8 and 100. They must ascend, because rows and columns are found by
        // binary search.
        const float share = 2 * static_cast<float>(line) / static_cast<float>(shape.cells) - 1;
        lines.push_back(share * Lerp(shape.fineReach, shape.reach, std::pow(share, 4.0f)));
    }
    return lines;
}

} // namespace

float LevelnessOf(const GroundTriangle& triangle) {
    const auto& [a, b, c] = triangle;
    // It is positive because TrianglesOf winds its triangles so that their normals point up. A
    // slope of 45 degrees gives about 0.71.
    return Normalized(Cross(b->position - a->position, c->position - a->position)).y;
}

GroundGrid::GroundGrid(const Landscape& land, const Shape& shape)
    : shape(shape), center(land.center), lastRow(shape.cells), lines(GridLines(shape)) {
    // The draws follow one another from corner to corner, so one more or one fewer moves all the
    // corners after it.
    RandomSource random(land.seed);
    const auto isRim = [&](int line) { return line == 0 || line == shape.cells; };
    const auto strayed = [&](int line) {
        // A rim line has a neighbour on one side only, so it must not reach the second branch; it
        // also takes no draw.
        return lines[line] + (isRim(line) ? 0 : (lines[line + 1] - lines[line - 1]) / 2 * random.Range(-Stray, Stray));
    };
    for (int row = 0; row <= shape.cells; ++row) {
        for (int column = 0; column <= shape.cells; ++column) {
            const float x = center.x + strayed(column);
            const float z = center.y + strayed(row);
            const Landscape::Sample sample = land.At(x, z);
            GroundSpot corner{{x, sample.height, z}, 1, sample.roadDistance + random.Range(-0.35f, 0.35f)};
            if (isRim(row) || isRim(column) || IsInHole(corner)) {
                corner.position.y -= TuckDepth;
            }
            corners.push_back(corner);
        }
    }
}

GroundGrid::GroundGrid(const Landscape& land, const Shape& shape, const Window& window)
    : shape(shape), center(land.center), lines(GridLines(shape)) {
    // The clamp lets an infinite window edge land on the first or last line.
    const auto rowOf = [&](float z) {
        const float offset = std::clamp(z - center.y, lines.front(), lines.back());
        return static_cast<int>(std::upper_bound(lines.begin(), lines.end(), offset) - lines.begin()) - 1;
    };
    // Rows more on each side, for the corners that stray into the window and for finding the ground at its edge.
    firstRow = std::max(rowOf(window.fromZ) - 4, 0);
    lastRow = std::min(rowOf(window.toZ) + 5, shape.cells);
    const auto isRim = [&](int line) { return line == 0 || line == shape.cells; };
    const auto strayed = [&](int line, int column, int row, int draw) {
        // The numbers come from the column and row, not from a sequence, so it doesn't matter at
        // which row a window starts. The draws 0, 1 and 2 keep x, z and the road distance
        // independent of each other.
        return lines[line] +
               (isRim(line) ? 0
                            : (lines[line + 1] - lines[line - 1]) / 2 * Stray * Scatter(land.seed, column, row, draw));
    };
    for (int row = firstRow; row <= lastRow; ++row) {
        for (int column = 0; column <= shape.cells; ++column) {
            const float x = center.x + strayed(column, column, row, 0);
            const float z = center.y + strayed(row, column, row, 1);
            const Landscape::Sample sample = land.At(x, z);
            GroundSpot corner{
                {x, sample.height, z}, 1, sample.roadDistance + 0.35f * Scatter(land.seed, column, row, 2)};
            if (isRim(row) || isRim(column) || IsInHole(corner)) {
                corner.position.y -= TuckDepth;
            }
            corners.push_back(corner);
        }
    }
}

std::optional<GroundSpot> GroundGrid::At(const Vector2& place) const {
    const auto cellOf = [this](float offset) {
        return static_cast<int>(std::upper_bound(lines.data(), lines.data() + lines.size(), offset) - lines.data()) - 1;
    };
    const int column = cellOf(place.x - center.x);
    const int row = cellOf(place.y - center.y);
    // The search below also looks one cell further on each side, so this margin keeps it to
    // corners that are stored and off the tucked rim.
    if (std::min(column, row) < 2 || std::max(column, row) >= shape.cells - 2 || row < firstRow + 2 ||
        row >= lastRow - 2) {
        return std::nullopt;
    }
    // Twice the signed area of the triangle that the place makes with an edge, seen from above.
    const auto area = [&](const GroundSpot* from, const GroundSpot* to) {
        return (from->position.z - place.y) * (to->position.x - place.x) -
               (from->position.x - place.x) * (to->position.z - place.y);
    };

    // Its corners stray, so the place may lie in a neighbouring cell.
    for (const int rowStep : {0, -1, 1}) {
        for (const int columnStep : {0, -1, 1}) {
            for (const GroundTriangle& triangle : TrianglesOf(column + columnStep, row + rowStep)) {
                const auto& [a, b, c] = triangle;
                // Each corner weighs as much as the area opposite it, and a negative weight means
                // the place is outside. Weights of 0.4, 0.3 and 0.3 on heights of 10, 20 and 30
                // give 19.
                const Vector3 weights{area(b, c), area(c, a), area(a, b)};
                if (weights.x >= 0 && weights.y >= 0 && weights.z >= 0) {
                    const Vector3 shares = weights / (weights.x + weights.y + weights.z);
                    return GroundSpot{{place.x, Dot(shares, {a->position.y, b->position.y, c->position.y}), place.y},
                                      LevelnessOf(triangle),
                                      Dot(shares, {a->roadDistance, b->roadDistance, c->roadDistance})};
                }
            }
        }
    }
    return std::nullopt;
}

// The triangles point into this grid's corners, so the grid must outlive them.
std::vector<GroundTriangle> GroundGrid::Triangles() const {
    std::vector<GroundTriangle> triangles;
    for (int cell = firstRow * shape.cells; cell < lastRow * shape.cells; ++cell) {
        for (const GroundTriangle& triangle : TrianglesOf(cell % shape.cells, cell / shape.cells)) {
            // A triangle goes only when all its corners are in the hole; those across its edge
            // stay and slant down to the tucked corners.
            if (!IsInHole(*triangle[0]) || !IsInHole(*triangle[1]) || !IsInHole(*triangle[2])) {
                triangles.push_back(triangle);
            }
        }
    }
    return triangles;
}

std::array<GroundTriangle, 2> GroundGrid::TrianglesOf(int column, int row) const {
    const GroundSpot* nearLeft = &Corner(column, row);
    const GroundSpot* nearRight = nearLeft + 1;
    const GroundSpot* farLeft = nearLeft + shape.cells + 1;
    const GroundSpot* farRight = farLeft + 1;
    // The diagonal changes direction from cell to cell like a chessboard, so the ground shows no
    // grain.
    if ((column + row) % 2 == 0) {
        return {{{nearLeft, farLeft, farRight}, {farRight, nearRight, nearLeft}}};
    }
    return {{{nearRight, nearLeft, farLeft}, {farLeft, farRight, nearRight}}};
}

const GroundSpot& GroundGrid::Corner(int column, int row) const {
    // With 100 cells and a firstRow of 6, column 3 of row 8 is at 2 * 101 + 3 = 205.
    return corners[(row - firstRow) * (shape.cells + 1) + column];
}

bool GroundGrid::IsInHole(const GroundSpot& spot) const {
    return std::abs(spot.position.x - center.x) < shape.hole && std::abs(spot.position.z - center.y) < shape.hole;
}

} // namespace Halvesk
