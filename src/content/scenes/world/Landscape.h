#pragma once

#include "content/models/Palette.h"
#include "content/scenes/world/Course.h"
#include "environment/water/WaterInfo.h"

#include <functional>
#include <optional>

namespace Halvesk {

/// A round rise or, with a negative height, a hollow.
struct Hill {
    Vector2 center{};
    float radius = 20;
    float height = 10;
    /// The share of the radius that is level on top. A large one makes cliffs.
    float plateau = 0;
};

/// Peaks all round the horizon.
struct Mountains {
    /// The distance from the landscape's centre at which they begin to rise.
    float start = 220;
    float height = 170;
    float snowLine = Infinity;
};

struct GroundColors {
    /// The meadow changes between these two in broad patches.
    Color grass = Palette::Grass;
    Color otherGrass = Palette::Leaf;
    Color road = Palette::Sand;
    Color rock = Palette::Stone;
    /// When set, cliffs show it in wavering bands between those of the rock, as a worked face shows its seams.
    std::optional<Color> strata;
    Color shore = Palette::Sand;
    Color water = Palette::Water;
};

/// The lie of the land, from which Terrain makes the ground. Places on the map are (x, z).
struct Landscape {
    static constexpr float RoadHalfWidth = 3.7f;

    /// The middle of the action, where the ground is finest.
    Vector2 center{};
    /// The broad shape that everything else is added to.
    std::function<float(float x, float z)> baseHeight = [](float, float) { return 0.0f; };
    /// The height of the small bumps in the ground.
    float roughness = 0.6f;
    std::vector<Hill> hills;
    Mountains mountains;
    /// The ground is levelled to their height. They fork and merge where they share a waypoint.
    std::vector<Course> roads;
    /// Like roads, but no enemy takes them.
    std::vector<Course> lanes;
    /// Dug down to their height, also through roads, which need a bridge there.
    std::vector<Course> rivers;
    float riverHalfWidth = 4;
    /// Whatever lies lower is under water.
    float waterLevel = -Infinity;
    /// How big a splash falling into it makes: a river or a pond is small, a lake or the sea big.
    WaterSize waterSize = WaterSize::Big;
    GroundColors colors;
    int seed = 0;

    struct Sample {
        float height = 0;
        /// To the middle of the nearest road or lane; it stops growing well away from them.
        float roadDistance = 0;
    };

    Sample At(float x, float z) const;
};

} // namespace Halvesk
