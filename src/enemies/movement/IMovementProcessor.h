#pragma once

#include "platform/scene/SceneObject.h"

namespace Halvesk {

class BezierRoutePartInfo;
class RoutePoint;
class Spline;

/// One frame's worth of movement along a route. The pointers are null where the route has no such thing.
struct MovementStep {
    Vector3 target;
    float distanceToMove;
    float maxDistance; ///< From the mover to the target.
    const RoutePoint* currentStartingRoutePoint;
    const BezierRoutePartInfo* bezierRoutePartInfo;
    const Spline* spline;
    float& currentDistanceOnSpline; ///< Advanced by the processors that follow a spline.
};

/// One frame's worth of turning.
struct TurningStep {
    Vector3 target;
    float rotationSpeed; ///< Already multiplied by the frame's time.
    const Spline* spline;
    float currentDistanceOnSpline;
};

/// The way in which something gets from one route point to the next: walking, flying, following a curve.
class IMovementProcessor {
public:
    virtual ~IMovementProcessor() = default;

    virtual Quaternion CalculateRotation(SceneObject& mover, const TurningStep& step) = 0;
    virtual Vector3 CalculatePosition(SceneObject& mover, const MovementStep& step) = 0;
};

} // namespace Halvesk
