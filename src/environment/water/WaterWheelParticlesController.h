#pragma once

#include "platform/math/Random.h"
#include "platform/scene/Component.h"

#include <vector>

namespace Halvesk {

class ParticleSystem;
class Routine;
class WheelController;

/// The spray that a water wheel throws up, larger while it turns fast and most when it turns forward; checked once a
/// second.
class WaterWheelParticlesController : public Component {
public:
    static constexpr float ForwardSizeFactor = 0.75f;
    static constexpr float BackwardSizeFactor = 0.25f;
    static constexpr float RandomSizeAddition = 0.2f;
    static constexpr float FoamFactor = 20;
    static constexpr float RecomputationSeconds = 1;

    // Set by the scene. The foam is optional.
    Ref<WheelController> wheelController;
    std::vector<Ref<ParticleSystem>> particleSystems;
    Ref<ParticleSystem> foamParticle;

    float rotationSpeed = 0;
    float newSize = 0;

private:
    void Start() override;
    Routine FollowTheWheel();

    RandomSource random{17};
};

} // namespace Halvesk
