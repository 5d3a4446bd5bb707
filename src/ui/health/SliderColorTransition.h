#pragma once

#include "platform/math/Color.h"
#include "platform/scene/Component.h"

namespace Halvesk {

class Image;

/// Tints the fill of the slider on its object by the slider's value.
class SliderColorTransition : public Component {
public:
    // Set by the template.
    Ref<Image> fill;
    Color healthyColor = Color::Hex(0x5CB646);
    Color middleColor = Color::Hex(0xE8B830);
    Color badColor = Color::Hex(0xD2382C);

    /// For the slider's owner to call after each change.
    void ChangeColor();
};

} // namespace Halvesk
