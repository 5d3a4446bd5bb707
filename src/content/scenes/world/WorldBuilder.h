#pragma once

#include "content/models/world/BuildingStyle.h"
#include "content/scenes/DeathMatchMapLayout.h"
#include "content/scenes/WaveMapLayout.h"
#include "content/scenes/world/Scenery.h"
#include "content/scenes/world/Terrain.h"

namespace Halvesk {

/// A finished place: what the rules need to know of it, and what there is to see.
struct World {
    WaveMapLayout layout;
    Scenery scenery;
};

/// Where to strew things, and how many to try. They keep off roads, water, cliffs and claimed ground.
struct Strewing {
    Vector2 center{};
    float radius = 50;
    /// Leaves the middle free.
    float innerRadius = 0;
    int count = 50;
    /// The ground that each claims. What needs none may grow under others.
    float room = 0;
    Spread scale{0.8f, 1.25f};
    /// The least distance from the middle of a road, to which the room is added.
    float roadMargin = Landscape::RoadHalfWidth + 1;
    float lowest = -Infinity;
    float highest = Infinity;
    /// Above 0, they gather in clumps about that wide.
    float clumps = 0;
    /// Turns the rule about cliffs round: only there.
    bool isOnCliffs = false;
    /// Only between these distances along Z.
    float fromZ = -Infinity;
    float toZ = Infinity;
};

/// What carries a platform.
enum class Support { Timber, Stone, Tree, Ruin, Scaffold };

/// Furnishes a landscape, and notes the layout of a wave match or a deathmatch as it goes. Places are (x, z), and a yaw
/// of 0 faces +Z.
class WorldBuilder {
public:
    WorldBuilder(Landscape landscape, const BuildingStyle& style);
    /// For a long land that is made a part at a time.
    WorldBuilder(Landscape landscape, const BuildingStyle& style, const Terrain::Layout& layout);

    /// A site on the ground, which claims that much room around it.
    Site Plot(const Vector2& place, float yaw = 0, float room = 0, float scale = 1);
    /// The whole world, at its origin.
    const Site& Everywhere() const { return world; }
    Vector3 Ground(const Vector2& place) const { return terrain.At(place).position; }

    void Strew(const Strewing& strewing, const std::function<void(const Site&, RandomSource&)>& build);
    /// Outcrops that break up the faces of cliffs.
    void StrewCrags(const Vector2& center, float radius);
    /// Outcrops of another make, such as snowed ones.
    void StrewCrags(const Vector2& center, float radius, const std::function<void(const Site&, RandomSource&)>& build);
    /// Grass, flowers and pebbles.
    void StrewMeadow(const Vector2& center, float radius, std::span<const Color> flowers);

    /// The gatehouse, facing +Z, with the board that shows its health.
    void AddGate(const Vector2& place);
    /// A wall from corner to corner, with its battlements on the left as one walks along it.
    void AddWall(const std::vector<Vector2>& corners, float height);
    void AddFence(const std::vector<Vector2>& corners);
    /// A place to shoot from, with its floor at that height. Players start on the first.
    void AddPlatform(const Vector3& floor, float yaw, Support support, float radius = 2.8f);
    /// Bridges every road where it crosses a river.
    void AddBridges();
    /// A board on two posts that is read from the first platform.
    void AddScoreboard(const Vector3& center);
    /// Marks a roof that burns when the gate falls.
    void AddFire(const Vector3& position) { layout.fires.push_back(position); }

    /// Lets champions turn the horde on to the landscape's road of that number.
    void MarkFlank(std::size_t road) { layout.roads.at(road).isFlank = true; }
    /// A way for flyers, high over the land and down through the gate.
    void AddAirRoute(std::vector<Vector3> points) { layout.airRoutes.push_back({std::move(points)}); }
    void AddDragons(DragonLayout dragons) { layout.dragons = std::move(dragons); }
    /// A way for boats, at the water's level.
    void AddWaterRoute(WaterRouteLayout route) { layout.waterRoutes.push_back(std::move(route)); }

    /// A deck for one player to come back to life on, with its floor at that height.
    void AddRespawnPlatform(const Vector3& floor, float yaw, Support support, float radius = 2.2f);
    /// Where all wait for a deathmatch to start: a deck facing the pause window, with the big scoreboard to its left
    /// and the countdown to its right, both on stands.
    void AddWaitingArea(const Vector3& floor, float yaw, Support support);

    World Finish(const AtmosphereSettings& atmosphere) const;
    /// What there is to see; a deathmatch takes the layout from DeathMatchLayout.
    Scenery FinishScenery(const AtmosphereSettings& atmosphere) const;
    const DeathMatchMapLayout& DeathMatchLayout() const { return arena; }
    const WaveMapLayout& Layout() const { return layout; }
    /// The near ground that `keep` takes and what has been built, without sky, distance or water: one part of a
    /// place whose parts are loaded side by side.
    Scenery FinishPart(const Terrain::Keep& keep) const;
    const Terrain& Land() const { return terrain; }

private:
    struct Claim {
        Vector2 place;
        float radius;
    };

    bool IsFree(const Vector2& place, float room) const;
    /// Keeps what is strewn that far from the platform's edge.
    void BuildPlatform(const Vector3& floor, float yaw, Support support, float radius, float clearing);
    /// Whether the road at that point runs well above the ground.
    bool IsAloft(const Vector3& roadPoint) const;

    Terrain terrain;
    BuildingStyle style;
    Site world;
    WaveMapLayout layout;
    DeathMatchMapLayout arena;
    std::vector<Claim> claims;
    RandomSource random;
};

} // namespace Halvesk
