#pragma once

#include "platform/scene/Component.h"

namespace Halvesk {

class Animator;

/// An eagle on a roof that pecks at the wind, looks about, hops and flies off, a few seconds into the match.
class EagleController : public Component {
public:
    static constexpr float CrossFadeSeconds = 0.3f;
    /// How fast its figure plays the first two; the clips take these from here.
    static constexpr float EatYourWindSpeed = 0.1f;
    static constexpr float LookAroundSpeed = 0.8f;

    // Set by the scene.
    Ref<Animator> EagleAnimation;

    void LookAround();
    void EatYourWind();
    void Hop();
    void Fly();

private:
    void Start() override;
    Routine Act();
};

} // namespace Halvesk
