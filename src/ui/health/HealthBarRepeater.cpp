/*
 * Copies value, fill colour and label text in the late update, after the frame's ordinary updates
 * have changed them.
 */
#include "ui/health/HealthBarRepeater.h"

#include "platform/widgets/Image.h"
#include "platform/widgets/Slider.h"
#include "platform/widgets/Text.h"

namespace Halvesk {

void HealthBarRepeater::LateUpdate() {
    copy.slider->SetValue(original.slider->Value());
    copy.slider->fill->color = original.slider->fill->color;
    copy.label->text = original.label->text;
}

} // namespace Halvesk
