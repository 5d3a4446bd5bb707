#pragma once

#include "platform/scene/Component.h"

namespace Halvesk {

/// Finds the headset's tier, and sets the drawing quality that suits it and the build's target.
class HeadsetQualityVersionSetter : public Component {
    void Awake() override;
};

} // namespace Halvesk
