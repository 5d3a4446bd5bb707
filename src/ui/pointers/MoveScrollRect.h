#pragma once

#include "platform/input/InputAction.h"
#include "platform/widgets/ScrollView.h"

namespace Halvesk {

/// A scroll view that follows the sticks, and eases after a laser that drags the collider on its object.
class MoveScrollRect : public ScrollView {
public:
    // Set by the template.
    Ref<InputAction> leftAxisInput;
    Ref<InputAction> rightAxisInput;

    /// Move the target by a drag of so many world units.
    void SetSpeedY(float delta) { ySpeed = Dragged(ySpeed, delta, ContentSize().y); }
    void SetSpeedX(float delta) { xSpeed = Dragged(xSpeed, delta, ContentSize().x); }
    /// Move the view at once, by a stick's value for this frame.
    void MoveVertical(float value);
    void MoveHorizontal(float value);

private:
    void Enabled() override;
    void Update() override;

    void FollowStick(const InputAction& stick);
    static float Dragged(float target, float delta, float contentLength);

    // The positions that the view eases towards, in 0..1.
    float xSpeed = 1;
    float ySpeed = 1;
};

} // namespace Halvesk
