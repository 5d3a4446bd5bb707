/*
 * Runs the gesture overlay of two hands. Switching it on or off resets both hands to None, and the
 * overlay switches itself off once a None would leave both hands without a gesture.
 */
#include "player/gestures/GesturesController.h"

namespace Halvesk {

void GesturesController::Initialize() {
    // The flag starts as false, so SetIsActive(false) would return early; the hands are hidden
    // directly instead.
    if (!active) {
        RestartHands();
    }
}

void GesturesController::SetIsActive(bool value) {
    if (std::exchange(active, value) == value) {
        return;
    }
    // The flag and the hands are settled before the event goes out, so its handlers already find
    // the overlay inactive.
    RestartHands();
    if (!active) {
        OnGesturesDeactivation();
    }
}

void GesturesController::RestartHands() {
    for (const Ref<GestureHand>& hand : gestureHands) {
        hand->SetIsActive(active);
        hand->SetGestureType(Gesture::GestureType::None);
    }
}

void GesturesController::SetGesture(HandSide side, Gesture::GestureType gesture) {
    // With Left on Point and Right on Open, None for Left clears only that hand; None for Right
    // then finds Left at None and ends the overlay.
    if (gesture != Gesture::GestureType::None || HandOn(Opposite(side)).GestureType() != Gesture::GestureType::None) {
        HandOn(side).SetGestureType(gesture);
    } else {
        SetIsActive(false);
    }
}

void GesturesController::SetNoGestures() {
    SetGesture(HandSide::Left, Gesture::GestureType::None);
    SetGesture(HandSide::Right, Gesture::GestureType::None);
}

void GesturesController::SetOpenGestures() {
    SetGesture(HandSide::Left, Gesture::GestureType::Open);
    SetGesture(HandSide::Right, Gesture::GestureType::Open);
}

GestureHand& GesturesController::HandOn(HandSide side) const {
    return gestureHands.front()->Side() == side ? *gestureHands.front() : *gestureHands.back();
}

} // namespace Halvesk
