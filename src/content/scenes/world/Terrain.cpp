/*
 * Turns a landscape into coloured ground meshes and answers what the ground is like at a place.
 * Two grids are made from the land, a near one with a finer layout and a far one with a hole in
 * its middle, and each triangle of a grid goes through a GroundPatch. The patch cuts bands off the
 * triangle by height and by distance from the road, and what is left gets one wild colour chosen
 * by height and steepness. The splat map repeats the same order of choices on a square of sampled
 * cells, so a change to one set of limits usually belongs in both.
 */
#include "content/scenes/world/Terrain.h"

#include "content/scenes/world/Noise.h"
#include "platform/rendering/MeshDraft.h"

#include <cmath>
#include <utility>

namespace Halvesk {
namespace {

constexpr GroundGrid::Shape NearShape{.cells = 92, .reach = 185, .fineReach = 128};
// The hole ends short of the near grid's reach, 145 against 185, so the two grids overlap and no
// gap opens between them.
constexpr GroundGrid::Shape FarShape{.cells = 64, .reach = Terrain::Reach, .fineReach = 620, .hole = 145};
constexpr float VergeWidth = 0.9f;
constexpr float ShoreHeight = 0.55f;
/// 23 degrees: no sun stands lower than that.
constexpr float SteepestPlain = 0.92f;
// Levelness 0.7 is a slope of about 46 degrees, on the same scale as the limit above. WildPaint
// and BuildSplatMap share it, so that rock begins at one steepness in both.
constexpr float SteepestMeadow = 0.7f;

/// A convex piece of a ground triangle, from which bands of other colours are cut.
class GroundPatch {
public:
    using Measure = float (*)(const GroundSpot&);

    GroundPatch(MeshDraft& draft, const GroundTriangle& triangle)
        : draft(draft), corners{*triangle[0], *triangle[1], *triangle[2]} {}

    /// Paints the part where the measure is under the limit, and keeps the rest.
    void PaintBelow(Measure measure, float limit, const Paint& paint) {
        // A patch that is already used up has no corners, so it also returns here. So does a limit
        // of minus infinity, which is what the shore gets on land without water.
        if (std::none_of(corners.data(), corners.data() + count, [&](auto& spot) { return measure(spot) < limit; })) {
            return;
        }
        // The corners are rewritten in place while the old outline is still being walked, so the
        // walk needs a copy.
        const std::array whole = corners;
        const std::size_t wholeCount = std::exchange(count, 0);
        std::vector<Vector3> below;
        for (std::size_t i = 0; i < wholeCount; ++i) {
            const GroundSpot& from = whole[i];
            const GroundSpot& to = whole[(i + 1) % wholeCount];
            if (measure(from) < limit) {
                below.push_back(from.position);
            } else {
                corners[count++] = from;
            }
            // An edge that crosses the limit gets a new corner at the crossing. From height 0 to
            // height 2 with the limit at 0.5, the share is 0.25, a quarter of the way along.
            if ((measure(from) < limit) != (measure(to) < limit)) {
                const float share = InverseLerp(measure(from), measure(to), limit);
                below.push_back(Lerp(from.position, to.position, share));
                // Both sides take the very same point, so no crack shows between two colours. The
                // levelness of 1 is only a filler, as neither measure reads it.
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
    // A straight cut through a convex outline drops at least one corner and adds two, so it grows
    // by one at most. Three corners and the four cuts in BuildGround make 7; another cut there
    // needs a larger number here.
    static constexpr std::size_t MostCorners = 7;
    static inline const MeshDraft::Target target;

    MeshDraft& draft;
    std::array<GroundSpot, MostCorners> corners;
    std::size_t count = 3;
};

// The first rule that fits wins. With the snow line at 100 and no shift from the noise, level
// ground at 110 is snow, the same height at levelness 0.4 is rock, and level ground at 70 is rock,
// being above 60.
Paint WildPaint(const Landscape& land, const Vector3& at, float levelness) {
    const float patches = SmoothNoise(at.x, at.z, 24, land.seed + 5) + 0.4f * SmoothNoise(at.x, at.z, 7, land.seed + 6);
    const float height = at.y * (1 + 0.15f * patches);
    if (height > land.mountains.snowLine && levelness > 0.42f) {
        return Paint(Palette::Snow).Mottled(0.02f);
    }
    if (levelness < SteepestMeadow || height > land.mountains.snowLine * 0.6f) {
        if (!land.colors.strata) {
            return Paint(land.colors.rock).Mottled(0.08f);
        }
        // The bands repeat about every 15 units of height, 2 pi / 0.42, and the noise bends them
        // so that they don't run dead level.
        const float band = 0.5f + 0.5f * std::sin(at.y * 0.42f + 2.6f * patches);
        return Paint(Lerp(land.colors.rock, *land.colors.strata, SmoothStep(0.3f, 0.7f, band))).Mottled(0.08f);
    }
    return Paint(Lerp(land.colors.grass, land.colors.otherGrass, 0.45f + 0.55f * patches)).Mottled(0.03f);
}

} // namespace

// The grids are made from the member, not from the parameter, which has been moved from by then.
// The land must therefore stay declared before both grids.
Terrain::Terrain(Landscape landscape)
    : land(std::move(landscape)), nearGrid(land, NearShape), farGrid(land, FarShape) {}

Terrain::Terrain(Landscape landscape, const Layout& layout)
    : land(std::move(landscape)),
      nearGrid(land, layout.near, layout.window),
      farGrid(land, layout.far, layout.window) {}

GroundSpot Terrain::At(const Vector2& place) const {
    const std::optional<GroundSpot> spot = nearGrid.At(place);
    // Where the grids overlap, the near one answers. A place that neither covers makes value()
    // throw, so callers must stay within the land.
    return spot ? *spot : farGrid.At(place).value();
}

SharedMesh Terrain::BuildPlains(const Keep& keep) const {
    return BuildGround(
        nearGrid, [](float levelness) { return levelness >= SteepestPlain; }, keep);
}

// The exact opposite of the test in BuildPlains: a triangle at the limit itself is a plain, and
// none is in both meshes or missing from both.
SharedMesh Terrain::BuildSlopes(const Keep& keep) const {
    return BuildGround(
        nearGrid, [](float levelness) { return levelness < SteepestPlain; }, keep);
}

SharedMesh Terrain::BuildDistance() const {
    return BuildGround(farGrid, [](float) { return true; });
}

GroundSplatMap Terrain::BuildSplatMap(int cells) const {
    // Short of the near grid's rim, where it gives way to the far one.
    const float half = NearShape.reach - 8;
    // Land without water has a level of minus infinity, which must not get into the corner's
    // height.
    GroundSplatMap map{
        .corner = {land.center.x - half, land.waterLevel > -Infinity ? land.waterLevel : 0, land.center.y - half},
        .size = {half * 2, 1, half * 2},
        .cells = cells};
    map.weights.assign(static_cast<std::size_t>(cells) * cells * GroundPaintCount, 0);
    const float step = half * 2 / static_cast<float>(cells);
    for (int row = 0; row < cells; ++row) {
        for (int column = 0; column < cells; ++column) {
            // A cell is sampled at its corner of least X and Z, not at its middle. With 128 cells
            // over 354 units, a step is about 2.77.
            const Vector2 place{map.corner.x + step * static_cast<float>(column),
                                map.corner.z + step * static_cast<float>(row)};
            const GroundSpot spot = At(place);
            GroundPaint paint = GroundPaint::Grass;
            if (spot.position.y < land.waterLevel + ShoreHeight) {
                paint = GroundPaint::Shore;
            } else if (spot.roadDistance < Landscape::RoadHalfWidth) {
                paint = GroundPaint::Road;
            } else if (spot.position.y > land.mountains.snowLine && spot.levelness > 0.42f) {
                paint = GroundPaint::Snow;
            } else if (spot.levelness < SteepestMeadow || spot.position.y > land.mountains.snowLine * 0.6f) {
                paint = GroundPaint::Rock;
            }
            // Each cell gets a single full weight; the others keep the zero they were filled with.
            map.weights[(static_cast<std::size_t>(row) * cells + column) * GroundPaintCount +
                        static_cast<std::size_t>(paint)] = 1;
        }
    }
    return map;
}

SharedMesh Terrain::BuildGround(const GroundGrid& grid, bool (*takes)(float levelness), const Keep& keep) const {
    const GroundColors& colors = land.colors;
    const GroundPatch::Measure height = [](const GroundSpot& spot) { return spot.position.y; };
    const GroundPatch::Measure roadDistance = [](const GroundSpot& spot) { return spot.roadDistance; };
    const Paint shore = Paint(colors.shore).Mottled(0.05f);
    const Paint track = Paint(colors.road).Mottled(0.025f);
    const Paint roadside = Paint(colors.road.Shaded(0.92f)).Mottled(0.03f);
    const Paint verge = Paint(Lerp(colors.road, colors.grass, 0.6f)).Mottled(0.03f);

    MeshDraft draft;
    for (const GroundTriangle& triangle : grid.Triangles()) {
        const float levelness = LevelnessOf(triangle);
        if (!takes(levelness) || (keep && !keep(triangle))) {
            continue;
        }
        GroundPatch patch(draft, triangle);
        // Each call takes only what the earlier ones left, so the order decides: the shore wins
        // over the road, and the road's limits must grow from the track outwards to the verge.
        patch.PaintBelow(height, land.waterLevel + ShoreHeight, shore);
        patch.PaintBelow(roadDistance, Landscape::RoadHalfWidth * 0.62f, track);
        patch.PaintBelow(roadDistance, Landscape::RoadHalfWidth, roadside);
        patch.PaintBelow(roadDistance, Landscape::RoadHalfWidth + VergeWidth, verge);
        // One corner's position stands for the whole triangle, so the wild colour has no gradient
        // or cut inside it.
        patch.PaintRest(WildPaint(land, triangle[1]->position, levelness));
    }
    return draft.Build(false);
}

} // namespace Halvesk
