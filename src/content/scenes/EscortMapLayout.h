#pragma once

#include "content/scenes/WaveMapLayout.h"
#include "content/scenes/world/Scenery.h"
#include "foundation/maps/MapNames.h"

#include <array>

#include <memory>
#include <vector>

namespace Halvesk {

/// One stretch of an escort's road, from where the last one ended to its gate.
struct EscortStageLayout {
    /// Four of them, overlooking the stretch and the end of the one before.
    std::vector<PlatformLayout> platforms;
    /// On the road, facing the way the cart goes on.
    Pose gate;
    float gateWidth = 14;
    /// The ways by which this stage's wave comes: each begins off the road and leads on to it.
    std::vector<RoadLayout> enemyRoads;
};

/// A plain likeness of a stretch's land, which shows from afar while the stretch's own scene is away, so that the
/// road never runs on through empty sky.
struct EscortStandIn {
    /// The stretch's scenes, in the low, medium and high tier.
    std::array<MapNames, 3> scenes;
    std::vector<SharedMesh> ground;
};

/// Where the things are that the rules of an escort care about. The scenery of its stages is drawn around it.
struct EscortMapLayout {
    /// The cart's road, on the ground, from where it sets out to past the last gate.
    std::vector<Vector3> road;
    /// For a troop that walks in three columns, the left, middle and right ways beside the road, in that order.
    std::vector<std::vector<Vector3>> columns;
    std::vector<EscortStageLayout> stages;
    /// The spare points that the attack slots around the cart turn into their routes.
    int spareRoutePoints = 24;
    /// Boards are placed by their middle, and face away from their reader. They stand at the first stage.
    Pose progressBoard;
    Pose countersBoard;
    std::vector<Pose> scoreboards;

    /// The ground along the whole road, which stays while the land around it comes and goes.
    std::shared_ptr<const Scenery> groundStrip;
    /// One for each stretch of the land.
    std::vector<EscortStandIn> standIns;
    /// What carries the scoreboards, which show only online: with them, or not at all.
    std::shared_ptr<const Scenery> scoreboardStands;
};

} // namespace Halvesk
