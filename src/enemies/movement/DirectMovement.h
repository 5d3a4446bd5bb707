#pragma once

#include "enemies/movement/IMovementProcessor.h"
#include "platform/scene/Component.h"

namespace Halvesk {

/// Walks straight at the target and stays upright.
class GroundMovement : public Component, public IMovementProcessor {
public:
    Quaternion CalculateRotation(SceneObject& mover, const TurningStep& step) override;
    Vector3 CalculatePosition(SceneObject& mover, const MovementStep& step) override;
};

/// Runs straight at the target, pitching with the slope: a beast on four legs, whose body lies along the ground.
class FastGroundMovement : public GroundMovement {
public:
    Quaternion CalculateRotation(SceneObject& mover, const TurningStep& step) override;
};

/// Flies where its nose points, and banks into its turns.
class AirMovement : public Component, public IMovementProcessor {
public:
    static constexpr float MinZRotation = -90;
    static constexpr float MaxZRotation = 90;

    Quaternion CalculateRotation(SceneObject& mover, const TurningStep& step) override;
    Vector3 CalculatePosition(SceneObject& mover, const MovementStep& step) override;
};

} // namespace Halvesk
