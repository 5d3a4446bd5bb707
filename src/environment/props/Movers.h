#pragma once

#include "platform/scene/Component.h"

#include <functional>

namespace Halvesk {

/// Turns its object steadily about the world's axes.
class RotateGameObject : public Component {
public:
    /// Degrees per second about each world axis.
    Vector3 rotationVector{0, 5, 0};

private:
    void Update() override;
};

/// Turns its object about the world's up axis at a steady speed.
class rotateObject : public Component {
public:
    /// Degrees per second.
    int speed = 90;

private:
    void Update() override;
};

/// Turns its object about the world's up axis, each frame by the curve's value at that share of its duration times
/// the speed, and holds it upright.
class Rotator : public Component {
public:
    /// Of the share of `duration` that has passed.
    std::function<float(float)> curve;
    float speed = 1;
    float duration = 1;
    float time = 0;

private:
    void Update() override;
};

/// Moves its object to and fro along a line, a while each way.
class UpDownMovementController : public Component {
public:
    float oneDirectionMovementDuration = 1;
    float movementSpeed = 0.5f;
    Vector3 movementVector{0, 1, 0};
    float timer = 0;
    bool isMovingUp = true;

private:
    void Update() override;
};

} // namespace Halvesk
