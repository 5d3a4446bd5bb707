#pragma once

#include "enemies/boats/BoatType.h"
#include "platform/scene/Component.h"

#include <vector>

namespace Halvesk {

class BoatsCollisionPoint;
class RoutePoint;

/// A quay on a water route: it sits on the route point where boats of its kind dock. Its landing points ride on a
/// docked boat's anchors, the first of them choosing where the crew steps ashore, and lead the crew inland.
class Harbor : public Component {
public:
    // Set by the scene.
    Halvesk::BoatType boatType = Halvesk::BoatType::BoatWooden;
    Ref<RoutePoint> firstRetreatRoutePoint;
    /// As many as the anchors of any boat that docks here, and at least two: the captain walks to the second to last.
    /// The first carries the crew's `ISpawnAreaChooser`.
    std::vector<Ref<RoutePoint>> boatRoutePoints;
    /// Held by a leaving boat until it has passed them.
    std::vector<Ref<BoatsCollisionPoint>> boatsCollisionPoints;

    Halvesk::BoatType BoatType() const { return boatType; }
    const Ref<RoutePoint>& FirstRetreatRoutePoint() const { return firstRetreatRoutePoint; }
    const std::vector<Ref<RoutePoint>>& BoatRoutePoints() const { return boatRoutePoints; }
    const std::vector<Ref<BoatsCollisionPoint>>& BoatsCollisionPoints() const { return boatsCollisionPoints; }

    /// True with no collision points, or when every one is free.
    bool AllCollisionPointsAreFree() const;

    /// The parent of each landing point where the scene put it, taken before any boat carries one away.
    const std::vector<Ref<SceneObject>>& AuthoredParents();

private:
    std::vector<Ref<SceneObject>> authoredParents;
    bool areParentsKnown = false;
};

} // namespace Halvesk
