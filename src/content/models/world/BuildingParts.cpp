/*
 * Builds the pieces from which buildings are put together: masonry, roofs, openings, cloth and
 * lights. Most functions write into the builders of a Site, which are split into stone, wood, trim
 * and backdrop, and lights also add particles and a lamp to it. The style supplies the colours,
 * and its isGraceful flag picks between curved or pointed shapes and plain ones. Nothing is kept
 * between calls, so a piece depends only on its arguments and on where its builder stands.
 */
#include "content/models/world/BuildingParts.h"

#include "content/models/ParticlePresets.h"

namespace Halvesk {
namespace {

// Both sizes are upper limits. Faces are cut into a whole number of equal parts, so a wall 4 high
// gets three courses of 1.33 rather than a thin leftover.
constexpr float CourseHeight = 1.45f;
constexpr float StoneLength = 2.7f;
constexpr float StoneMottle = 0.075f;
constexpr Color WindowLight = Color::Hex(0xFFC468);

/// Walls are darker towards their damp feet.
Paint CoursePaint(const Color& color, float height) {
    // The height is measured in the builder's space, not from the wall's own foot: the shade is
    // 0.84 at 0, 0.92 at 3 and 1 at 6. A wall that starts higher up therefore starts lighter.
    return Paint(color.Shaded(Lerp(0.84f, 1, height / 6))).Mottled(StoneMottle);
}

/// One face of a block, in the builder's XY plane and seen from +Z.
void BuildStoneFace(const MeshBuilder& stone, float width, float bottom, float height, const Color& color) {
    const float courses = std::ceil(height / CourseHeight);
    const float length = width / std::ceil(width / StoneLength);
    for (float course = 0; course < courses; ++course) {
        const float low = bottom + height * course / courses;
        const float high = bottom + height * (course + 1) / courses;
        // Odd courses move back by half a stone so that the joints do not line up. For a width of
        // 6 the stones are 2 long; course 1 starts at -4 and is clipped to -3..-2, -2..0, 0..2 and
        // 2..3.
        const float shift = std::fmod(course, 2.0f) * length / 2;
        // The small allowance stops a sliver of a stone when rounding leaves the sum just short of
        // the right edge.
        for (float start = -width / 2 - shift; start < width / 2 - 0.01f; start += length) {
            const float left = std::max(start, -width / 2);
            const float right = std::min(start + length, width / 2);
            stone.Face({{left, low, 0}, {right, low, 0}, {right, high, 0}, {left, high, 0}}, CoursePaint(color, low));
        }
    }
}

/// How much of its width a roof still has at a share of its height.
float RoofWidthAt(const BuildingStyle& style, float share) {
    // A higher power gives a hollow, sweeping slope: halfway up, about 0.32 of the width is left
    // against 0.47 for the plain style. The share must not exceed 1, as a negative base has no
    // real result here.
    return std::pow(1 - share, style.isGraceful ? 1.65f : 1.08f);
}

} // namespace

// Zero degrees points along +Z and 90 along +X, with the height on Y.
Vector3 Around(float degrees, float radius, float height) {
    return {radius * std::sin(Radians(degrees)), height, radius * std::cos(Radians(degrees))};
}

void ForEachAngle(int count, float firstDegrees, const std::function<void(float degrees)>& build) {
    for (int i = 0; i < count; ++i) {
        // The last angle stops one step short of the full circle, so the first is not built twice.
        // Four from 45 gives 45, 135, 225 and 315; a count of zero builds nothing.
        build(firstDegrees + 360 * static_cast<float>(i) / static_cast<float>(count));
    }
}

void BuildMasonry(const MeshBuilder& stone, const Vector3& base, const Vector3& size, const Color& color) {
    for (int side = 0; side < 4; ++side) {
        const bool isEnd = side % 2 == 1;
        // Each side is turned a quarter further and pushed out by half the size across it. For a
        // size of 8 by 4, side 0 is 8 wide and 2 out, and side 1 is 4 wide and 4 out.
        const MeshBuilder face =
            stone.At(Flat(base), Euler(0, 90 * static_cast<float>(side), 0)).At({0, 0, (isEnd ? size.x : size.z) / 2});
        BuildStoneFace(face, isEnd ? size.z : size.x, base.y, size.y, color);
    }
    // The top is closed with a single face; the underside stays open.
    stone.At(base + Axis::Up * size.y, Euler(90, 0, 0)).Quad({}, {size.x, size.z}, color);
}

void BuildRoundMasonry(const MeshBuilder& stone, float bottom, float top, float bottomRadius, float topRadius,
                       const Color& color) {
    // The core at the end uses the same number of sides. Its corners lie at 0.96 of the radius,
    // just within the middle of the flat stones at cos(15°) = 0.966, so they do not poke through.
    constexpr int Sides = 12;
    const float courses = std::ceil((top - bottom) / CourseHeight);
    const auto ring = [&](float course) {
        return Vector2{Lerp(bottomRadius, topRadius, course / courses), Lerp(bottom, top, course / courses)};
    };
    for (float course = 0; course < courses; ++course) {
        const Vector2 low = ring(course);
        const Vector2 high = ring(course + 1);
        // Each course is turned 15 degrees, half a side, further than the one below, which
        // staggers the upright joints.
        ForEachAngle(Sides, (course + 1) * 180 / Sides, [&](float from) {
            const float to = from + 360.0f / Sides;
            stone.Face({Around(from, low.x, low.y), Around(to, low.x, low.y), Around(to, high.x, high.y),
                        Around(from, high.x, high.y)},
                       CoursePaint(color, low.y));
        });
    }
    // The core shows in the chinks between the courses.
    stone.Lathe({{bottomRadius * 0.96f, bottom}, {topRadius * 0.96f, top}}, color.Shaded(0.7f), Sides);
}

void BuildMerlon(const MeshBuilder& stone, const BuildingStyle& style, float width, float height) {
    constexpr float Thickness = 0.6f;
    const Paint paint = Paint(style.dressedStone).Mottled(0.04f);
    if (style.isGraceful) {
        const float half = width / 2;
        // The pointed shape is widest at half the height and its tip rises to 1.2 times the
        // height, so it stands taller than the plain block.
        stone.Extrude(
            {{-half * 0.7f, 0}, {half * 0.7f, 0}, {half, height * 0.5f}, {0, height * 1.2f}, {-half, height * 0.5f}},
            Thickness, paint);
    } else {
        stone.Box({0, height / 2, 0}, {width, height, Thickness}, paint);
    }
}

void BuildSpire(const Site& site, const BuildingStyle& style, float radius, float height) {
    const float rows = std::ceil(height / 1.9f);
    std::vector<Vector2> profile;
    for (float row = 0; row < rows; ++row) {
        const float width = radius * RoofWidthAt(style, row / rows);
        // Each row adds its edge twice, the second time further out and 0.1 lower, which makes the
        // tiles overhang the row below. With a plain roof of radius 3 and height 8 there are five
        // rows, and row 1 adds (2.41, 1.6) and (2.58, 1.5).
        profile.push_back({width + 0.05f, height * row / rows});
        profile.push_back({width + 0.22f, height * row / rows - 0.1f});
    }
    profile.push_back({0.05f, height});
    site.wood.Lathe(profile, Paint(style.roof).Mottled(0.08f), 12);
    site.trim.At({0, height - 0.8f, 0})
        .Lathe({{0.22f, 0}, {0.12f, 0.9f}, {0.42f, 1.3f}, {0.1f, 1.7f}, {0, 3}}, Paint(style.ornament).Shiny(), 5);
}

void BuildGableRoof(const Site& site, const BuildingStyle& style, const Vector3& size) {
    constexpr float Rows = 5;
    const float strips = std::ceil(size.z / 2.4f);
    // Gives a point on one slope only; the mirrored builder makes the other. Row 0 is the eaves,
    // and at the last row the width is zero, so both slopes meet at the ridge.
    const auto slope = [&](float row, float z) {
        return Vector3{size.x / 2 * RoofWidthAt(style, row / Rows), size.y * row / Rows, z};
    };
    const Vector3 lift{0.12f, 0.22f, 0};
    for (const MeshBuilder& side : site.wood.BothSides()) {
        for (float row = 0; row < Rows; ++row) {
            const float front = size.z / 2;
            for (float strip = 0; strip < strips; ++strip) {
                const float from = size.z * strip / strips - front;
                const float to = from + size.z / strips;
                // Only the lower edge of a row is lifted, so it stands over the upper edge of the
                // row beneath like a tile.
                side.Face({slope(row, to) + lift, slope(row, from) + lift, slope(row + 1, from), slope(row + 1, to)},
                          Paint(style.roof).Mottled(0.08f));
            }
            // Closes the step that the lift opens under the row's lower edge.
            side.Face({slope(row, front), slope(row, -front), slope(row, -front) + lift, slope(row, front) + lift},
                      style.roof.Shaded(0.7f));
            // The same slope with its corners in reverse order, so that the roof is also seen from
            // below.
            side.Face({slope(row, -front), slope(row, front), slope(row + 1, front), slope(row + 1, -front)},
                      style.timber);
            for (const float end : {-front, front}) {
                side.Beam(slope(row, end), slope(row + 1, end), {0.4f, 0.6f}, style.timber);
            }
        }
    }
    site.wood.Box({0, size.y, 0}, {0.6f, 0.6f, size.z + 1}, style.timber);

    // The gables, set back under the eaves.
    std::vector<Vector2> gable;
    // The outline climbs from the left eaves to the ridge at row 0 and down again, nine points in
    // all. It is drawn in to 0.9 and lowered by 0.2 to stay beneath the tiles. The two feet added
    // afterwards close it.
    for (float row = -Rows + 1; row < Rows; ++row) {
        const Vector3 edge = slope(Rows - std::abs(row), 0);
        gable.push_back({edge.x * Sign(row) * 0.9f, edge.y - 0.2f});
    }
    gable.insert(gable.end(), {{size.x * 0.38f, 0}, {-size.x * 0.38f, 0}});
    site.wood.Extrude(gable, size.z - 2, style.plaster);
}

std::vector<Vector2> ArchOutline(float width, float height, bool isPointed) {
    constexpr float Steps = 4;
    // The height should be at least this rise, or the curve would begin below the feet. A round
    // arch of 2.4 by 4.4 rises 1.2 from a height of 3.2.
    const float rise = width * (isPointed ? 0.72f : 0.5f);
    std::vector<Vector2> outline{{width / 2, 0}};
    for (float step = -Steps; step <= Steps; ++step) {
        const float share = 1 - std::abs(step) / Steps;
        // The share runs from 0 at the sides to 1 at the top. The pointed form follows two arcs of
        // 60 degrees that meet in the middle, where 2 * cos(60°) - 1 is zero.
        const float across = isPointed ? 2 * std::cos(share * Pi / 3) - 1 : std::cos(share * Pi / 2);
        const float up = isPointed ? std::sin(share * Pi / 3) / std::sin(Pi / 3) : std::sin(share * Pi / 2);
        outline.push_back({-Sign(step) * across * width / 2, height - rise + rise * up});
    }
    outline.push_back({-width / 2, 0});
    return outline;
}

void BuildWindow(const Site& site, const BuildingStyle& style) {
    const auto pane = [&](float half, float bottom, float top, float depth, const Paint& paint) {
        // In the plain style the shoulders are level with the top, so the five corners form a
        // rectangle.
        const float shoulder = style.isGraceful ? top - half * 1.3f : top;
        site.backdrop.Face({{-half, bottom, depth},
                            {half, bottom, depth},
                            {half, shoulder, depth},
                            {0, top, depth},
                            {-half, shoulder, depth}},
                           paint);
    };
    // Surround, lit pane and bars lie at depths of 0.1, 0.16 and 0.22. The gaps keep the layers
    // from flickering through one another.
    pane(0.9f, -0.1f, 2.65f, 0.1f, style.timber);
    pane(0.65f, 0.15f, 2.35f, 0.16f, Paint(WindowLight).Glowing(0.55f));
    const MeshBuilder bars = site.backdrop.At({0, 0, 0.22f}, Euler(0, 180, 0));
    bars.Quad({0, 1.25f, 0}, {0.12f, 2.3f}, style.timber);
    bars.Quad({0, 1.2f, 0}, {1.4f, 0.12f}, style.timber);
    site.backdrop.Box({0, -0.15f, 0}, {2.1f, 0.25f, 0.8f}, style.timber);
}

void BuildArrowSlit(const Site& site, const BuildingStyle& style) {
    site.backdrop.Box({0, 1.3f, -0.2f}, {1.1f, 3, 0.6f}, style.dressedStone);
    site.backdrop.At({0, 1.3f, 0.16f}, Euler(0, 180, 0)).Quad({}, {0.4f, 2.3f}, Palette::Charcoal);
}

void BuildDoor(const Site& site, const BuildingStyle& style) {
    site.wood.Extrude(ArchOutline(3.1f, 4.9f, style.isGraceful), 0.5f, style.timber);
    // The smaller arch is deeper than its surround, so the planks do not share a plane with the
    // timber.
    site.wood.Extrude(ArchOutline(2.4f, 4.4f, style.isGraceful), 0.65f, style.planks);
    site.backdrop.Box({0.7f, 2, 0.35f}, Vector3{0.22f}, Paint(style.ornament).Shiny());
    // The step's top is at 0.1 and its foot at -1.9, so it reaches ground that lies below the
    // door.
    site.stone.Box({0, -0.9f, 0.5f}, {3.6f, 2, 1.8f}, style.dressedStone);
}

void BuildBanner(const Site& site, const BuildingStyle& style, float width, float length) {
    const float half = width / 2;
    const auto cloth = [&](float inset, float depth, const Color& color) {
        const float x = half - inset;
        // The hem is a point with edges at 45 degrees. Raising it by 1.5 times the inset, close to
        // the square root of 2, keeps the border about as wide there as at the sides.
        const float hem = -length + inset * 1.5f;
        site.trim.Sheet(
            {{0, 0, depth}, {-x, 0, depth}, {-x, hem + x, depth}, {0, hem, depth}, {x, hem + x, depth}, {x, 0, depth}},
            color);
    };
    // The full-size cloth lies between two smaller ones, so its rim shows as a border from front
    // and back.
    cloth(0, 0, style.ornament);
    cloth(width * 0.07f, 0.05f, style.banner);
    cloth(width * 0.07f, -0.05f, style.banner);

    // A leaf for the elves, a tower for men.
    const std::vector<Vector2> leaf{{0, -1.3f}, {0.08f, -0.8f}, {0.6f, -0.3f},  {0.55f, 0.4f},
                                    {0, 1.2f},  {-0.55f, 0.4f}, {-0.6f, -0.3f}, {-0.08f, -0.8f}};
    const std::vector<Vector2> tower{{-0.6f, -1}, {0.6f, -1},  {0.42f, 0.3f},   {0.65f, 0.45f},
                                     {0.65f, 1},  {0.35f, 1},  {0.35f, 0.72f},  {0.15f, 0.72f},
                                     {0.15f, 1},  {-0.15f, 1}, {-0.15f, 0.72f}, {-0.35f, 0.72f},
                                     {-0.35f, 1}, {-0.65f, 1}, {-0.65f, 0.45f}, {-0.42f, 0.3f}};
    site.backdrop.At({0, -length * 0.42f, 0})
        .Scaled({half * 0.85f, half * 0.85f, 1})
        .Extrude(style.isGraceful ? leaf : tower, 0.2f, style.ornament);
    site.trim.Rod({-half - 0.3f, 0, 0}, {half + 0.3f, 0, 0}, 0.14f, style.timber, 4);
}

void BuildPennant(const Site& site, const Color& color, float height) {
    constexpr float Pieces = 4;
    site.trim.Rod({}, {0, height, 0}, 0.1f, Palette::DarkWood, 4);
    const auto edge = [&](float piece, float side) {
        // The cloth narrows to nothing at piece 4, and its wave is zero at the pole. Neighbouring
        // pieces compute their shared edge from the same value, so no gap opens.
        return Vector3{piece * 1.1f, height - 0.9f + side * 0.75f * (1 - piece / Pieces), 0.3f * std::sin(piece * 2)};
    };
    for (float piece = 0; piece < Pieces; ++piece) {
        site.trim.Sheet({edge(piece, -1), edge(piece, 1), edge(piece + 1, 1), edge(piece + 1, -1)},
                        Paint(color).Swaying(0.45f));
    }
}

void BuildLight(const Site& site, const BuildingStyle& style) {
    // A closed lantern with a halo, or an open bowl with fire. Both get the same lamp below, so
    // the style does not change how far the light reaches.
    if (style.isGraceful) {
        site.backdrop.Lathe({{0.18f, 0.1f}, {0.4f, 0.45f}, {0.3f, 1}}, Paint(WindowLight).Glowing(), 6);
        site.trim.Lathe({{0.48f, 0.98f}, {0.16f, 1.25f}, {0, 1.7f}}, Paint(Palette::Bronze).Shiny(), 6);
        site.trim.Lathe({{0.1f, -0.1f}, {0.25f, 0.14f}}, Palette::Bronze, 6);
        site.AddParticles({0, 0.55f, 0}, Particles::Halo(WindowLight.WithAlpha(0.55f), 3));
    } else {
        site.trim.Lathe({{0.1f, -0.1f}, {0.16f, 0.2f}, {0.5f, 0.6f}}, Palette::DarkIron, 6);
        site.backdrop.Lathe({{0.42f, 0.58f}, {0, 0.8f}}, Paint(Palette::Fire).Glowing(), 6);
        site.AddParticles({0, 0.85f, 0}, Particles::Fire(0.9f));
    }
    site.AddLamp({0, 1, 0}, WindowLight.Shaded(0.85f), 9);
}

} // namespace Halvesk
