#pragma once

#include "foundation/pools/IResetable.h"
#include "platform/physics/LayerMask.h"
#include "platform/scene/Component.h"

namespace Halvesk {

/// Tilts a dead walker until it lies along the slope beneath it. Disabled until then.
class DeathAnimAdjuster : public Component, public IResetable {
public:
    static constexpr float groundReach = 5;

    // Set by the template.
    Ref<SceneObject> transformToRotate;
    LayerMask layerMask;
    float adjustSpeed = 15; ///< Degrees a second.

    void StartAdjusting();
    void StopAdjusting();
    void ResetElement() override { StopAdjusting(); }

private:
    void Update() override { AdjustBodyToGround(); }
    void AdjustBodyToGround();

    Quaternion targetRotation{};
};

} // namespace Halvesk
