/*
 * Turns one hand's stick into gesture events. While the button is down and the game is online,
 * Update polls the stick and raises an event when the choice changes. Releasing the button stops
 * the polling, and a routine then sends the hand to its resting gesture.
 */
#include "player/gestures/GesturesInputController.h"

#include "platform/input/InputAction.h"
#include "platform/network/Network.h"

namespace Halvesk {

void GesturesInputController::Enabled() {
    WhileEnabled(enableGesturesInput->OnPressed, [this] { isDown = true; });
    WhileEnabled(enableGesturesInput->OnReleased, &GesturesInputController::ButtonReleased);
}

void GesturesInputController::Update() {
    if (!isDown || Network::IsOffline()) {
        return;
    }
    const Gesture::GestureType selected = GetGestureSelectedWithTouchpad();
    // Without a handler the choice is not recorded as current, so it is still raised once somebody
    // listens.
    if (selected != currentGesture && OnSetGestureInputted.HasHandlers()) {
        currentGesture = selected;
        OnSetGestureInputted(handSide, selected);
    }
}

void GesturesInputController::ButtonReleased() {
    isDown = false;
    StartRoutine(ReturnToRest());
}

Routine GesturesInputController::ReturnToRest() {
    constexpr float linger = 0.1f;
    co_await Seconds(linger);
    // The resting gesture is read after the wait, so a value written during that 0.1 second
    // counts.
    OnSetGestureInputted(handSide, gestureToReturnTo);
    // Recording it lets the next press raise its gesture again: after a return to None, choosing
    // Point a second time is a change.
    currentGesture = gestureToReturnTo;
}

Gesture::GestureType GesturesInputController::GetGestureSelectedWithTouchpad() const {
    return GetGestureTypeByTouchpadButton(GetTouchpadButton(GetAxisFromTouchpad()));
}

Vector2 GesturesInputController::GetAxisFromTouchpad() const {
    return chooseGestureInput->Axes();
}

GesturesInputController::TouchpadButton GesturesInputController::GetTouchpadButton(Vector2 touchPosition) {
    // The pad is split along its diagonals. (0.2, 0.9) is Up because 0.9 > 0.2, while (0.5, 0.5)
    // fails both vertical tests and is Right. A centred stick, (0, 0), ends as Left.
    if (touchPosition.y > std::abs(touchPosition.x)) {
        return TouchpadButton::Up;
    }
    if (touchPosition.y < -std::abs(touchPosition.x)) {
        return TouchpadButton::Down;
    }
    return touchPosition.x > 0 ? TouchpadButton::Right : TouchpadButton::Left;
}

Gesture::GestureType GesturesInputController::GetGestureTypeByTouchpadButton(TouchpadButton button) {
    switch (button) {
    case TouchpadButton::Up: return Gesture::GestureType::Point;
    case TouchpadButton::Left: return Gesture::GestureType::Ok;
    case TouchpadButton::Right: return Gesture::GestureType::Scissors;
    // Down is the one button that gets here.
    default: return Gesture::GestureType::Open;
    }
}

} // namespace Halvesk
