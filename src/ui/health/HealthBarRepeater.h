#pragma once

#include "platform/scene/Component.h"

namespace Halvesk {

class Slider;
class Text;

/// Keeps one health bar showing what another does.
class HealthBarRepeater : public Component {
public:
    struct Bar {
        Ref<Slider> slider;
        Ref<Text> label;
    };

    // Set by the scene.
    Bar original;
    Bar copy;

private:
    void LateUpdate() override;
};

} // namespace Halvesk
