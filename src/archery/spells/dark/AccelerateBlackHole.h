#pragma once

#include "platform/scene/Component.h"

#include <vector>

namespace Halvesk {

/// The swirl of a dark portal: it grows, its rings tumble ever faster, and it removes itself.
class AccelerateBlackHole : public Component {
public:
    struct Quad {
        Ref<SceneObject> object;
        Vector3 rotationSpeed{}; ///< In degrees a second.
    };

    // Set by the template.
    /// What each frame adds to every rotation speed.
    float Speed = 0.01f;
    std::vector<Quad> Quads;
    Vector2 scaleRange{0.1f, 3};
    float scaleTime = 3;
    float destroyTime = 1;

private:
    void Start() override;
    void Update() override;

    void ScaleAnim();

    float startTime = 0;
};

} // namespace Halvesk
