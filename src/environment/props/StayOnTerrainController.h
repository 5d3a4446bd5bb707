#pragma once

#include "platform/physics/LayerMask.h"
#include "platform/physics/Physics.h"
#include "platform/scene/Component.h"

#include <optional>

namespace Halvesk {

/// Keeps its object at a height above the ground below it, easing there at a bounded speed, while the game runs at
/// its normal pace.
class StayOnTerrainController : public Component {
public:
    static constexpr float RayLength = 10;
    static constexpr float RequiredTimeScale = 1;

    // Set by the scene.
    Vector3 raycastOriginOffset = Axis::Up * 2.5f;
    Vector3 raycastDirection = Axis::Down;
    float heightAboveTerrain = 0;
    /// Units a second.
    float speedOfAdjustingHeight = 1;

    LayerMask terrainLayerMask;
    std::optional<RayHit> raycastHit;
    float targetHeight = 0;
    bool hasBeenHeightInitialized = false;

private:
    void Awake() override;
    void FixedUpdate() override;
    void Update() override;
};

} // namespace Halvesk
