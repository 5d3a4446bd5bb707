/*
 * Shows the icon while its item allows it, and then sizes, lifts and turns it towards the eye in
 * each frame. While it is hidden the pulse timer stands still.
 */
#include "ui/indicators/InteractableItemIcon.h"

#include "platform/widgets/Image.h"
#include "ui/floating/FloatTextCanvas.h"

namespace Halvesk {

void InteractableItemIcon::Awake() {
    image = Get<Image>();
    defaultScale = Object().LocalScale();
}

void InteractableItemIcon::Update() {
    image->SetEnabled(connectedObject->ShouldDisplayIcon());
    const Ref<SceneObject> eye = FloatTextCanvas::MainCamera();
    if (!image->IsEnabled() || !eye) {
        return;
    }
    AdvanceTimer();

    SceneObject& icon = Object();
    // At a distance of 10 the default modifier gives 10 * 0.03 + 1 = 1.3 times the size.
    const Vector3 size = defaultScale * (Distance(eye->Position(), icon.Position()) * distanceModifier + 1);
    icon.SetLocalScale(Lerp(size, size * animSizeMultiplier, timer / animTime));
    // Uses the scale just set: half of it is added to the height, so the icon grows upwards.
    icon.SetLocalPosition(Flat(icon.LocalPosition()) + Axis::Up * (icon.LocalScale().y / 2 + positionOffset));
    // Upright, its face (the canvas's -Z side) to the eye.
    icon.SetRotation(LookRotation(Flat(icon.Position() - eye->Position())));
}

// Swings the timer between 0 and animTime, turning round in the frame after it has passed either
// end.
void InteractableItemIcon::AdvanceTimer() {
    if (timer > animTime) {
        timer = animTime;
        IsRising = false;
    } else if (timer < 0) {
        timer = Time::Delta();
        IsRising = true;
    } else {
        timer += IsRising ? Time::Delta() : -Time::Delta();
    }
}

} // namespace Halvesk
