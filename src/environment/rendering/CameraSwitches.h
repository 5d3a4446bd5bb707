#pragma once

#include "platform/scene/Component.h"

namespace Halvesk {

class Camera;

/// Draws the view of the camera on its object with still water: "DISTORT_OFF" is on while that camera renders and
/// off again right after, so every other camera keeps its ripples.
class Test : public Component {
private:
    void Awake() override;
    void Destroyed() override;

    Ref<Camera> camera;
};

/// Has the camera on its object render a depth texture too.
class DepthTexture : public Component {
private:
    void Start() override;
};

} // namespace Halvesk
