#pragma once

#include "enemies/routes/RoutePoint.h"

#include <span>

namespace Halvesk {

/// Says which ways a mover may take from a route point.
class IRouteFinder {
public:
    virtual ~IRouteFinder() = default;

    /// The list is valid until the next call.
    virtual std::span<const Ref<RoutePoint>> GetNextRoutePoints(const RoutePoint& currentRoutePoint) = 0;
};

/// Allows every way.
class SimpleRouteFinder : public Component, public IRouteFinder {
public:
    std::span<const Ref<RoutePoint>> GetNextRoutePoints(const RoutePoint& currentRoutePoint) override {
        return currentRoutePoint.allNextRoutePoints;
    }
};

} // namespace Halvesk
