#pragma once

#include "enemies/curves/BezierRoutePart.h"

#include <optional>
#include <vector>

namespace Halvesk {

/// For building a map: turns a stage platform about the vertical to face the nearest point of the road.
class PlatformRotaterToCart : public Component {
public:
    /// The road's sample found last.
    std::optional<BezierPoint> closestPoint;

    /// Samples every road part of the loaded scenes, inactive ones too.
    void SetRotationOfTeleport();
    void SetRotationOfTeleport(const std::vector<BezierPoint>& allBezierPoints);
};

} // namespace Halvesk
