/*
 * Builds a place on a terrain: gates, walls, platforms, bridges and strewn plants and stones, and
 * then hands it over as a scenery. What is added goes into one shared world site, and most of it
 * also leaves a claim, a circle of ground that later strewing keeps clear of. Fixed things do not
 * test the claims themselves, so they must be added before anything is strewn around them. Random
 * choices come from one stream seeded by the land, so the same calls in the same order give the
 * same place. The Finish methods read what has been gathered without changing it.
 */
#include "content/scenes/world/WorldBuilder.h"

#include "content/models/world/Fortifications.h"
#include "content/models/world/Lookouts.h"
#include "content/models/world/Mine.h"
#include "content/models/world/Plants.h"
#include "content/models/world/Props.h"
#include "content/models/world/Ruins.h"
#include "content/scenes/world/Noise.h"
#include "foundation/layers/TagType.h"

namespace Halvesk {
namespace {

// About 44 degrees, a little gentler than the terrain's own limit for meadow, so planting stops
// just short of where the rock colour begins.
constexpr float SteepestPlanting = 0.72f;
/// The most triangles of a piece of the scenery: the view and the shadows each leave out what lies beyond them a piece
/// at a time, and each piece is another draw call.
constexpr std::size_t SceneryPiece = 8'000;
/// Things are set this deep, so that they do not hover on a slope.
constexpr float PlantingDepth = 0.08f;

// A Vector2 in this code is a place on the ground, and its y is the world's Z.
Vector2 PlaceOf(const Vector3& position) {
    return {position.x, position.z};
}

// Yaw 0 looks along Z and 90 along X; the height of the direction plays no part.
float YawOf(const Vector3& direction) {
    return Degrees(std::atan2(direction.x, direction.z));
}

/// Calls the function for each piece of a line, none of which is longer than `longest`.
void ForEachStretch(const std::vector<Vector2>& corners, float longest,
                    const std::function<void(const Vector2& from, const Vector2& to)>& visit) {
    // The line is open: the last corner is not joined to the first. A side of 30 with a longest
    // piece of 13 gives three pieces of 10. A repeated corner has length 0 and gives none.
    for (std::size_t i = 1; i < corners.size(); ++i) {
        const Vector2 along = corners[i] - corners[i - 1];
        const float pieces = std::ceil(Length(along) / longest);
        for (float piece = 0; piece < pieces; ++piece) {
            visit(corners[i - 1] + along * (piece / pieces), corners[i - 1] + along * ((piece + 1) / pieces));
        }
    }
}

} // namespace

// The seed is read back from the terrain because the landscape has been moved into it, so the
// terrain must be made first. This form leaves the layout's roads empty; the parameter named
// layout is the terrain's, not the member.
WorldBuilder::WorldBuilder(Landscape landscape, const BuildingStyle& style, const Terrain::Layout& layout)
    : terrain(std::move(landscape), layout), style(style), random(terrain.Land().seed) {}

WorldBuilder::WorldBuilder(Landscape landscape, const BuildingStyle& style)
    : terrain(std::move(landscape)), style(style), random(terrain.Land().seed) {
    for (const Course& course : terrain.Land().roads) {
        RoadLayout& road = layout.roads.emplace_back();
        const std::vector<Vector3>& points = course.Points();
        for (std::size_t i = 0; i < points.size(); ++i) {
            // A bridge reaches one point onto each bank.
            const bool isOnBridge =
                i > 0 && i + 1 < points.size() && (IsAloft(points[i - 1]) || IsAloft(points[i + 1]));
            // Bridge points keep the height of the road's course, and the others are set on the
            // ground. Where points 2 and 3 hang aloft, 1 to 4 keep their height.
            road.points.push_back(isOnBridge ? points[i] : Ground(PlaceOf(points[i])));
        }
    }
}

// Claims the circle without asking whether it is free. A room of 0 claims nothing.
Site WorldBuilder::Plot(const Vector2& place, float yaw, float room, float scale) {
    if (room > 0) {
        claims.push_back({place, room});
    }
    return world.At(Ground(place), yaw, scale);
}

// The count is the number of attempts, not of things built: a place that fails a test is dropped
// and not tried again elsewhere.
void WorldBuilder::Strew(const Strewing& strewing, const std::function<void(const Site&, RandomSource&)>& build) {
    // Drawn even when the strewing has no clumps, so turning clumps on or off does not by itself
    // shift the draws that follow.
    const int clumpSeed = random.Range(0, 1000);
    const float lowest = std::max(strewing.lowest, terrain.Land().waterLevel + 0.1f);
    for (int attempt = 0; attempt < strewing.count; ++attempt) {
        const float angle = random.Range(0.0f, 2 * Pi);
        // Drawing the square of the distance spreads places evenly over the area. With radii 0 and
        // 10, half of them fall beyond 7.07; a plain draw would crowd the centre.
        const float distance =
            std::sqrt(random.Range(strewing.innerRadius * strewing.innerRadius, strewing.radius * strewing.radius));
        const Vector2 place{strewing.center.x + distance * std::sin(angle),
                            strewing.center.y + distance * std::cos(angle)};
        // The range of Z includes its start but not its end, so strips that share a border never
        // both plant on it. This and the noise are tested before the terrain is asked.
        if (place.y < strewing.fromZ || place.y >= strewing.toZ ||
            (strewing.clumps > 0 && SmoothNoise(place.x, place.y, strewing.clumps, clumpSeed) < 0)) {
            continue;
        }
        const GroundSpot spot = terrain.At(place);
        const float height = spot.position.y;
        // The first test keeps cliff things on steep ground and the rest on gentle ground.
        // Something with a room of 0 neither asks for free ground nor claims any, so it can grow
        // right up to and under other things.
        if ((spot.levelness < SteepestPlanting) != strewing.isOnCliffs || height < lowest ||
            height > strewing.highest || spot.roadDistance < strewing.roadMargin + strewing.room ||
            (strewing.room > 0 && !IsFree(place, strewing.room))) {
            continue;
        }
        if (strewing.room > 0) {
            claims.push_back({place, strewing.room});
        }
        // Yaw and scale are drawn only for places that passed, so a change to the ground or the
        // claims also changes everything strewn afterwards.
        const float yaw = random.Range(0.0f, 360.0f);
        const float scale = random.Range(strewing.scale.min, strewing.scale.max);
        build(world.At(spot.position + Axis::Down * PlantingDepth, yaw, scale), random);
    }
}

void WorldBuilder::StrewCrags(const Vector2& center, float radius) {
    StrewCrags(center, radius,
               [&](const Site& site, RandomSource& draw) { BuildCrag(site, terrain.Land().colors.rock, draw); });
}

void WorldBuilder::StrewCrags(const Vector2& center, float radius,
                              const std::function<void(const Site&, RandomSource&)>& build) {
    // Road margin and room add up, so a crag stands at least 9.2 from the road.
    Strew({.center = center,
           .radius = radius,
           .count = 1500,
           .room = 1.2f,
           .scale = {1, 2},
           .roadMargin = 8,
           .lowest = terrain.Land().waterLevel + 2,
           .isOnCliffs = true},
          build);
}

void WorldBuilder::StrewMeadow(const Vector2& center, float radius, std::span<const Color> flowers) {
    const GroundColors& colors = terrain.Land().colors;
    Strew({.center = center, .radius = radius, .count = 2700, .clumps = 9}, [&](const Site& site, RandomSource& draw) {
        BuildGrassTuft(site, Lerp(colors.grass, colors.otherGrass, draw.Value()));
    });
    // Each colour is a strewing of its own with its own clump seed, so the colours gather in
    // different patches.
    for (const Color& color : flowers) {
        Strew({.center = center, .radius = radius, .count = 260, .clumps = 14},
              [&](const Site& site, RandomSource&) { BuildFlowers(site, color); });
    }
    // The attempts grow with the area, which keeps the pebbles equally dense: a radius of 60 gives
    // 180. The counts of grass and flowers above are fixed, so those thin out as the radius grows.
    Strew({.center = center,
           .radius = radius,
           .count = RoundToInt(radius * radius / 20),
           .scale = {0.5f, 1.2f},
           .roadMargin = 2.4f},
          [&](const Site& site, RandomSource& draw) { BuildPebble(site, colors.rock, draw); });
}

void WorldBuilder::AddGate(const Vector2& place) {
    BuildGatehouse(Plot(place, 0, 15), style);
    layout.gate = {Ground(place)};
    layout.gateWidth = Gatehouse::Width;
    // Worked out from the gate's pose, which must be set first. The half turn makes the display
    // face the other way from the gate.
    layout.gateDisplay = layout.gate * Pose{Gatehouse::BoardCenter, Euler(0, 180, 0)};
}

void WorldBuilder::AddWall(const std::vector<Vector2>& corners, float height) {
    constexpr float BayLength = 13;
    ForEachStretch(corners, BayLength, [&](const Vector2& from, const Vector2& to) {
        // A wall runs along its own X, hence the quarter turn: a stretch along the world's X has a
        // yaw of 90, which becomes 0.
        const float yaw = YawOf({to.x - from.x, 0, to.y - from.y}) - 90;
        // Bays are at most 13 apart and each claims 6.5, so the claims along a straight wall meet
        // without a gap.
        BuildWall(Plot((from + to) * 0.5f, yaw, BayLength / 2), style, Length(to - from), height);
    });
}

void WorldBuilder::AddFence(const std::vector<Vector2>& corners) {
    ForEachStretch(corners, 4.5f, [&](const Vector2& from, const Vector2& to) {
        // Claimed directly, as a fence is built between two points of the ground and has no site
        // of its own to plot.
        claims.push_back({(from + to) * 0.5f, 2.5f});
        BuildFence(world, Ground(from), Ground(to));
    });
}

void WorldBuilder::AddPlatform(const Vector3& floor, float yaw, Support support, float radius) {
    layout.platforms.push_back({{floor, Euler(0, yaw, 0)}, radius});
    // Nothing tall grows close enough to get in the way of a shot.
    BuildPlatform(floor, yaw, support, radius, 6);
}

void WorldBuilder::AddRespawnPlatform(const Vector3& floor, float yaw, Support support, float radius) {
    arena.respawnPlatforms.push_back({{floor, Euler(0, yaw, 0)}, radius});
    // Rivals shoot from all sides, and through the next boulder nobody shoots at all.
    BuildPlatform(floor, yaw, support, radius, 10);
}

void WorldBuilder::AddWaitingArea(const Vector3& floor, float yaw, Support support) {
    constexpr float Radius = 4.2f;
    constexpr float EyeHeight = 3.4f;
    const Pose deck{floor, Euler(0, yaw, 0)};
    arena.waitingArea = {deck, Radius};
    BuildPlatform(floor, yaw, support, Radius, 6);
    // The window opens at arm's length; the boards stand on the ground beyond the deck's edge, far enough out and up
    // that the window hides neither's inner edge, on a screen's narrower view too.
    arena.pauseWindow = deck * Pose{{0, EyeHeight, 5}};
    // Takes an offset in the deck's own frame. The board's yaw points from the viewer's eye to the
    // board, so the two boards turn symmetrically, by about 48 degrees to either side of the
    // deck's heading.
    const auto board = [&](const Vector3& offset) {
        const Vector3 center = deck.TransformPoint(offset);
        const float boardYaw = YawOf(center - (floor + Axis::Up * EyeHeight));
        const Vector2 foot = PlaceOf(center);
        BuildBoardStand(Plot(foot, boardYaw, 5), style, center.y - Ground(foot).y);
        return Pose{center, Euler(0, boardYaw, 0)};
    };
    arena.scoreboard = board({-11, EyeHeight + 3, 10});
    arena.countdownDisplay = board({11, EyeHeight + 3, 10});
}

// The floor is given in the world and may be well above the ground. The site stands on the ground
// below its middle, and the support is told how far up the floor is.
void WorldBuilder::BuildPlatform(const Vector3& floor, float yaw, Support support, float radius, float clearing) {
    const Site site = Plot(PlaceOf(floor), yaw, radius + clearing);
    const float height = floor.y - Ground(PlaceOf(floor)).y;
    switch (support) {
    case Support::Timber: BuildTimberLookout(site, style, radius, height); break;
    case Support::Stone: BuildStoneLookout(site, style, radius, height); break;
    case Support::Tree: BuildTreeLookout(site, style, radius, height); break;
    case Support::Ruin: BuildRuinedLookout(site, style, radius, height); break;
    case Support::Scaffold: BuildScaffold(site, style, radius, height); break;
    }
}

void WorldBuilder::AddBridges() {
    for (const Course& road : terrain.Land().roads) {
        const std::vector<Vector3>& points = road.Points();
        const auto isAloft = [this](const Vector3& point) { return IsAloft(point); };
        // Each pass handles one run of points that hang aloft. The points just before and after
        // it, first[-1] and *end, are the banks, so a road must begin and end on the ground.
        for (auto first = std::ranges::find_if(points, isAloft); first != points.end();) {
            const auto end = std::find_if_not(first, points.end(), isAloft);
            const Vector3 span = *end - first[-1];
            // Set midway between the banks and half a unit longer than the distance between them.
            // With banks at Z 0 and 12, the bridge stands at 6 and is 12.5 long.
            BuildBridge(world.At(first[-1] + span / 2, YawOf(span)), style, Length(span) + 0.5f);
            first = std::find_if(end, points.end(), isAloft);
        }
    }
}

// Turned away from the first platform's position, so at least one platform must have been added
// before.
void WorldBuilder::AddScoreboard(const Vector3& center) {
    const float yaw = YawOf(center - layout.platforms.front().floor.position);
    layout.scoreboards.push_back({center, Euler(0, yaw, 0)});
    BuildBoardStand(Plot(PlaceOf(center), yaw, 7), style, center.y - Ground(PlaceOf(center)).y);
}

World WorldBuilder::Finish(const AtmosphereSettings& atmosphere) const {
    return {layout, FinishScenery(atmosphere)};
}

Scenery WorldBuilder::FinishScenery(const AtmosphereSettings& atmosphere) const {
    Scenery finished{.atmosphere = atmosphere};
    finished.AddSolid("Ground", terrain.BuildPlains(), TagType::Terrain, false);
    finished.AddSolid("Slopes", terrain.BuildSlopes(), TagType::Terrain);
    // A layer without a solid: the far ground is seen but cannot be hit.
    finished.layers.push_back(
        {.name = "Distance", .mesh = terrain.BuildDistance(), .castsShadows = false, .keepsWhole = true});
    finished.Take(world);
    finished.splat = terrain.BuildSplatMap(128);
    // An infinite level means that the land has no water, and the scenery's water is then left
    // unset.
    if (const Landscape& land = terrain.Land(); std::isfinite(land.waterLevel)) {
        finished.water = BuildMesh([&](const MeshBuilder& water) {
            water.At({land.center.x, land.waterLevel, land.center.y}, Euler(90, 0, 0))
                .Quad({}, Vector2{Terrain::Reach * 2}, land.colors.water);
        });
        finished.waterSize = land.waterSize;
    }
    // Comes last, because it cuts up the layers that are there when it is called. The water is not
    // one of them and stays whole.
    finished.DivideByPlace(SceneryPiece);
    return finished;
}

// The ground is limited to the triangles that `keep` accepts, but everything built on the site is
// taken. A part gets no distance, water, atmosphere or splat map, and is not divided.
Scenery WorldBuilder::FinishPart(const Terrain::Keep& keep) const {
    Scenery part;
    part.AddSolid("Ground", terrain.BuildPlains(keep), TagType::Terrain, false);
    part.AddSolid("Slopes", terrain.BuildSlopes(keep), TagType::Terrain);
    part.Take(world);
    return part;
}

// Compares squares, which spares a root for each claim. Circles that only touch are free: a claim
// of 3 and a room of 1 need their middles 4 apart.
bool WorldBuilder::IsFree(const Vector2& place, float room) const {
    return std::ranges::none_of(claims, [&](const Claim& claim) {
        const float x = claim.place.x - place.x;
        const float z = claim.place.y - place.y;
        return x * x + z * z < (claim.radius + room) * (claim.radius + room);
    });
}

// A road point 0.3 above the ground still rests on it, and one 0.5 above is aloft. On land without
// rivers no point is, so such roads get no bridges however the ground dips.
bool WorldBuilder::IsAloft(const Vector3& roadPoint) const {
    constexpr float DeepestDip = 0.35f;
    return !terrain.Land().rivers.empty() && roadPoint.y - Ground(PlaceOf(roadPoint)).y > DeepestDip;
}

} // namespace Halvesk
