/*
 * Holds a number within its range: SetValue clamps it, updates fill and handle through Show, and
 * then reports a real change.
 */
#include "platform/widgets/Slider.h"

#include "platform/widgets/Image.h"

namespace Halvesk {

void Slider::SetValue(float newValue) {
    const float before = std::exchange(value, Clamp(newValue, minValue, maxValue));
    Show();
    if (value != before) {
        OnValueChanged(value);
    }
}

void Slider::Show() {
    if (!fill) {
        return;
    }
    fill->fillAmount = InverseLerp(minValue, maxValue, value);
    if (handle) {
        const Rect track = fill->LocalRect();
        // In a range of 0 to 10, 2.5 fills 0.25, so the handle stands a quarter along the track.
        const Vector3 end{Lerp(track.min.x, track.max.x, fill->fillAmount), track.Center().y, 0};
        handle->SetPosition(fill->Object().TransformPoint(end));
    }
}

} // namespace Halvesk
