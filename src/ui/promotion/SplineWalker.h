#pragma once

#include "enemies/curves/Spline.h"
#include "platform/scene/Component.h"

#include <optional>

namespace Halvesk {

/// Carries its object along a spline in world space while it is enabled, and stops at the end.
class SplineWalker : public Component {
public:
    std::optional<Spline> spline;
    /// In units a second.
    float speed = 1;

private:
    void Update() override;

    float distance = 0;
};

} // namespace Halvesk
