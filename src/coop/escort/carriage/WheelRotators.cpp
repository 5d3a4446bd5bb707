/*
 * Spins wheels to match the ground they cover, by comparing each position with the one remembered
 * from an earlier frame. One component rolls a single wheel by distance over circumference until
 * the cart dies; the other turns a left and right wheel separately while the carriage can move.
 * Both must store the new position after using the old one, or the same distance would be counted
 * again.
 */
#include "coop/escort/carriage/WheelRotators.h"

#include "coop/escort/CartController.h"
#include "enemies/movement/EnemyMovementController.h"

#include <numbers>

namespace Halvesk {

void WheelRotator::Awake() {
    // The distance from touch point to wheel centre serves as the radius: 0.5 gives a
    // circumference of about 3.14, so travelling 1.57 later turns the wheel by 180 degrees.
    wheelCircumference =
        2 * std::numbers::pi_v<float> * Distance(wheelGroundTouchPoint->Position(), wheelTransform->Position());
    canRotate = true;
    UpdateLastGroundTouchPointPosition();
}

void WheelRotator::Enabled() {
    WhileEnabled(CartController::OnCartDied, &WheelRotator::DisableWheelRotation);
}

void WheelRotator::UpdateLastGroundTouchPointPosition() {
    lastGroundTouchPointPosition = wheelGroundTouchPoint->Position();
}

void WheelRotator::LateUpdate() {
    // Also avoids dividing by zero when the touch point coincides with the wheel's centre.
    if (!canRotate || wheelCircumference <= 0) {
        return;
    }
    wheelGroundTouchPointTranslation = Distance(wheelGroundTouchPoint->Position(), lastGroundTouchPointPosition);
    const float degrees = wheelGroundTouchPointTranslation / wheelCircumference * 360;
    wheelHelper->SetLocalRotation(wheelHelper->LocalRotation() * AngleAxis(degrees, localWheelRotationAxis));
    wheelTransform->SetRotation(wheelHelper->Rotation());
    UpdateLastGroundTouchPointPosition();
}

void CarriageDifferentialController::Enabled() {
    // Starts from the present place, so that travel while disabled does not count as a turn.
    RememberPositions();
}

void CarriageDifferentialController::RememberPositions() {
    lastLeftWheelPos = leftWheel->Position();
    lastRightWheelPos = rightWheel->Position();
}

void CarriageDifferentialController::Update() {
    const float deltaTime = Time::Delta();
    // The pace is a distance over the frame's length, which a paused frame does not have.
    if (deltaTime <= 0 || !carriageMovementcontroller->CanMove()) {
        return;
    }
    for (const auto& [wheel, last] : {std::pair{leftWheel, lastLeftWheelPos}, {rightWheel, lastRightWheelPos}}) {
        // In a frame of 0.02, an outer wheel that covers 0.06 has a pace of 3 and an inner one
        // that covers 0.04 a pace of 2.
        const float pace = Distance(wheel->Position(), last) / deltaTime;
        wheel->SetLocalRotation(wheel->LocalRotation() * Euler(0, 0, -pace * rotationSpeedFactor));
    }
    RememberPositions();
}

} // namespace Halvesk
