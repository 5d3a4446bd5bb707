/*
 * Builds stone defences and a bridge from the shared masonry, arch and roof parts. The gatehouse
 * and the keep both call the tower builder, and together with the wall they share one battlement,
 * so a change to either helper shows in several buildings. Masonry that meets the ground starts
 * FoundationDepth below the site's origin, and its height is raised by the same amount to keep its
 * top in place. Parts that face outwards are made for +Z and then turned with their frame.
 */
#include "content/models/world/Fortifications.h"

#include "content/models/world/BuildingParts.h"

namespace Halvesk {
namespace {

/// A coping with merlons that runs along X from the builder's origin, which is its middle.
void BuildBattlement(const MeshBuilder& stone, const BuildingStyle& style, float length) {
    stone.Box({0, 0.1f, 0}, {length, 1, 1.1f}, style.dressedStone);
    // Rounding to whole merlons and sharing out the length keeps half a gap at each end, so
    // battlements in a row keep their rhythm. A length of 13 gives 5 merlons, 2.6 apart, the first
    // at -5.2. A length that rounds to none skips the loop and its division.
    const float count = std::round(length / 2.6f);
    for (float i = 0; i < count; ++i) {
        BuildMerlon(stone.At({length * ((i + 0.5f) / count - 0.5f), 0.6f, 0.15f}), style, 1.5f, 1.5f);
    }
}

/// Wedges of dressed stone along an arch's outline.
void BuildArchStones(const MeshBuilder& stone, const std::vector<Vector2>& arch, float width, float depth,
                     const Color& color) {
    // The second point of the outline is taken as the height where the curve begins, so the
    // outline needs at least two points.
    const Vector2 middle{0, arch[1].y};
    const auto outside = [&](const Vector2& point) {
        // Below the middle the vertical part is zero, so the legs widen only sideways: a foot at x
        // = 5 with a width of 1.2 gets its outer edge at 6.2. Above it, the stones fan out from
        // the middle. A point on the axis must lie above the middle, or there is no direction to
        // normalize.
        return point + glm::normalize(Vector2{point.x, std::max(point.y - middle.y, 0.0f)}) * width;
    };
    for (std::size_t i = 1; i < arch.size(); ++i) {
        stone.Extrude({arch[i - 1], outside(arch[i - 1]), outside(arch[i]), arch[i]}, depth,
                      color.Shaded(i % 2 == 0 ? 1 : 0.92f));
    }
}

/// A door leaf that reaches along +X from its hinge.
void BuildGateLeaf(const MeshBuilder& wood, const BuildingStyle& style) {
    constexpr float Planks = 5;
    const float plank = Gatehouse::Width / 2 / Planks - 0.04f;
    for (float i = 0; i < Planks; ++i) {
        // The planks grow from the hinge towards the middle of the gateway to follow the arch: the
        // first is about 7.9 high, the fifth about 10.4.
        const float height = 7.4f + 3 * std::sin((i + 0.5f) / Planks * Pi / 2);
        wood.Box({(i + 0.5f) * plank, height / 2, 0}, {plank - 0.06f, height, 0.45f},
                 style.planks.Shaded(std::fmod(i, 2.0f) * 0.1f + 0.85f));
    }
    for (const float y : {1.6f, 4.3f, 7.0f}) {
        // Thicker than the planks, 0.62 against 0.45, so that the bands stand out on both faces of
        // the leaf.
        wood.Box({plank * Planks / 2, y, 0}, {plank * Planks, 0.45f, 0.62f},
                 Paint(style.isGraceful ? style.ornament : Palette::DarkIron).Shiny(0.6f));
    }
}

} // namespace

void BuildGatehouse(const Site& site, const BuildingStyle& style) {
    constexpr float Depth = 5;
    constexpr float Lintel = 12.6f;
    constexpr float Top = 21;
    constexpr float TowerRadius = 3.9f;
    const float half = Gatehouse::Width / 2;

    const std::vector<Vector2> arch = ArchOutline(Gatehouse::Width, Lintel - 1, style.isGraceful);
    // Slightly wider than the arch itself, so its edge lies hidden behind the arch stones, which
    // cover from 5 to 6.2 at the feet.
    std::vector<Vector2> surround = ArchOutline(Gatehouse::Width + 0.4f, Lintel - 0.8f, style.isGraceful);
    // The arch ends at its left foot, so the outer corners go on from there, up the left side and
    // down the right. Another order would make the outline cross itself.
    surround.insert(surround.end(), {{-half - 3, 0}, {-half - 3, Lintel}, {half + 3, Lintel}, {half + 3, 0}});
    site.stone.Extrude(surround, Depth, style.stone.Shaded(0.94f));
    BuildArchStones(site.stone.At({0, -0.3f, 0}), arch, 1.2f, Depth + 0.8f, style.dressedStone);
    BuildMasonry(site.stone, {0, Lintel, 0}, {Gatehouse::Width + 6, Top - Lintel, Depth}, style.stone);
    for (const float yaw : {0.0f, 180.0f}) {
        // Turning comes first, then the step to Depth / 2 in the turned frame; that puts one
        // battlement on the front and one on the back.
        BuildBattlement(site.stone.At({}, Euler(0, yaw, 0)).At({0, Top, Depth / 2}), style, Gatehouse::Width + 3);
    }

    for (const MeshBuilder& side : site.wood.BothSides()) {
        for (const float y : {-0.8f, 0.8f}) {
            // The beams leave the wall 1.92 above and below the board's middle and close in to 0.8
            // at its back. They use BoardCenter, so they follow when the board is moved.
            side.Beam({3.6f, Gatehouse::BoardCenter.y + y * 2.4f, Depth / 2},
                      Gatehouse::BoardCenter + Vector3{3.6f, y, -0.45f}, {0.5f, 0.5f}, style.timber);
        }
        // At 100 degrees the leaf points to -Z, behind the gateway, and leaves the way through
        // open.
        BuildGateLeaf(side.At({half - 0.1f, 0, -Depth / 2 - 0.6f}, Euler(0, 100, 0)), style);
    }
    for (const float side : {-1.0f, 1.0f}) {
        // This gives 10.1, so a tower covers both the end of the masonry at 8 and
        // Gatehouse::HalfSpan at 12, where the walls join.
        const float x = side * (half + TowerRadius + 1.2f);
        BuildTower(site.At({x, 0, 0}), style, TowerRadius, Top + 4);
        BuildBanner(site.At({x, 17.5f, TowerRadius + 0.35f}), style, 2.8f, 8);
        site.wood.Box({side * (half + 0.7f), 5.8f, Depth / 2 + 0.9f}, {0.3f, 0.3f, 1.6f}, Palette::DarkIron);
        BuildLight(site.At({side * (half + 0.7f), 6, Depth / 2 + 1.5f}, 0, 1.2f), style);
    }
}

void BuildWall(const Site& site, const BuildingStyle& style, float length, float height) {
    constexpr float Thickness = 3.4f;
    BuildMasonry(site.stone, {0, -FoundationDepth, 0}, {length, height + FoundationDepth, Thickness}, style.stone);
    BuildBattlement(site.stone.At({0, height, Thickness / 2}), style, length);
    // One buttress for each bay, at its +X end only, so that bays in a row have one over every
    // joint and none doubled.
    site.stone.TaperedBox({length / 2, -FoundationDepth, 0.4f}, {2.2f, Thickness + 3.4f}, {1.6f, Thickness + 0.9f},
                          height + FoundationDepth + 0.7f, Paint(style.dressedStone.Shaded(0.93f)).Mottled(0.03f));
    BuildBanner(site.At({0, height - 1, Thickness / 2 + 0.25f}), style, 2.2f, height * 0.5f);
}

void BuildTower(const Site& site, const BuildingStyle& style, float radius, float height) {
    constexpr float Storey = 5;
    // The top storey takes 5 of the height, so `height` must be well above that to leave a shaft
    // below it.
    const float gallery = height - Storey;
    const float wide = radius + 0.7f;
    BuildRoundMasonry(site.stone, -FoundationDepth, gallery, radius * 1.1f, radius * 0.94f, style.stone);
    site.stone.Lathe({{radius * 0.9f, gallery - 1.4f}, {wide + 0.2f, gallery}, {wide + 0.2f, gallery + 0.6f}},
                     style.dressedStone, 12);
    site.stone.Lathe({{wide, gallery + 0.6f}, {wide, height}},
                     Paint(style.isGraceful ? style.plaster : style.stone).Mottled(0.04f), 12);
    ForEachAngle(6, 0, [&](float angle) {
        // The middle of a side of a twelve-sided ring lies at cos 15° = 0.966 of its radius, which
        // sets the windows level with the flat sides.
        BuildWindow(site.At(Around(angle, wide * 0.966f, gallery + 1.4f), angle, 0.95f), style);
    });
    ForEachAngle(3, 60,
                 [&](float angle) { BuildArrowSlit(site.At(Around(angle, radius, gallery * 0.55f), angle), style); });

    const float spire = wide * (style.isGraceful ? 3 : 2.1f);
    BuildSpire(site.At({0, height, 0}), style, wide + (style.isGraceful ? 1.5f : 0.8f), spire);
    BuildPennant(site.At({0, height + spire, 0}), style.banner, 4.5f);
}

void BuildKeep(const Site& site, const BuildingStyle& style, const Vector3& size) {
    BuildMasonry(site.stone, {0, -FoundationDepth, 0}, size + Axis::Up * FoundationDepth, style.stone);
    ForEachAngle(4, 0, [&](float angle) {
        // The angles are 0, 90, 180 and 270. At 90 and 270 the face looks along X, so its width is
        // size.z and it stands size.x / 2 out.
        const bool isEnd = std::fmod(angle, 180.0f) != 0;
        const float width = isEnd ? size.z : size.x;
        const Site face = site.At({}, angle).At({0, 0, (isEnd ? size.x : size.z) / 2});
        BuildBattlement(face.stone.At({0, size.y, 0}), style, width);
        for (const float x : {-0.27f, 0.27f}) {
            for (const float y : {0.5f, 0.75f}) {
                BuildWindow(face.At({x * width, y * size.y, 0}, 0, 1.3f), style);
            }
        }
        BuildBanner(face.At({0, size.y - 2, 0.3f}), style, 4.5f, 13);
        // Each face adds only the tower at its own +X end, which makes one for each corner. Their
        // galleries begin at size.y + 3, above the merlons.
        BuildTower(face.At({width / 2, 0, 0}), style, 3.2f, size.y + 8);
    });
    BuildDoor(site.At({0, 0, size.z / 2}, 0, 2), style);
    // Smaller than the hall, which leaves 3 at the sides and 2.5 at the ends behind the
    // battlements.
    BuildGableRoof(site.At({0, size.y, 0}), style, {size.x - 6, size.x * 0.45f, size.z - 5});
}

void BuildBridge(const Site& site, const BuildingStyle& style, float length) {
    constexpr float HalfWidth = 4.3f;
    const float half = length / 2;
    // Whole planks that fill the length exactly: 22 gives 20 planks of 1.1.
    const float planks = std::round(length / 1.1f);
    for (float i = 0; i < planks; ++i) {
        site.wood.Box({0, -0.14f, length * ((i + 0.5f) / planks - 0.5f)}, {HalfWidth * 2, 0.4f, length / planks},
                      Paint(style.planks).Mottled(0.09f));
    }

    // Each side is a bowed girder with a railing.
    constexpr float Bays = 6;
    // A parabola over the bays: `share` runs from -1 to 1, so with a rise of 1.1 the rail is at
    // 1.2 at both ends and 2.3 in the middle.
    const auto bow = [&](float bay, float rise) {
        const float share = 2 * bay / Bays - 1;
        return Vector3{HalfWidth, 1.2f + rise * (1 - share * share), share * half};
    };
    for (const MeshBuilder& side : site.trim.BothSides()) {
        side.Box({HalfWidth, -0.35f, 0}, {0.6f, 1, length}, style.timber);
        for (float bay = 0; bay < Bays; ++bay) {
            side.Beam(bow(bay, 1.1f), bow(bay + 1, 1.1f), {0.4f, 0.35f}, style.timber);
            side.Beam(Flat(bow(bay, 0)), bow(bay, 1.1f), {0.25f, 0.25f}, style.timber);
        }
    }
    for (const float x : {-HalfWidth, HalfWidth}) {
        for (const float z : {-half, half}) {
            // Reaches 1.6, so the ends of the railing at 1.2 run into the stone. The cap and the
            // light above build on that height.
            BuildMasonry(site.stone, {x, -FoundationDepth, z}, {1, FoundationDepth + 1.6f, 1}, style.stone);
            site.stone.TaperedBox({x, 1.6f, z}, {1.35f, 1.35f}, {0.5f, 0.5f}, 0.45f, style.dressedStone);
            BuildLight(site.At({x, 2.05f, z}, 0, 0.8f), style);
        }
        site.stone.TaperedBox({x, -FoundationDepth - 1, 0}, {1.4f, 2.2f}, {0.9f, 1.2f}, FoundationDepth + 0.4f,
                              style.stone);
    }
}

} // namespace Halvesk
