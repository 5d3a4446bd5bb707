#include "content/scenes/maps/EscortLand.h"

#include "content/models/world/Lookouts.h"
#include "content/models/world/Plants.h"
#include "foundation/layers/TagType.h"

namespace Halvesk {
namespace {

/// Cells of four units all over the near ground, and large ones out to the mountains, which tuck under it.
constexpr GroundGrid::Shape NearShape{.cells = 310, .reach = EscortLand::Reach, .fineReach = EscortLand::Reach};
constexpr GroundGrid::Shape FarShape{.cells = 72, .reach = 2200, .fineReach = 1500, .hole = EscortLand::Reach - 24};

/// A stand-in's cells, of ten units.
constexpr GroundGrid::Shape StandInShape{.cells = 124, .reach = EscortLand::Reach, .fineReach = EscortLand::Reach};
/// A stand-in reaches that far into the stretches beside it, so that no slit opens at the edge of the finer land.
constexpr float StandInOverlap = 5;

Vector3 CentreOf(const GroundTriangle& triangle) {
    return (triangle[0]->position + triangle[1]->position + triangle[2]->position) / 3.0f;
}

bool IsOnStrip(const Course& road, const Vector3& place) {
    return road.NearestTo(place.x, place.z, EscortLand::StripHalfWidth).distance < EscortLand::StripHalfWidth;
}

} // namespace

// The landscape must have a road. The builder made here serves to read ground heights, and it
// reaches 40 units past both ends so that the end points have ground under them.
EscortLand::EscortLand(Landscape landscape, const BuildingStyle& style) : land(std::move(landscape)), style(style) {
    const WorldBuilder onGround(
        land, style,
        {NearShape, FarShape, {land.roads[0].Points().front().z - 40, land.roads[0].Points().back().z + 40}});
    // Keeps road and distances in step: points 30 and then 40 units apart give distances 0, 30 and
    // 70. Halvesk::Distance is spelled out because the member Distance hides the free function.
    for (const Vector3& point : land.roads[0].Points()) {
        road.push_back(onGround.Ground({point.x, point.z}));
        roadLength += road.size() > 1 ? Halvesk::Distance(road[road.size() - 2], road.back()) : 0;
        distances.push_back(roadLength);
    }
}

// Finds the two road points around a distance and blends between them. With distances 0, 30 and
// 70, a distance of 45 falls between the second and third points, with a share of 15 / 40 = 0.375.
Pose EscortLand::AlongRoad(float distance) const {
    // Stopping 0.01 short of the full length keeps the search from running past the last point.
    const auto next = std::ranges::upper_bound(distances, std::clamp(distance, 0.0f, roadLength - 0.01f));
    const auto index = static_cast<std::size_t>(std::max(next - distances.begin(), std::ptrdiff_t{1}));
    const Vector3& from = road[index - 1];
    const Vector3& to = road[std::min(index, road.size() - 1)];
    // Uses the distance as given; the clamp below then holds values beyond either end at that end.
    const float share = InverseLerp(distances[index - 1], distances[std::min(index, road.size() - 1)], distance);
    return {Lerp(from, to, std::clamp(share, 0.0f, 1.0f)), LookRotation(Flat(to - from))};
}

WorldBuilder EscortLand::Stretch(float fromZ, float toZ) const {
    return {land, style, {NearShape, FarShape, {fromZ, toZ}}};
}

// The range takes in its start and leaves out its end, so a triangle whose centre lies right on a
// shared edge goes to the later stretch alone. Triangles on the strip are left to AddStrip.
Scenery EscortLand::FinishStretch(const WorldBuilder& map, float fromZ, float toZ, const Course& road) {
    return map.FinishPart([&](const GroundTriangle& triangle) {
        const Vector3 centre = CentreOf(triangle);
        return centre.z >= fromZ && centre.z < toZ && !IsOnStrip(road, centre);
    });
}

void EscortLand::AddStrip(const WorldBuilder& map, EscortMapLayout& layout) const {
    const Course& course = land.roads[0];
    auto strip = std::make_shared<Scenery>();
    // The same centre test as in FinishStretch with the opposite answer, so the strip fills just
    // the gap left there.
    const Terrain::Keep onStrip = [&](const GroundTriangle& triangle) { return IsOnStrip(course, CentreOf(triangle)); };
    strip->AddSolid("Road", map.Land().BuildPlains(onStrip), TagType::Terrain, false);
    strip->AddSolid("RoadSlopes", map.Land().BuildSlopes(onStrip), TagType::Terrain);
    layout.groundStrip = std::move(strip);
}

std::vector<SharedMesh> EscortLand::StandIn(float fromZ, float toZ) const {
    const Terrain coarse(land, {StandInShape, FarShape, {fromZ - StandInOverlap, toZ + StandInOverlap}});
    const Course& course = land.roads[0];
    const Terrain::Keep keep = [&](const GroundTriangle& triangle) {
        const Vector3 centre = CentreOf(triangle);
        // A coarse triangle is dropped when its three corners all lie on the strip. One that
        // reaches over the strip's edge stays, as dropping it would open a gap beside the road.
        const bool isUnderStrip = std::ranges::all_of(
            triangle, [&](const GroundSpot* corner) { return IsOnStrip(course, corner->position); });
        return centre.z >= fromZ - StandInOverlap && centre.z < toZ + StandInOverlap && !isUnderStrip;
    };
    return {coarse.BuildPlains(keep), coarse.BuildSlopes(keep)};
}

void EscortLand::AddStandIns(EscortMapLayout& layout, std::span<const float> edges,
                             std::span<const std::array<MapNames, 3>> scenes) const {
    // A stretch lies between two neighbouring edges, so four edges serve three scenes. The shorter
    // list ends the loop, and adding 1 on the left avoids an underflow when there are no edges.
    for (std::size_t stretch = 0; stretch + 1 < edges.size() && stretch < scenes.size(); ++stretch) {
        layout.standIns.push_back({scenes[stretch], StandIn(edges[stretch], edges[stretch + 1])});
    }
}

Scenery EscortLand::Distance(const AtmosphereSettings& atmosphere) const {
    const Terrain distance(land, {NearShape, FarShape, {0, 0}});
    Scenery far{.atmosphere = atmosphere};
    far.layers.push_back({.name = "Distance", .mesh = distance.BuildDistance(), .castsShadows = false});
    return far;
}

std::vector<Vector3> EscortLand::PlatformFloors(const WorldBuilder& onGround, float from, float to, float offset,
                                                float height) const {
    std::vector<Vector3> floors;
    for (const float share : {0.12f, 0.38f, 0.62f, 0.86f}) {
        const Pose along = AlongRoad(Lerp(from, to, share));
        // The sides alternate along the road: 0.12 left, 0.38 right, 0.62 left, 0.86 right.
        const float side = share < 0.25f || (share > 0.5f && share < 0.75f) ? -1.0f : 1.0f;
        const Vector3 place = along.TransformPoint(Axis::Right * (side * offset));
        // The height counts from the ground under the platform, not from the road.
        floors.push_back(onGround.Ground({place.x, place.z}) + Axis::Up * height);
    }
    return floors;
}

// Picks among the road's own points, not the places between them, and ignores height. The road
// must not be empty.
Vector3 EscortLand::NearestOnRoad(const Vector3& place) const {
    return *std::ranges::min_element(road, {},
                                     [&](const Vector3& point) { return Halvesk::Distance(Flat(point), Flat(place)); });
}

// Starts at the far end: with a reach of 100, the first point lies 100 to the side of the join and
// 40 ahead of it, the fourth 17 and 6.8. From the join the way runs back towards the road's start.
RoadLayout EscortLand::EnemyRoad(const WorldBuilder& onGround, float distance, float side, float reach,
                                 float back) const {
    const Pose join = AlongRoad(distance);
    RoadLayout way;
    for (const float share : {1.0f, 0.7f, 0.4f, 0.17f}) {
        const float across = reach * share;
        const Vector3 place = join.TransformPoint(Axis::Right * (side * across) + Axis::Forward * (across * 0.4f));
        way.points.push_back(onGround.Ground({place.x, place.z}));
    }
    for (float along = 0; along <= back; along += 12) {
        // Beside the cart's own way, so that they never merge with it.
        way.points.push_back(AlongRoad(distance - along).TransformPoint(Axis::Right * (side * 3.5f)));
    }
    return way;
}

} // namespace Halvesk

namespace Halvesk {

Vector2 EscortLand::Beside(float distance, float right) const {
    const Vector3 place = AlongRoad(distance).TransformPoint(Axis::Right * right);
    return {place.x, place.z};
}

// Yaw 0 faces positive z, so x goes first: a road towards positive x gives 90.
float EscortLand::YawAlong(float distance) const {
    const Vector3 forward = AlongRoad(distance).Forward();
    return Degrees(std::atan2(forward.x, forward.z));
}

EscortMapLayout EscortLand::LayOut(std::span<const float> stageEnds, float platformOffset, float platformHeight,
                                   float wayReach) const {
    EscortMapLayout layout;
    layout.road = road;
    const WorldBuilder whole = Stretch(road.front().z - 30, road.back().z + 30);
    // Makes one stage more than there are ends: 200 and 450 on a road of 700 give 0 to 200, 200 to
    // 450 and 450 to 675, the last stopping 25 short. The ends must be in rising order.
    for (std::size_t index = 0; index <= stageEnds.size(); ++index) {
        EscortStageLayout& stage = layout.stages.emplace_back();
        const float from = index == 0 ? 0 : stageEnds[index - 1];
        const float to = index < stageEnds.size() ? stageEnds[index] : roadLength - 25;
        const Vector3 lookedAt = AlongRoad(Lerp(from, to, 0.5f)).position;
        // Platforms of later stages begin 40 units before the stage does, while those of the first
        // begin at 10.
        for (const Vector3& floor :
             PlatformFloors(whole, std::max(from - 40, 10.0f), to, platformOffset, platformHeight)) {
            stage.platforms.push_back({{floor, LookRotation(Flat(lookedAt - floor))}, 2.8f});
        }
        stage.gate = AlongRoad(to);
        // Even stages bring their enemies from right, left, right, and odd ones from left, right,
        // left.
        float side = index % 2 == 0 ? 1.0f : -1.0f;
        for (const float share : {0.35f, 0.6f, 0.85f}) {
            stage.enemyRoads.push_back(EnemyRoad(whole, Lerp(from, to, share), side, wayReach, 60));
            side = -side;
        }
    }
    // High on either side of the first platform's view of the road, facing away from its reader.
    const Pose& first = layout.stages.front().platforms.front().floor;
    const Vector3 eye = first.TransformPoint({0, 3.4f, 0});
    const auto board = [&](const Vector3& offset) {
        const Vector3 center = first.TransformPoint(offset);
        return Pose{center, LookRotation(Flat(center - eye))};
    };
    layout.progressBoard = board({-11, 6.5f, 9});
    layout.countersBoard = board({11, 6.5f, 9});
    layout.scoreboards = {board({0, 12, 18})};
    AddStrip(whole, layout);
    // Reads the scoreboards of the layout, so it has to come after they are set.
    AddScoreboardStands(whole, layout);
    return layout;
}

void EscortLand::AddScoreboardStands(const WorldBuilder& whole, EscortMapLayout& layout) const {
    const Site world;
    for (const Pose& board : layout.scoreboards) {
        const Vector2 foot{board.position.x, board.position.z};
        const Vector3 ground = whole.Ground(foot);
        const Vector3 forward = board.Forward();
        BuildBoardStand(world.At(ground, Degrees(std::atan2(forward.x, forward.z))), style,
                        board.position.y - ground.y);
    }
    // The stands were built in a site of their own and are taken over once the loop is done, so
    // they belong to the layout and not to a stretch.
    auto stands = std::make_shared<Scenery>();
    stands->Take(world);
    layout.scoreboardStands = std::move(stands);
}

void EscortLand::StrewCrags(WorldBuilder& map, const Vector2& center, float radius, float fromZ, float toZ) {
    const Color rock = map.Land().Land().colors.rock;
    map.Strew({.center = center,
               .radius = radius,
               .count = 1500,
               .room = 1.2f,
               .scale = {1, 2},
               .roadMargin = 8,
               .isOnCliffs = true,
               .fromZ = fromZ,
               .toZ = toZ},
              [rock](const Site& site, RandomSource& random) { BuildCrag(site, rock, random); });
}

void EscortLand::BuildBoardStands(WorldBuilder& map, const EscortMapLayout& layout, float fromZ, float toZ,
                                  const BuildingStyle& style) {
    // The scoreboards' stands come with the boards, but the room for them is kept here too.
    for (const Pose& board : layout.scoreboards) {
        // Start in, end out, as in FinishStretch, so that a board right on an edge counts for one
        // stretch.
        if (board.position.z >= fromZ && board.position.z < toZ) {
            map.Plot({board.position.x, board.position.z}, 0, 4);
        }
    }
    for (const Pose& board : {layout.progressBoard, layout.countersBoard}) {
        const Vector2 foot{board.position.x, board.position.z};
        if (foot.y >= fromZ && foot.y < toZ) {
            const Vector3 forward = board.Forward();
            BuildBoardStand(map.Plot(foot, Degrees(std::atan2(forward.x, forward.z)), 4), style,
                            board.position.y - map.Ground(foot).y);
        }
    }
}

// Builds the platforms at the floors that LayOut chose, with the same position, heading and
// radius, so that model and layout agree. The caller's function picks the kind of support from z.
void EscortLand::BuildLookouts(WorldBuilder& map, const EscortMapLayout& layout, float fromZ, float toZ,
                               Support (*support)(float z)) {
    for (const EscortStageLayout& stage : layout.stages) {
        for (const PlatformLayout& platform : stage.platforms) {
            const Vector3& floor = platform.floor.position;
            if (floor.z >= fromZ && floor.z < toZ) {
                const Vector3 forward = platform.floor.Forward();
                map.AddPlatform(floor, Degrees(std::atan2(forward.x, forward.z)), support(floor.z), platform.radius);
            }
        }
    }
}

} // namespace Halvesk
