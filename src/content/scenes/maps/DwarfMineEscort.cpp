/*
 * Builds a long gorge with a winding road for an escort match, cut along z into eight stretches
 * and a distant backdrop. The road's course and height are functions of z, and the gorge's walls
 * are measured from them, so ground, road and walls agree wherever they are sampled. Land and
 * layout are each made once, on first use, the layout from the land. The world returned at the end
 * holds functions and not finished scenery: each part builds its own scenery when it is called,
 * taking from the whole road just what lies between its two edges.
 */
#include "content/models/world/Mine.h"
#include "content/models/world/Plants.h"
#include "content/models/world/Props.h"
#include "content/scenes/maps/EscortLand.h"
#include "content/templates/escort/CartTemplates.h"

namespace Halvesk {
namespace {
namespace MineRoad {

using enum MapNames;

// Values of z. The stretches start 60 before this and end 60 after RoadEnd, so there is ground
// beyond both ends of the road.
constexpr float RoadStart = -540;
constexpr float RoadEnd = 540;
constexpr Color MineRock = Color::Hex(0x6E5E52);
constexpr Color Slag = Color::Hex(0x4E4640);

/// Dusk under a heavy sky: the light is the last of the sun's, red over the crags, and the torches'.
constexpr AtmosphereSettings Dusk{.toSun = {0.7f, 0.28f, -0.65f},
                                  .sunColor = Color::Hex(0xFF9A5A),
                                  .sunIntensity = 0.85f,
                                  .skyLight = Color::Hex(0x7E6A78),
                                  .groundLight = Color::Hex(0x5E4A3C),
                                  .zenithColor = Color::Hex(0x2A2440),
                                  .horizonColor = Color::Hex(0xC07A58),
                                  .cloudColor = Color::Hex(0x8A6A6A),
                                  .cloudCover = 0.7f,
                                  .exposure = 0.85f,
                                  .fogStart = 50,
                                  .fogDensity = 0.0026f,
                                  .shadowRadius = 150};

// Two waves, one wide and one short, which keep the road within 65 of x = 0.
float RoadX(float z) {
    return 55 * std::sin(z / 160 + 0.4f) + 10 * std::sin(z / 37);
}

/// Ever deeper into the mountain, in terraces where the workings were cut.
float RoadHeight(float z) {
    // Falls by 0.05 * 1080 = 54 over the whole road, from about 30 to about -24, with swells of 3
    // on top.
    return 30 - 0.05f * (z - RoadStart) + 3 * std::sin(z / 55);
}

/// The gorge's walls are sheer, and rise higher the deeper it goes.
float GorgeHeight(float x, float z) {
    // Measured along x and not square to the road, which keeps the height a plain function of x
    // and z; where the road slants, the gorge is somewhat narrower than the figures say.
    const float across = std::abs(x - RoadX(z));
    const float wall = 70 + 0.04f * (z - RoadStart) + 14 * std::sin(z / 70);
    const float width = 62 + 18 * std::sin(z / 110 + 2);
    // Two steps: the wall itself, over 26 from the edge of the floor, and a gentler shoulder of
    // 0.3 of its height behind a ledge. With a width of 62 the wall stands between 62 and 88 from
    // the road, and the shoulder between 142 and 302.
    return RoadHeight(z) + wall * SmoothStep(0, 1, (across - width) / 26) +
           0.3f * wall * SmoothStep(0, 1, (across - width - 80) / 160);
}

std::vector<Vector3> Waypoints(float right) {
    std::vector<Vector3> points;
    // Stops short of the end, which is then added by itself. That way the road reaches RoadEnd
    // exactly, whatever the step, and without a double point: 27 points from -540 to 500, and then
    // 540.
    for (float z = RoadStart; z < RoadEnd; z += 40) {
        points.push_back({RoadX(z) + right, RoadHeight(z), z});
    }
    points.push_back({RoadX(RoadEnd) + right, RoadHeight(RoadEnd), RoadEnd});
    return points;
}

// Not values of z, which ends at 540 on this road.
constexpr std::array StageEnds{270.0f, 540.0f, 810.0f};

const EscortLand& Land() {
    static const EscortLand land = [] {
        const std::vector<Vector3> waypoints = Waypoints(0);
        Landscape gorge{.center = {0, 0},
                        .baseHeight = GorgeHeight,
                        .roughness = 0.9f,
                        // Spoil heaps and the worked-out pits on the gorge's floor.
                        .hills = {{{-70, -380}, 22, 7, 0.6f},
                                  {{90, -120}, 26, 9, 0.6f},
                                  {{-60, 150}, 24, 8, 0.7f},
                                  {{60, 380}, 20, -5, 0.5f}},
                        .mountains = {.start = 540, .height = 420, .snowLine = 260},
                        .colors = {.grass = Color::Hex(0x6A5E50),
                                   .otherGrass = Color::Hex(0x58503E),
                                   .road = Color::Hex(0x8A7258),
                                   .rock = MineRock,
                                   .shore = Slag},
                        .seed = 23};
        // The only road, and so roads[0], which BuildStretch passes on when it finishes a stretch.
        // A road added before it would take its place there.
        gorge.roads.emplace_back(std::span<const Vector3>(waypoints));
        return EscortLand(std::move(gorge), DwarvenStyle);
    }();
    return land;
}

// BuildLookouts asks for the support through a function of one number; here the answer is a
// scaffold whatever the number is.
Support SupportAt(float) {
    return Support::Scaffold;
}

void LayTracks(WorldBuilder& map, float fromZ, float toZ) {
    std::vector<Vector3> points;
    for (float distance = 0; distance < Land().RoadLength(); distance += 4) {
        const Vector2 place = Land().Beside(distance, -9);
        // A place's y is the world's z. The range takes in its lower edge and leaves out its
        // upper, so a point right on an edge belongs to one stretch and not to two.
        if (place.y >= fromZ && place.y < toZ) {
            points.push_back(map.Ground(place));
        }
    }
    // A single point gives no direction to lay rails in, and a stretch may hold none at all.
    if (points.size() > 1) {
        BuildRails(map.Everywhere(), points);
    }
}

// Walks the whole road for each stretch and builds only what falls inside it, so spacing is
// counted from the road's start and not from the stretch's edge. The distances to the side match
// the gorge: torches at 9, frames at 30 on the floor, and tunnels at 62, the middle value of the
// floor's half width.
void BuildWorkings(WorldBuilder& map, float fromZ, float toZ) {
    const auto inside = [&](const Vector2& place) { return place.y >= fromZ && place.y < toZ; };
    RandomSource random(17);
    for (float distance = 30; distance < Land().RoadLength(); distance += 38) {
        const float side = random.Chance(0.5f) ? 1.0f : -1.0f;
        const Vector2 torch = Land().Beside(distance, side * 9);
        if (inside(torch)) {
            BuildMineTorch(map.Plot(torch, 0, 1), DwarvenStyle);
        }
        // The same -9 as in LayTracks, which puts the cart on the rails; its yaw follows the road
        // at that point.
        const Vector2 cart = Land().Beside(distance + 15, -9);
        if (inside(cart) && random.Chance(0.3f)) {
            BuildOreCart(map.Plot(cart, Land().YawAlong(distance + 15), 2.5f),
                         random.Chance(0.7f) ? MineGold : MineGem);
        }
    }
    // The workings: frames and stores at the foot of the walls, and tunnels into them.
    for (float distance = 60; distance < Land().RoadLength(); distance += 95) {
        // Changes sides from one to the next: distances 60, 155 and 250 give 0, 1 and 2, and so
        // right, left, right.
        const float side = static_cast<int>(distance / 95) % 2 == 0 ? 1.0f : -1.0f;
        const Vector2 frame = Land().Beside(distance, side * 30);
        if (inside(frame)) {
            BuildMineFrame(map.Plot(frame, Land().YawAlong(distance) + 90 * side, 4), DwarvenStyle, 6, 6);
            BuildSupplies(map.Plot(frame + Vector2{2.5f, 3}, 30, 2));
        }
        const Vector2 tunnel = Land().Beside(distance + 40, side * 62);
        if (inside(tunnel)) {
            // Turned the other way from the frames, so that the mouth looks from its wall back to
            // the road on either side.
            BuildTunnelMouth(map.Everywhere().At(map.Ground(tunnel), Land().YawAlong(distance + 40) - 90 * side),
                             DwarvenStyle);
        }
    }
    // The portal stands on the road itself, 8 before its end, and is turned about to face those
    // who come along it.
    const float end = Land().RoadLength() - 8;
    if (const Vector2 portal = Land().Beside(end, 0); inside(portal)) {
        BuildTunnelMouth(map.Everywhere().At(map.Ground(portal), Land().YawAlong(end) + 180), DwarvenStyle);
    }
}

// The discs are centred on the road halfway along the stretch and reach past its edges: the one
// from -450 to -320 is 130 long, against a radius of 280 for crags. The z limits cut off what
// would land in a neighbour. The pines' lowest height of 70 keeps them off the floor, as the road
// is never above 33.
void Dress(WorldBuilder& map, float fromZ, float toZ) {
    const Vector2 middle{RoadX((fromZ + toZ) / 2), (fromZ + toZ) / 2};
    EscortLand::StrewCrags(map, middle, 280, fromZ, toZ);
    map.Strew(
        {.center = middle, .radius = 260, .count = 700, .room = 1.5f, .isOnCliffs = true, .fromZ = fromZ, .toZ = toZ},
        [](const Site& site, RandomSource& random) {
            BuildCrystals(site, random.Chance(0.7f) ? MineGold : MineGem, random);
        });
    map.Strew({.center = middle,
               .radius = 120,
               .count = 90,
               .room = 3,
               .scale = {0.5f, 1.1f},
               .roadMargin = EscortLand::StripHalfWidth + 3,
               .fromZ = fromZ,
               .toZ = toZ},
              [](const Site& site, RandomSource& random) {
                  BuildStalagmites(site, MineRock, random.Range(2.5f, 6.0f), random);
              });
    map.Strew(
        {.center = middle, .radius = 160, .count = 260, .room = 2, .scale = {0.5f, 1.4f}, .fromZ = fromZ, .toZ = toZ},
        [](const Site& site, RandomSource& random) { BuildRocks(site, MineRock, random); });
    // Hardy pines on the ledges above.
    map.Strew({.center = middle,
               .radius = 320,
               .innerRadius = 90,
               .count = 500,
               .room = 3,
               .lowest = 70,
               .clumps = 30,
               .fromZ = fromZ,
               .toZ = toZ},
              [](const Site& site, RandomSource& random) { BuildPine(site, Color::Hex(0x2E4A3A), random); });
    map.Strew({.center = middle, .radius = 110, .count = 900, .scale = {0.4f, 1.2f}, .fromZ = fromZ, .toZ = toZ},
              [](const Site& site, RandomSource& random) { BuildPebble(site, Slag, random); });
}

// The one builder gathers everything, and FinishStretch turns it into scenery, so whatever belongs
// to the stretch has to be added before that call.
Scenery BuildStretch(const EscortMapLayout& layout, float fromZ, float toZ) {
    WorldBuilder map = Land().Stretch(fromZ, toZ);
    EscortLand::BuildLookouts(map, layout, fromZ, toZ, SupportAt);
    EscortLand::BuildBoardStands(map, layout, fromZ, toZ, DwarvenStyle);
    LayTracks(map, fromZ, toZ);
    BuildWorkings(map, fromZ, toZ);
    Dress(map, fromZ, toZ);
    return EscortLand::FinishStretch(map, fromZ, toZ, Land().Land().roads[0]);
}

// Nine edges for eight stretches, each edge shared by two neighbours. Row n of the scenes below
// belongs to the stretch from edge n to edge n + 1; a new edge needs a new row.
constexpr std::array StretchEdges{-600.0f, -450.0f, -320.0f, -190.0f, -60.0f, 70.0f, 200.0f, 330.0f, 600.0f};
constexpr std::array<std::array<MapNames, 3>, 8> StretchScenes{{
    {DwarfMine_Stage1_Mobile, DwarfMine_Stage1_Q2, DwarfMine_Stage1_PC},
    {DwarfMine_Stage2_Mobile, DwarfMine_Stage2_Q2, DwarfMine_Stage2_PC},
    {DwarfMine_Stage3_Mobile, DwarfMine_Stage3_Q2, DwarfMine_Stage3_PC},
    {DwarfMine_Stage4_Mobile, DwarfMine_Stage4_Q2, DwarfMine_Stage4_PC},
    {DwarfMine_Stage5_Mobile, DwarfMine_Stage5_Q2, DwarfMine_Stage5_PC},
    {DwarfMine_Stage6_Mobile, DwarfMine_Stage6_Q2, DwarfMine_Stage6_PC},
    {DwarfMine_Stage7_Mobile, DwarfMine_Stage7_Q2, DwarfMine_Stage7_PC},
    {DwarfMine_Stage8_Mobile, DwarfMine_Stage8_Q2, DwarfMine_Stage8_PC},
}};

const EscortMapLayout& Layout() {
    static const EscortMapLayout layout = [] {
        EscortMapLayout made = Land().LayOut(StageEnds, 20, 5, 44);
        for (const float right : {-TroopColumnSpacing, 0.0f, TroopColumnSpacing}) {
            // The reference is good only until the next column is added, which may move the
            // columns in memory; each round therefore takes its own.
            std::vector<Vector3>& column = made.columns.emplace_back();
            for (float distance = 0; distance < Land().RoadLength(); distance += 6) {
                const Vector2 place = Land().Beside(distance, right);
                // The side step applies to x and z, while the height is that of the road's middle,
                // so three troops abreast walk on one level.
                column.push_back({place.x, Land().AlongRoad(distance).position.y, place.y});
            }
        }
        Land().AddStandIns(made, StretchEdges, StretchScenes);
        return made;
    }();
    return layout;
}

} // namespace MineRoad
} // namespace

const EscortWorld& DwarfMineEscortWorld() {
    static const EscortWorld world = [] {
        // The function itself is stored, without a call, so the layout isn't worked out until
        // someone asks for it.
        EscortWorld made{.layout = MineRoad::Layout};
        for (std::size_t stretch = 0; stretch + 1 < MineRoad::StretchEdges.size(); ++stretch) {
            // The index is captured by value, since the lambda runs long after the loop. The
            // scenery is built anew on each call; land and layout are reused.
            made.parts.push_back({MineRoad::StretchScenes[stretch], [stretch] {
                                      return MineRoad::BuildStretch(MineRoad::Layout(), MineRoad::StretchEdges[stretch],
                                                                    MineRoad::StretchEdges[stretch + 1]);
                                  }});
        }
        // The backdrop is a part of its own, outside the row of stretches, and the only one that
        // is handed the dusk light.
        made.parts.push_back(
            {{MapNames::Dwarfmine_Terrain1_Mobile, MapNames::Dwarfmine_Terrain1_Q2, MapNames::DwarfMine_Terrain1_PC},
             [] { return MineRoad::Land().Distance(MineRoad::Dusk); }});
        return made;
    }();
    return world;
}

} // namespace Halvesk
