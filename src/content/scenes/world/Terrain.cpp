#include "content/scenes/world/Terrain.h"

#include "content/scenes/world/Noise.h"
#include "platform/rendering/MeshDraft.h"

#include <utility>

namespace Halvesk {
namespace {

/// What the grid would reach if its cells all stayed as small as the middle ones.
constexpr float FineReach = 150;
/// How far a corner strays from its grid point, as a share of its cell.
constexpr float Stray = 0.24f;
constexpr float VergeWidth = 0.9f;
constexpr float ShoreHeight = 0.55f;
constexpr float SteepestMeadow = 0.76f;

float LevelnessOf(const Vector3& a, const Vector3& b, const Vector3& c) {
    return Normalized(Cross(b - a, c - a)).y;
}

/// A convex piece of a ground triangle, from which bands of other colours are cut.
class GroundPatch {
public:
    using Measure = float (*)(const Terrain::Spot&);

    GroundPatch(MeshDraft& draft, const std::array<const Terrain::Spot*, 3>& triangle)
        : draft(draft), corners{*triangle[0], *triangle[1], *triangle[2]} {}

    /// Paints the part where the measure is under the limit, and keeps the rest.
    void PaintBelow(Measure measure, float limit, const Paint& paint) {
        if (std::none_of(corners.data(), corners.data() + count, [&](auto& spot) { return measure(spot) < limit; })) {
            return;
        }
        const std::array whole = corners;
        const std::size_t wholeCount = std::exchange(count, 0);
        std::vector<Vector3> below;
        for (std::size_t i = 0; i < wholeCount; ++i) {
            const Terrain::Spot& from = whole[i];
            const Terrain::Spot& to = whole[(i + 1) % wholeCount];
            if (measure(from) < limit) {
                below.push_back(from.position);
            } else {
                corners[count++] = from;
            }
            if ((measure(from) < limit) != (measure(to) < limit)) {
                const float share = InverseLerp(measure(from), measure(to), limit);
                below.push_back(Lerp(from.position, to.position, share));
                corners[count++] = {below.back(), 1, Lerp(from.roadDistance, to.roadDistance, share)};
            }
        }
        draft.AddFace(target, below, paint);
    }

    void PaintRest(const Paint& paint) {
        Vector3 points[MostCorners];
        for (std::size_t i = 0; i < count; ++i) {
            points[i] = corners[i].position;
        }
        draft.AddFace(target, {points, count}, paint);
    }

private:
    static constexpr std::size_t MostCorners = 7;
    static inline const MeshDraft::Target target;

    MeshDraft& draft;
    std::array<Terrain::Spot, MostCorners> corners;
    std::size_t count = 3;
};

Paint WildPaint(const Landscape& land, const Vector3& at, float levelness) {
    const float patches = SmoothNoise(at.x, at.z, 24, land.seed + 5) + 0.4f * SmoothNoise(at.x, at.z, 7, land.seed + 6);
    const float height = at.y * (1 + 0.15f * patches);
    if (height > land.mountains.snowLine && levelness > 0.55f) {
        return Paint(Palette::Snow).Mottled(0.02f);
    }
    if (levelness < SteepestMeadow || height > land.mountains.snowLine * 0.6f) {
        return Paint(land.colors.rock).Mottled(0.08f);
    }
    return Paint(Lerp(land.colors.grass, land.colors.otherGrass, 0.45f + 0.55f * patches)).Mottled(0.03f);
}

} // namespace

Terrain::Terrain(Landscape landscape) : land(std::move(landscape)) {
    for (int line = 0; line <= Cells; ++line) {
        const float share = 2 * static_cast<float>(line) / Cells - 1;
        lines.push_back(share * (FineReach + (Reach - FineReach) * std::pow(share * share, 2.5f)));
    }
    RandomSource random(land.seed);
    const auto strayed = [&](int line) {
        const float cell = line == 0 || line == Cells ? 0 : (lines[line + 1] - lines[line - 1]) / 2;
        return lines[line] + cell * random.Range(-Stray, Stray);
    };
    for (int row = 0; row <= Cells; ++row) {
        for (int column = 0; column <= Cells; ++column) {
            const float x = land.center.x + strayed(column);
            const float z = land.center.y + strayed(row);
            const Landscape::Sample sample = land.At(x, z);
            corners.push_back({{x, sample.height, z}, 1, sample.roadDistance + random.Range(-0.35f, 0.35f)});
        }
    }
}

Terrain::Spot Terrain::At(const Vector2& place) const {
    const auto cellOf = [this](float offset) {
        return std::clamp(static_cast<int>(std::ranges::upper_bound(lines, offset) - lines.begin()) - 1, 1, Cells - 2);
    };
    const int column = cellOf(place.x - land.center.x);
    const int row = cellOf(place.y - land.center.y);
    const auto area = [&](const Spot* from, const Spot* to) {
        return (from->position.z - place.y) * (to->position.x - place.x) -
               (from->position.x - place.x) * (to->position.z - place.y);
    };

    // Its corners stray, so the place may lie in a neighbouring cell.
    for (const int rowStep : {0, -1, 1}) {
        for (const int columnStep : {0, -1, 1}) {
            for (const auto& [a, b, c] : TrianglesOf(column + columnStep, row + rowStep)) {
                const float ofA = area(b, c);
                const float ofB = area(c, a);
                const float ofC = area(a, b);
                if (ofA >= 0 && ofB >= 0 && ofC >= 0) {
                    const float whole = ofA + ofB + ofC;
                    const float height = (ofA * a->position.y + ofB * b->position.y + ofC * c->position.y) / whole;
                    return {{place.x, height, place.y},
                            LevelnessOf(a->position, b->position, c->position),
                            (ofA * a->roadDistance + ofB * b->roadDistance + ofC * c->roadDistance) / whole};
                }
            }
        }
    }
    return {{place.x, land.At(place.x, place.y).height, place.y}, 0, 0};
}

SharedMesh Terrain::BuildGround() const {
    const GroundColors& colors = land.colors;
    const GroundPatch::Measure height = [](const Spot& spot) { return spot.position.y; };
    const GroundPatch::Measure roadDistance = [](const Spot& spot) { return spot.roadDistance; };
    const Paint shore = Paint(colors.shore).Mottled(0.05f);
    const Paint track = Paint(colors.road).Mottled(0.025f);
    const Paint roadside = Paint(colors.road.Shaded(0.92f)).Mottled(0.03f);
    const Paint verge = Paint(Lerp(colors.road, colors.grass, 0.6f)).Mottled(0.03f);

    MeshDraft draft;
    for (int cell = 0; cell < Cells * Cells; ++cell) {
        for (const Triangle& triangle : TrianglesOf(cell % Cells, cell / Cells)) {
            const auto& [a, b, c] = triangle;
            GroundPatch patch(draft, triangle);
            patch.PaintBelow(height, land.waterLevel + ShoreHeight, shore);
            patch.PaintBelow(roadDistance, Landscape::RoadHalfWidth * 0.62f, track);
            patch.PaintBelow(roadDistance, Landscape::RoadHalfWidth, roadside);
            patch.PaintBelow(roadDistance, Landscape::RoadHalfWidth + VergeWidth, verge);
            patch.PaintRest(WildPaint(land, b->position, LevelnessOf(a->position, b->position, c->position)));
        }
    }
    return draft.Build(false);
}

std::array<Terrain::Triangle, 2> Terrain::TrianglesOf(int column, int row) const {
    const Spot* nearLeft = &corners[row * (Cells + 1) + column];
    const Spot* nearRight = nearLeft + 1;
    const Spot* farLeft = nearLeft + Cells + 1;
    const Spot* farRight = farLeft + 1;
    if ((column + row) % 2 == 0) {
        return {{{nearLeft, farLeft, farRight}, {farRight, nearRight, nearLeft}}};
    }
    return {{{nearRight, nearLeft, farLeft}, {farLeft, farRight, nearRight}}};
}

} // namespace Halvesk
