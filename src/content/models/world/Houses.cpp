/*
 * Builds the houses, mill, tent, stall and hall of a settlement by adding boxes, lathes and sheets
 * to a site's builders. The storeyed buildings work upwards: a running floor height grows with
 * each storey, and roof, gables and chimney are then set from where it ended, so the storey loop
 * has to come first. Walls are plain plaster volumes, and the square ones are dressed by one
 * shared timber frame, built on a site turned to face outwards. Foundations reach below the ground
 * by the shared depth.
 */
#include "content/models/world/Houses.h"

#include "content/models/ParticlePresets.h"
#include "content/models/world/BuildingParts.h"

namespace Halvesk {
namespace {

// The height from one floor to the next. Frames, walls and running floor heights share it, so they
// stay in step if it changes.
constexpr float StoreyHeight = 5.4f;

/// The beams and windows of one storey's wall, which faces +Z at the site's origin.
void BuildTimberFrame(const Site& wall, const BuildingStyle& style, float width, bool hasDoor) {
    constexpr float Bays = 3;
    const float bay = width / Bays;
    wall.backdrop.Box({0, 0.2f, 0}, {width + 0.3f, 0.5f, 0.4f}, style.timber);
    wall.backdrop.Box({0, StoreyHeight - 0.2f, 0}, {width + 0.3f, 0.5f, 0.4f}, style.timber);
    // Three posts for three bays, at the left edge and the two inner joints. The right edge is
    // left out because the next wall or panel puts its own first post there; a frame standing
    // alone would lack it.
    for (float post = 0; post < Bays; ++post) {
        wall.backdrop.Box({bay * post - width / 2, StoreyHeight / 2, 0}, {0.48f, StoreyHeight, 0.48f}, style.timber);
    }
    if (hasDoor) {
        BuildDoor(wall, style);
    } else {
        BuildWindow(wall.At({0, 1.7f, 0}), style);
    }
    // The braces keep to the outer bays, clear of the door or window. A wall 8.6 wide has bays of
    // 2.87, so a brace climbs from x 4.16 to 1.58, while the middle bay ends at 1.43.
    for (const MeshBuilder& side : wall.backdrop.BothSides()) {
        side.Beam({bay * 1.45f, 0.3f, 0}, {bay * 0.55f, StoreyHeight - 0.3f, 0}, {0.26f, 0.38f}, style.timber);
    }
}

// Four sails in the XY plane around a hub at the origin, so that the mesh can turn about Z. The
// cloth lies to one side of its arm, from 2.8 to 12.8 along it, and the six battens start and end
// at those same edges.
SharedMesh WindmillSails() {
    return BuildMesh([](const MeshBuilder& sails) {
        sails.Rod({0, 0, -2}, {0, 0, 0.6f}, 0.6f, Palette::DarkWood);
        ForEachAngle(4, 20, [&](float angle) {
            const MeshBuilder arm = sails.At({}, Euler(0, 0, angle));
            arm.Box({0, 6.5f, 0}, {0.4f, 13, 0.4f}, Palette::DarkWood);
            arm.Box({1.5f, 7.8f, 0}, {2.7f, 10, 0.1f}, Palette::Linen);
            for (float y = 2.8f; y < 13; y += 2) {
                arm.Box({1.4f, y, 0}, {3.1f, 0.2f, 0.25f}, Palette::Wood);
            }
        });
    });
}

} // namespace

void BuildHouse(const Site& site, const BuildingStyle& style, int storeys) {
    constexpr float Plinth = 0.8f;
    Vector2 size{8.6f, 11.5f};
    // The centre and height are chosen so that the box runs from the foundation depth below ground
    // exactly up to the plinth's top, where the first floor starts.
    site.stone.Box({0, (Plinth - FoundationDepth) / 2, 0}, {size.x + 0.7f, Plinth + FoundationDepth, size.y + 0.7f},
                   style.stone);

    float floor = Plinth;
    for (int storey = 0; storey < storeys; ++storey, floor += StoreyHeight) {
        // Each storey juts out over the one below.
        size += storey > 0 ? 0.9f : 0.0f;
        site.wood.Box({0, floor + StoreyHeight / 2, 0}, {size.x, StoreyHeight, size.y}, style.plaster);
        ForEachAngle(4, 0, [&](float angle) {
            // The walls at 0 and 180 degrees stand half the depth out and are as long as the house
            // is wide; at 90 and 270 the two swap. The front at 0 on the ground storey gets the
            // door.
            const bool isGable = std::fmod(angle, 180.0f) == 0;
            BuildTimberFrame(site.At(Around(angle, (isGable ? size.y : size.x) / 2, floor), angle), style,
                             isGable ? size.x : size.y, storey == 0 && angle == 0);
        });
    }

    const float roof = style.isGraceful ? 8.5f : 6.4f;
    BuildGableRoof(site.At({0, floor - 0.3f, 0}), style, {size.x + (style.isGraceful ? 3.4f : 2.2f), roof, size.y + 2});
    for (const float angle : {0.0f, 180.0f}) {
        BuildWindow(site.At(Around(angle, size.y / 2, floor + 0.9f), angle, 0.8f), style);
    }
    // The centre of the cap. The shaft starts at the wall top and is roof + 0.3 high, and the cap,
    // 0.6 thick, has its underside at that same height, so the two meet without a gap.
    const Vector3 chimney{2.2f, floor + roof + 0.6f, -2.5f};
    site.stone.TaperedBox({chimney.x, floor, chimney.z}, {1.9f, 1.9f}, {1.4f, 1.4f}, roof + 0.3f, style.stone);
    site.stone.Box(chimney, {1.8f, 0.6f, 1.8f}, style.dressedStone);
    if (storeys > 1) {
        ParticleSettings smoke = Particles::Smoke(1.7f);
        smoke.color = Palette::Linen.WithAlpha(0.35f);
        site.AddParticles(chimney, smoke);
    }
}

void BuildRoundHouse(const Site& site, const BuildingStyle& style, int storeys) {
    float radius = 4.6f;
    site.stone.Lathe({{radius + 0.8f, -FoundationDepth}, {radius + 0.4f, 0.7f}}, Paint(style.stone).Mottled(), 12);
    float floor = 0.7f;
    for (int storey = 0; storey < storeys; ++storey) {
        const float eaves = floor + StoreyHeight + 0.6f;
        site.wood.Lathe({{radius, floor}, {radius, eaves}}, Paint(style.plaster).Mottled(0.02f), 12);
        ForEachAngle(6, 0, [&](float angle) {
            // The drum has 12 flat sides, whose middles lie nearer the axis than its corners by
            // the cosine of 15 degrees, 0.966. For a radius of 4.6 the openings are therefore set
            // 4.44 out.
            const Site wall = site.At(Around(angle, radius * 0.966f, floor), angle);
            if (storey == 0 && angle == 0) {
                BuildDoor(wall, style);
            } else {
                BuildWindow(wall.At({0, 2, 0}), style);
            }
            site.backdrop.Tube({{Around(angle + 30, radius + 0.2f, floor), 0.32f},
                                {Around(angle + 30, radius, eaves - 2), 0.24f},
                                {Around(angle + 30, radius + 1.3f, eaves), 0.18f}},
                               style.timber, 4);
        });
        if (storey == storeys - 1) {
            BuildSpire(site.At({0, eaves, 0}), style, radius + 1.9f, radius * 2.5f);
        } else {
            // A skirt of roof between storeys. The next wall starts 1.2 above these eaves and is
            // 0.8 narrower, and the skirt closes on it about 2.06 up, so the foot of that wall is
            // hidden. The first storey, for example, has its eaves at 6.7, and the second starts
            // at 7.9 with a radius of 3.8.
            site.wood.Lathe({{radius + 2, eaves}, {radius + 0.3f, eaves + 0.8f}, {radius - 1.1f, eaves + 2.4f}},
                            Paint(style.roof).Mottled(0.08f), 12);
        }
        floor = eaves + 1.2f;
        radius -= 0.8f;
    }
}

// A stone base up to 4, then a plastered drum that narrows from 4.8 to 3.4 at the top. The
// window's distance follows that taper: at a height of 8 the flat sides are about 4.2 out. The hub
// sits at 16.5, so arms 13 long pass about 3.5 above the ground, and its axle reaches back from z
// 5.4 to 3.4, close to the wall.
void BuildWindmill(const Site& site, const BuildingStyle& style) {
    constexpr float Height = 17;
    BuildRoundMasonry(site.stone, -FoundationDepth, 4, 5.6f, 5, style.stone);
    site.stone.Lathe({{4.8f, 4}, {3.4f, Height}}, Paint(style.plaster).Mottled(0.03f), 12);
    BuildSpire(site.At({0, Height, 0}), style, 4.3f, 5.5f);
    BuildDoor(site.At({0, 0, 5.1f}), style);
    BuildWindow(site.At({0, 8, 4.2f}), style);
    site.AddWheel({0, Height - 0.5f, 5.4f}, WindmillSails(), 18);
}

void BuildTent(const Site& site, const Color& color, const Color& stripe) {
    constexpr int Panels = 12;
    constexpr float Radius = 4.6f;
    constexpr float Eaves = 4.4f;
    const Vector3 peak{0, 8.4f, 0};
    bool isStripe = false;
    ForEachAngle(Panels, -180.0f / Panels, [&](float from) {
        const float to = from + 360.0f / Panels;
        // The flag carries over from panel to panel. The number of panels must stay even, or two
        // of the same colour would meet where the ring closes.
        isStripe = !isStripe;
        const Color& cloth = isStripe ? stripe : color;
        const Vector3 left = Around(from, Radius + 0.3f, Eaves);
        const Vector3 right = Around(to, Radius + 0.3f, Eaves);
        site.straw.Sheet({left, right, peak}, cloth);
        site.trim.Sheet({left, right, (left + right) / 2 + Axis::Down}, isStripe ? color : stripe);
        // The ring starts at -15 degrees, and that first panel, centred on +Z, gets no wall: it is
        // the way in. The others start below ground and lean in to end under the roof cloth.
        if (from > 0) {
            site.straw.Sheet({Around(from, Radius + 0.3f, -1.5f), Around(to, Radius + 0.3f, -1.5f),
                              Around(to, Radius - 0.2f, Eaves + 0.2f), Around(from, Radius - 0.2f, Eaves + 0.2f)},
                             cloth);
        }
    });
    BuildPennant(site.At({}, 0, 0.6f), stripe, 18);
}

void BuildMarketStall(const Site& site, const Color& stripe) {
    constexpr float Stripes = 7;
    constexpr float Half = 4;
    for (const MeshBuilder& side : site.wood.BothSides()) {
        side.Rod({Half - 0.2f, -1, 2}, {Half - 0.2f, 5.2f, 2}, 0.15f, Palette::DarkWood);
        side.Rod({Half - 0.2f, -1, -2}, {Half - 0.2f, 6.6f, -2}, 0.15f, Palette::DarkWood);
    }
    site.wood.Box({0, 0.5f, 1.2f}, {Half * 2 - 0.8f, 2.6f, 1.5f}, Palette::Wood);
    site.wood.Box({0, 1.9f, 1.2f}, {Half * 2 - 0.4f, 0.2f, 2}, Palette::PaleWood);
    const Color wares[] = {Palette::Red, Palette::Amber, Palette::Leaf, Palette::Purple};
    // Seven strips of 8 / 7 = 1.14 run from -4 to 4. The odd count gives both ends the stripe
    // colour. The posts end just under the slope: it is 5.26 high over the front ones, which reach
    // 5.2.
    for (float i = 0; i < Stripes; ++i) {
        const float left = Half * (2 * i / Stripes - 1);
        const float right = left + 2 * Half / Stripes;
        const float middle = (left + right) / 2;
        const Color& cloth = std::fmod(i, 2.0f) == 0 ? stripe : Palette::Linen;
        site.trim.Sheet({{left, 6.8f, -2.4f}, {right, 6.8f, -2.4f}, {right, 5.05f, 2.6f}, {left, 5.05f, 2.6f}}, cloth);
        site.trim.Sheet(
            {{left, 5.05f, 2.6f}, {right, 5.05f, 2.6f}, {right, 4.6f, 2.6f}, {middle, 4.3f, 2.6f}, {left, 4.6f, 2.6f}},
            cloth);
        // The factor draws the wares in from the ends: the outermost strips have their middles at
        // 3.43, and their wares stand at 2.91 on a top that reaches 3.8.
        site.trim.At({middle * 0.85f, 2, 1.2f})
            .Lathe({{0.2f, 0}, {0.36f, 0.3f}, {0.1f, 0.65f}, {0.13f, 0.9f}}, Paint(wares[RoundToInt(i) % 4]).Shiny(),
                   6);
    }
}

void BuildTownHouse(const Site& site, const BuildingStyle& style, int storeys) {
    constexpr float ShopFront = 4.2f;
    Vector2 size{7.2f, 10.5f};
    // The shop's stone front, with its door and its wide window under a little awning.
    BuildMasonry(site.stone, {0, -FoundationDepth, 0}, {size.x, ShopFront + FoundationDepth, size.y}, style.stone);
    const Site front = site.At({0, 0, size.y / 2});
    BuildDoor(front.At({-1.9f, 0, 0}), style);
    front.backdrop.Box({1.4f, 2.1f, 0.05f}, {2.8f, 1.8f, 0.2f}, Paint(Color::Hex(0x34404C)).Shiny());
    front.backdrop.Box({1.4f, 2.1f, 0.1f}, {0.18f, 1.9f, 0.25f}, style.timber);
    front.trim.Sheet({{-3.4f, 3.9f, 0}, {3.4f, 3.9f, 0}, {3.4f, 3.1f, 1.5f}, {-3.4f, 3.1f, 1.5f}}, style.banner);

    float floor = ShopFront;
    for (int storey = 0; storey < storeys; ++storey, floor += StoreyHeight) {
        // Each storey juts out over the one below, most towards the street.
        size += Vector2{0.5f, 0.7f};
        // The centre moves forward by half of what the depth gains, so the back stays in line with
        // the shop at -5.25. The first storey is 11.2 deep around 0.35, with its front at 5.95;
        // the second is 11.9 deep around 0.7, with its front at 6.65.
        const Vector3 middle{0, floor + StoreyHeight / 2, 0.35f * static_cast<float>(storey + 1)};
        site.wood.Box(middle, {size.x, StoreyHeight, size.y}, style.plaster);
        ForEachAngle(4, 0, [&](float angle) {
            const bool isGable = std::fmod(angle, 180.0f) == 0;
            BuildTimberFrame(
                site.At(Vector3{0, 0, middle.z} + Around(angle, (isGable ? size.y : size.x) / 2, floor), angle), style,
                isGable ? size.x : size.y, false);
        });
    }

    // This equals the centre of the last storey built, so that the roof and the gable sit over
    // that storey and not over the shop.
    const float overhang = 0.35f * static_cast<float>(storeys);
    const float roof = 7.5f;
    BuildGableRoof(site.At({0, floor - 0.3f, overhang}), style, {size.x + 1.6f, roof, size.y + 1.2f});
    // The gable end above the top storey, framed like the walls below.
    const Site gable = site.At({0, floor - 0.3f, overhang + size.y / 2 - 0.1f});
    gable.wood.Extrude({{-size.x / 2, 0}, {size.x / 2, 0}, {0, roof - 0.4f}}, 0.3f, style.plaster);
    gable.backdrop.Beam({0, 0, 0.2f}, {0, roof - 0.5f, 0.2f}, {0.3f, 0.3f}, style.timber);
    gable.backdrop.Beam({-size.x / 2, 0.2f, 0.2f}, {0, roof - 0.6f, 0.2f}, {0.32f, 0.3f}, style.timber);
    gable.backdrop.Beam({size.x / 2, 0.2f, 0.2f}, {0, roof - 0.6f, 0.2f}, {0.32f, 0.3f}, style.timber);
    BuildWindow(gable.At({0, 1.4f, 0.1f}, 0, 0.7f), style);
    const Vector3 chimney{-size.x / 4, floor + roof * 0.7f, -1.8f};
    site.stone.TaperedBox({chimney.x, floor, chimney.z}, {1.5f, 1.5f}, {1.2f, 1.2f}, roof * 0.75f, style.stone);
}

void BuildMarketHall(const Site& site, const BuildingStyle& style) {
    constexpr Vector2 Size{13, 19};
    constexpr float Arches = 4.5f;
    site.stone.Box({0, 0.2f - FoundationDepth / 2, 0}, {Size.x + 1, FoundationDepth + 0.4f, Size.y + 1},
                   Paint(style.dressedStone).Mottled(0.05f));
    // Piers of stone carry the hall; the market meets between them.
    for (float x : {-1.0f, 1.0f}) {
        // Four piers a side, at -9.5, -3.17, 3.17 and 9.5. The extra 0.1 keeps the last one from
        // being lost to rounding in the repeated sum.
        for (float z = -Size.y / 2; z <= Size.y / 2 + 0.1f; z += Size.y / 3) {
            BuildMasonry(site.stone, {x * (Size.x / 2 - 0.6f), 0.4f, z}, {1.2f, Arches, 1.2f}, style.stone);
        }
    }
    for (float z : {-Size.y / 2, Size.y / 2}) {
        BuildMasonry(site.stone, {0, 0.4f, z}, {1.2f, Arches, 1.2f}, style.stone);
    }
    site.wood.Box({0, Arches + 0.6f, 0}, {Size.x + 0.6f, 0.5f, Size.y + 0.6f}, style.timber);
    // The piers end at 4.9, inside the timber slab that spans 4.85 to 5.35, and the hall's floor
    // is the top of that slab.
    const float floor = Arches + 0.85f;
    site.wood.Box({0, floor + StoreyHeight / 2, 0}, {Size.x + 1, StoreyHeight, Size.y + 1}, style.plaster);
    ForEachAngle(4, 0, [&](float angle) {
        const bool isGable = std::fmod(angle, 180.0f) == 0;
        const float width = isGable ? Size.x + 1 : Size.y + 1;
        const Site wall = site.At(Around(angle, (isGable ? Size.y + 1 : Size.x + 1) / 2, floor), angle);
        // Three frames side by side, centred a third of the wall apart, give three windows a side;
        // each frame's first post closes the one before it.
        for (float x = -width / 3; x <= width / 3 + 0.1f; x += width / 3) {
            BuildTimberFrame(wall.At({x, 0, 0}), style, width / 3, false);
        }
    });
    const float eaves = floor + StoreyHeight;
    // The small top rectangle makes the hips: a base of 16 by 22 shrinks to a ridge of 1.5 by 9.
    // It ends 6.3 above the eaves, so the turret, set at 6.1, is sunk into it.
    site.wood.TaperedBox({0, eaves - 0.2f, 0}, {Size.x + 3, Size.y + 3}, {1.5f, Size.y - Size.x + 3}, 6.5f,
                         Paint(style.roof).Mottled(0.06f));
    // The bell turret on the ridge, and the clock under its roof.
    const Vector3 turret{0, eaves + 6.1f, 0};
    site.wood.Box(turret + Axis::Up * 1.3f, {2.4f, 2.6f, 2.4f}, style.plaster);
    for (const float angle : {0.0f, 180.0f}) {
        const Site face = site.At(turret + Around(angle, 1.25f, 1.4f), angle);
        face.backdrop.Box({0, 0, 0.05f}, {1.5f, 1.5f, 0.1f}, style.dressedStone);
        // Each hand is shifted by half its length, so that it starts at the middle of the dial.
        face.backdrop.Box({0, 0.3f, 0.12f}, {0.12f, 0.6f, 0.05f}, style.timber);
        face.backdrop.Box({0.2f, 0, 0.12f}, {0.4f, 0.1f, 0.05f}, style.timber);
    }
    BuildSpire(site.At(turret + Axis::Up * 2.6f), style, 1.9f, 4.5f);
}

} // namespace Halvesk
