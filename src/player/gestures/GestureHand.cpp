/*
 * Shows the model that matches the current gesture type and hides the rest. Local requests pass
 * the ownership check in SetGestureType, while values from the stream go straight to
 * AdjustHandsToGestureType.
 */
#include "player/gestures/GestureHand.h"

#include "foundation/maps/MapNames.h"
#include "platform/scene/Scenes.h"
#include "platform/system/EnumNames.h"

namespace Halvesk {

void GestureHand::Awake() {
    isSynchronizingGestureType = Scenes::Active().Name() == EnumName(MapNames::MainMenu);
}

void GestureHand::Exchange(Stream& stream) {
    stream.Value(gestureType, this, &GestureHand::AdjustHandsToGestureType);
}

void GestureHand::SetGestureType(Gesture::GestureType type) {
    if (isSynchronizingGestureType || IsMine()) {
        AdjustHandsToGestureType(type);
    }
}

void GestureHand::AdjustHandsToGestureType(Gesture::GestureType type) {
    gestureType = type;
    // Every entry is visited, so the previous model is hidden without being remembered. A type
    // that has no entry hides them all.
    for (const Ref<Gesture>& gesture : gestures) {
        if (gesture->Type() == type) {
            gesture->Activate();
        } else {
            gesture->Deactivate();
        }
    }
}

} // namespace Halvesk
