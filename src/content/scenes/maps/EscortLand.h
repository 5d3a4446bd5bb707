#pragma once

#include "content/scenes/EscortMapLayout.h"
#include "content/scenes/world/WorldBuilder.h"
#include "foundation/maps/MapNames.h"

#include <array>
#include <functional>

namespace Halvesk {

/// A long land along the road of an escort, which is made and loaded a stretch at a time. Its road runs along Z.
class EscortLand {
public:
    /// The ground within this of the middle of the road stays loaded all along it.
    static constexpr float StripHalfWidth = 12;
    /// The land reaches this far from its centre, before the distance takes over.
    static constexpr float Reach = 620;

    /// The cart's road is the landscape's first.
    EscortLand(Landscape landscape, const BuildingStyle& style);

    const Landscape& Land() const { return land; }
    const std::vector<Vector3>& Road() const { return road; }
    /// The road's point that far along it, and the way it runs there.
    Pose AlongRoad(float distance) const;
    float RoadLength() const { return roadLength; }

    /// A builder for the stretch between two distances along Z, whose ground is there only.
    WorldBuilder Stretch(float fromZ, float toZ) const;
    /// The ground of that stretch outside the strip, and what was built on it.
    static Scenery FinishStretch(const WorldBuilder& map, float fromZ, float toZ, const Course& road);
    /// A stand-in for each stretch between two of the edges along Z, whose scenes are those.
    void AddStandIns(EscortMapLayout& layout, std::span<const float> edges,
                     std::span<const std::array<MapNames, 3>> scenes) const;
    /// The distance and the mountains around, with the sky and the sun.
    Scenery Distance(const AtmosphereSettings& atmosphere) const;

    /// A place beside the road, that far along it and that far to its right, and the yaw of the road there.
    Vector2 Beside(float distance, float right) const;
    float YawAlong(float distance) const;

    /// The stages that end at those distances along the road, and one more to its end, with their platforms that far
    /// to the side of the road and that high above the ground; the boards; the strip.
    /// The waves' ways begin `wayReach` from the road.
    EscortMapLayout LayOut(std::span<const float> stageEnds, float platformOffset, float platformHeight,
                           float wayReach) const;
    /// Outcrops on the cliffs of the stretch between two distances along Z.
    static void StrewCrags(WorldBuilder& map, const Vector2& center, float radius, float fromZ, float toZ);
    /// Builds what carries the layout's platforms that stand between the two distances along Z.
    static void BuildLookouts(WorldBuilder& map, const EscortMapLayout& layout, float fromZ, float toZ,
                              Support (*support)(float z));
    /// Builds the posts that carry the layout's progress and counters boards between the two distances along Z.
    static void BuildBoardStands(WorldBuilder& map, const EscortMapLayout& layout, float fromZ, float toZ,
                                 const BuildingStyle& style);

private:
    /// Four platforms about a stage's stretch, from `from` to `to` along the road, that overlook it and the end of
    /// the stretch before: two on each side.
    std::vector<Vector3> PlatformFloors(const WorldBuilder& whole, float from, float to, float offset,
                                        float height) const;
    /// A way that comes down to the road from the side, that far along it, and then runs back along it for `back`.
    RoadLayout EnemyRoad(const WorldBuilder& whole, float distance, float side, float reach, float back) const;
    /// The road's point nearest to a place.
    Vector3 NearestOnRoad(const Vector3& place) const;
    void AddStrip(const WorldBuilder& whole, EscortMapLayout& layout) const;
    /// The ground between two distances along Z, in larger triangles and without the strip.
    std::vector<SharedMesh> StandIn(float fromZ, float toZ) const;
    void AddScoreboardStands(const WorldBuilder& whole, EscortMapLayout& layout) const;

    Landscape land;
    BuildingStyle style;
    std::vector<Vector3> road;
    std::vector<float> distances;
    float roadLength = 0;
};

/// One scene of an escort's scenery, in the low, medium and high tier, made when it is loaded.
struct EscortPart {
    std::array<MapNames, 3> scenes;
    std::function<Scenery()> build;
};

/// A finished escort map: its layout, which is worked out when first asked for, and the parts of its scenery, each in
/// a scene that is made when it loads.
struct EscortWorld {
    const EscortMapLayout& (*layout)();
    std::vector<EscortPart> parts;
};

/// The road of the carriage, from a village over the mountains to a stronghold.
const EscortWorld& EscortThePayloadWorld();
/// The dwarf troop's road, through the workings of a mountain mine.
const EscortWorld& DwarfMineEscortWorld();

} // namespace Halvesk
