#pragma once

#include "enemies/curves/Spline.h"
#include "platform/scene/Component.h"

namespace Halvesk {

class BezierRoutePartInfo;

/// Keeps a spline in a scene, usually for the route point beside it.
class SplineCreator : public Component {
public:
    static constexpr float DefaultResolution = 1;
    static constexpr float DefaultSpacing = 0.1f;

    Halvesk::Spline Spline{{}, DefaultResolution, DefaultSpacing};

    /// Starts anew with a short spline around this object.
    void CreateSpline() { Spline = {Object().Position(), DefaultResolution, DefaultSpacing}; }
};

/// For scene builders: shapes a new spline after a chain of curved route legs, one segment for each.
class SplineFromBezierRouteGenerator : public Component {
public:
    Ref<SplineCreator> splineCreator;
    Ref<BezierRoutePartInfo> bezierRoutePartInfo; ///< The first leg.

    void Generate();
};

} // namespace Halvesk
