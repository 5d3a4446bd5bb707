#pragma once

#include "platform/scene/Component.h"
#include "player/gestures/Gesture.h"
#include "player/hands/HandSide.h"

namespace Halvesk {

class InputAction;

/// Chooses a gesture with one hand's stick while its gesture button is held. Alone, there is nobody to wave to.
class GesturesInputController : public Component {
public:
    enum class TouchpadButton { Up, Down, Left, Right };

    Event<HandSide, Gesture::GestureType> OnSetGestureInputted;

    // Set by the template.
    HandSide handSide = HandSide::Right;
    Ref<InputAction> enableGesturesInput;
    Ref<InputAction> chooseGestureInput;

    /// Raised shortly after the button is released. Written by the hand set.
    Gesture::GestureType gestureToReturnTo = Gesture::GestureType::None;

    void InitializeWithPlayer() { SetEnabled(true); }
    void InitializeWithoutPlayer() { SetEnabled(false); }

    Gesture::GestureType GetGestureSelectedWithTouchpad() const;
    Vector2 GetAxisFromTouchpad() const;
    static TouchpadButton GetTouchpadButton(Vector2 touchPosition);
    static Gesture::GestureType GetGestureTypeByTouchpadButton(TouchpadButton button);

private:
    void Enabled() override;
    void Update() override;

    void ButtonReleased();
    Routine ReturnToRest();

    bool isDown = false;
    Gesture::GestureType currentGesture = Gesture::GestureType::None;
};

} // namespace Halvesk
