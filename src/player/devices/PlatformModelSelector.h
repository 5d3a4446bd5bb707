#pragma once

#include "platform/scene/Component.h"

namespace Halvesk {

/// Shows one of three models, by the build's headset SDK and the player's handedness.
class PlatformModelSelector : public Component {
public:
    Ref<SceneObject> righthandedPlatform, lefthandedPlatform, htcVivePlatform;

private:
    void Start() override;
};

} // namespace Halvesk
