#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Template.h"

namespace Halvesk {

/// Floats a hint over a platform that tells new players how to get there.
class ShootToTeleportIndicatorController : public Component {
public:
    /// Carries a FloatTextCanvas.
    Template shootToTeleportText;
    bool forceDisable = false;
    /// Along the world's axes.
    Vector3 positionOffset{0, 5, 0};

private:
    void Start() override;
};

} // namespace Halvesk
