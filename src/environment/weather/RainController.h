#pragma once

#include "platform/scene/Component.h"

namespace Halvesk {

/// On the rain that each player carries along. Only the local player's falls, in a rainy room on a map with weather.
class RainController : public Component {
public:
    void InitializeWithPlayer(bool isLocalPlayer);
};

/// Shows one of two kinds of rain.
class RainSwitcher : public Component {
public:
    Ref<SceneObject> FirstRain;
    Ref<SceneObject> SecondRain;
    bool secondRain = false;

private:
    void Update() override;
};

} // namespace Halvesk
