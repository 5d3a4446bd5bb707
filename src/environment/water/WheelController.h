#pragma once

#include "platform/scene/Component.h"

namespace Halvesk {

/// A water mill's wheel. It turns about its forward axis at a steady speed, and arrows that strike its paddles push
/// it on: above the axle one way, below it the other, an excess that fades frame by frame.
class WheelController : public Component {
public:
    // Set by the scene.
    bool hasReversedRotation = false;
    /// Where a hit counts as above the axle, from the wheel's height.
    float yOffset = 0;
    /// Degrees per second.
    float rotationSpeed = 15;
    float steadyStateRotationSpeed = 10;
    float rotationGainCoefficient = 50;
    /// The share of the excess over the steady speed that each frame keeps.
    float attenuationConstant = 0.99f;

    float rotationSpeedDifference = 0;

    void CollisionEntered(const Collision& collision) override;

private:
    void Update() override;
};

} // namespace Halvesk
