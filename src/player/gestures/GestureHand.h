#pragma once

#include "platform/network/NetworkedComponent.h"
#include "player/gestures/Gesture.h"
#include "player/hands/HandSide.h"

#include <vector>

namespace Halvesk {

/// A hand that shows one gesture at a time, the same on every client.
class GestureHand : public NetworkedComponent {
public:
    // Set by the template, with one entry for every type of gesture.
    HandSide side = HandSide::Right;
    std::vector<Ref<Gesture>> gestures;

    void SetIsActive(bool active) { Object().SetActive(active); }
    HandSide Side() const { return side; }
    Gesture::GestureType GestureType() const { return gestureType; }
    /// A remote copy ignores this and follows its owner.
    void SetGestureType(Gesture::GestureType type);

private:
    void Awake() override;
    void Exchange(Stream& stream) override;

    void AdjustHandsToGestureType(Gesture::GestureType type);

    Gesture::GestureType gestureType = Gesture::GestureType::None;
    /// In the main menu, where hands have no owner, every write applies.
    bool isSynchronizingGestureType = false;
};

} // namespace Halvesk
