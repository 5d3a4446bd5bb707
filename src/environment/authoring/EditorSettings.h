#pragma once

#include "platform/rendering/Camera.h"
#include "platform/scene/Component.h"

#include <vector>

namespace Halvesk {

/// How a designer's preview of a map is drawn. The game draws every map the same way, so only the map's author reads
/// it.
class BloomController : public Component {
public:
    enum class RenderingOptions { StandardForward = 0, DefferedHDRBloom = 1 };

    RenderingOptions renderingOption = RenderingOptions::StandardForward;
    Ref<Camera> cameraToChange;
};

/// What a designer has marked as no longer used by a map, to be cleared out of its sources by hand.
class UnusedAssetDestroyer : public Component {
public:
    std::vector<Ref<SceneObject>> unusedObjects;
};

} // namespace Halvesk
