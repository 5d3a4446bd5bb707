#pragma once

#include "platform/scene/Component.h"

namespace Halvesk {

class Bezier;
class RoutePoint;

/// A curved leg from a route point to one of its successors.
class BezierRoutePartInfo : public Component {
public:
    // Set by the scene.
    Ref<RoutePoint> startRoutePoint;
    Ref<RoutePoint> endRoutePoint;
    Ref<Bezier> curve;

    /// Makes the curve run between the two route points.
    void AttachBezierCurveToRoutePoints();
    /// The reverse: takes the curve on this object, and the route points at its ends.
    void AttachReferences();
};

/// For scene builders: gives each child, a route point with a curve, a curved leg to its first successor.
class ConvertToNewBezier : public Component {
public:
    void Convert();
};

} // namespace Halvesk
