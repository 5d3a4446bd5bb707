#pragma once

#include "platform/scene/Component.h"

namespace Halvesk {

class EnemyMovementController;

/// Turns a wheel by the distance its touch point travels. It stops for good when the cart dies.
class WheelRotator : public Component {
public:
    // Set by the template.
    Ref<SceneObject> wheelTransform;
    Ref<SceneObject> wheelHelper; ///< Gathers the spin.
    Ref<SceneObject> wheelGroundTouchPoint;
    Vector3 localWheelRotationAxis{1, 0, 0};

    float WheelCircumference() const { return wheelCircumference; }
    bool CanRotate() const { return canRotate; }

    void DisableWheelRotation() { canRotate = false; }
    void UpdateLastGroundTouchPointPosition();

private:
    void Awake() override;
    void Enabled() override;
    void LateUpdate() override;

    float wheelCircumference = 0;
    float wheelGroundTouchPointTranslation = 0;
    Vector3 lastGroundTouchPointPosition{};
    bool canRotate = true;
};

/// Turns a pair of wheels at the pace each one travels, so that the outer wheel of a curve turns faster.
class CarriageDifferentialController : public Component {
public:
    // Set by the template.
    Ref<SceneObject> leftWheel;
    Ref<SceneObject> rightWheel;
    float rotationSpeedFactor = 1;
    Ref<EnemyMovementController> carriageMovementcontroller;

private:
    void Enabled() override;
    void Update() override;

    void RememberPositions();

    Vector3 lastLeftWheelPos{};
    Vector3 lastRightWheelPos{};
};

} // namespace Halvesk
