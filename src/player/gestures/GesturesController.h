#pragma once

#include "player/gestures/GestureHand.h"

#include <vector>

namespace Halvesk {

/// The gesture overlay of a hand set. It ends when neither hand shows a gesture.
class GesturesController : public Component {
public:
    Event<> OnGesturesDeactivation;

    /// One for each side.
    std::vector<Ref<GestureHand>> gestureHands;

    bool IsActive() const { return active; }
    void SetIsActive(bool value);
    void Initialize();
    void SetGesture(HandSide side, Gesture::GestureType gesture);
    void SetNoGestures();
    void SetOpenGestures();

private:
    GestureHand& HandOn(HandSide side) const;
    void RestartHands();

    bool active = false;
};

} // namespace Halvesk
