/*
 * Blends the fill between three colours, with the middle one at half, and clears it when the
 * slider is nearly empty.
 */
#include "ui/health/SliderColorTransition.h"

#include "platform/widgets/Image.h"
#include "platform/widgets/Slider.h"

namespace Halvesk {

void SliderColorTransition::ChangeColor() {
    constexpr float Half = 0.5f;
    constexpr float Empty = 0.01f;

    const Ref<Slider> slider = Get<Slider>();
    if (!slider) {
        return;
    }
    const float value = slider->Value();
    if (value >= Half) {
        // A value of 0.75 gives 0.25 / 0.5, halfway to healthy.
        fill->color = Lerp(middleColor, healthyColor, (value - Half) / Half);
    } else if (value > Empty) {
        fill->color = Lerp(badColor, middleColor, value / Half);
    } else {
        fill->color = Colors::Clear;
    }
}

} // namespace Halvesk
