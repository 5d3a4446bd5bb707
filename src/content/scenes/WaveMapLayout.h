#pragma once

#include "enemies/boats/BoatType.h"
#include "platform/math/Pose.h"

#include <optional>
#include <string>
#include <vector>

namespace Halvesk {

/// A stretch of road, as points on the ground in walking order. Roads fork and merge wherever they share a point
/// exactly. Enemies appear where a road begins and none leads, and every way ends behind the gate.
struct RoadLayout {
    std::vector<Vector3> points;
    /// Once a champion has passed the fork at which this road begins, all who reach that fork take it. No fork may
    /// follow.
    bool isFlank = false;
};

/// A place to stand and shoot from.
struct PlatformLayout {
    /// The middle of the floor, facing the way the player should look on arrival.
    Pose floor;
    float radius = 2.5f;
};

/// A blast of a dragon's fire: after its delay it burns the platforms of those numbers.
struct DragonBlastLayout {
    float delay = 0;
    std::vector<std::size_t> platforms;
};

/// A place in a dragon's flight where it breathes fire along platforms, blast after blast.
struct DragonFireZoneLayout {
    Vector3 center;
    float radius = 10;
    std::vector<DragonBlastLayout> blasts;
};

/// Where dragons fly, burn and die. Their ways pass the gate high above its threshold.
struct DragonLayout {
    /// In over the hills, past the fire zones and the gate, and away over the castle.
    std::vector<RoadLayout> routes;
    /// From the death point, where a dying dragon turns, out of the map.
    RoadLayout deathRoute;
    /// On the way past the gate, where it burns the gate.
    Vector3 castleZone;
    float castleZoneRadius = 8;
    std::vector<DragonFireZoneLayout> fireZones;
    std::vector<Vector3> roarZones;
};

/// A quay where boats of one kind dock, on a point of a water route.
struct HarbourLayout {
    Halvesk::BoatType boatType = Halvesk::BoatType::BoatWooden;
    /// The point of the water route where the boat lies alongside.
    std::size_t routePoint = 0;
    /// On the quay, from the boat's bow to its stern: the crew steps ashore at the first, and all walk on to the road.
    std::vector<Vector3> landingPoints;
    /// In the harbour's waters, which a leaving boat holds until it has passed them.
    std::vector<Vector3> collisionPoints;
};

/// A way for boats from the open sea to a quay and out again, each leg bent towards its own point.
struct WaterRouteLayout {
    std::vector<Vector3> points;
    /// The bend of each leg, one fewer than the points.
    std::vector<Vector3> bends;
    std::vector<HarbourLayout> harbours;
};

/// Catapults that throw at one point of a road, worked from a platform beside them by their levers, and all at once
/// by a war horn on a rack there.
struct CatapultBatteryLayout {
    /// The number of the platform.
    std::size_t platform = 0;
    /// On the platform's floor, in its space: where each catapult stands, on a bastion of its own.
    std::vector<Vector3> catapults;
    /// On the road, where orcs crowd.
    Vector3 target;
};

/// A tower that rolls from its start to the walls, where its door comes down.
struct SiegeTowerLayout {
    Pose start;
    Pose destination;
    /// Of the drawbridge's hinge above the tower's foot, so that it comes down on the battlements.
    float doorHeight = 13;
};

/// The engines that players work from the platforms.
struct ArtilleryLayout {
    /// The platform at whose front a ballista stands, covering what its floor faces.
    std::optional<std::size_t> ballistaPlatform;
    /// The platform of a cannon and the torch rack beside it, at these bearings from its facing, in degrees.
    std::optional<std::size_t> cannonPlatform;
    float cannonBearing = 0;
    float torchBearing = -60;
    /// Where on the road the cannon's shot lands.
    Vector3 cannonTarget{};
    std::optional<SiegeTowerLayout> siegeTower;
};

/// Where the things are that the rules of a wave match care about. A map draws its scenery around the same layout.
struct WaveMapLayout {
    std::vector<RoadLayout> roads;
    /// The ways of the flyers, through the air and down through the gate. They never meet the roads.
    std::vector<RoadLayout> airRoutes;
    /// None on a map without dragons.
    std::optional<DragonLayout> dragons;
    std::vector<WaterRouteLayout> waterRoutes;
    /// Players start on the first, which holds them all.
    std::vector<PlatformLayout> platforms;

    /// The middle of the gateway on the ground, facing out at the enemy.
    Pose gate;
    float gateWidth = 10;
    /// Boards are placed by their middle, and face away from their reader.
    Pose gateDisplay;
    std::vector<Pose> scoreboards;
    /// The roofs that catch fire when the gate falls.
    std::vector<Vector3> fires;
    std::vector<CatapultBatteryLayout> catapultBatteries;
    ArtilleryLayout artillery;
    /// On a roof in sight of the first platform, facing the way it flies off.
    std::optional<Pose> eaglePerch;
};

} // namespace Halvesk
