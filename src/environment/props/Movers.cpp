/*
 * Small per-frame movers that each change only their own object and share no state.
 */
#include "environment/props/Movers.h"

#include "platform/system/Time.h"

namespace Halvesk {

void RotateGameObject::Update() {
    // Multiplying the new turn on the left applies it about the world's axes; on the right it
    // would follow the object's own.
    Object().SetRotation(Euler(rotationVector * Time::Delta()) * Object().Rotation());
}

void rotateObject::Update() {
    Object().SetRotation(AngleAxis(static_cast<float>(speed) * Time::Delta(), Axis::Up) * Object().Rotation());
}

void Rotator::Update() {
    time += Time::Delta();
    const float turn = curve && duration > 0 ? curve(time / duration) * speed : 0;
    Object().SetRotation(Euler(0, Object().EulerAngles().y + turn, 0));
}

void UpDownMovementController::Update() {
    // Tested before time is added, so a leg ends on the first frame after its duration has been
    // exceeded.
    if (timer > oneDirectionMovementDuration) {
        timer = 0;
        isMovingUp = !isMovingUp;
    }
    timer += Time::Delta();
    Object().Move(movementVector * (movementSpeed * Time::Delta() * (isMovingUp ? 1.0f : -1.0f)));
}

} // namespace Halvesk
