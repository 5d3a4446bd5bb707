#pragma once

#include "platform/scene/Component.h"

namespace Halvesk {

class Image;

/// A value in a range, shown by an image's fill and, if there is one, a handle at the end of that fill.
class Slider : public Component {
public:
    /// Raised by every change, also one by code.
    Event<float> OnValueChanged;

    float minValue = 0;
    float maxValue = 1;
    Ref<Image> fill;
    Ref<SceneObject> handle;

    float Value() const { return value; }
    /// Clamps it to the range.
    void SetValue(float newValue);

private:
    void Enabled() override { Show(); }
    void Show();

    float value = 0;
};

} // namespace Halvesk
