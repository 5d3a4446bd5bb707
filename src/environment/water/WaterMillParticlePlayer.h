#pragma once

#include "platform/scene/Component.h"

namespace Halvesk {

class ParticleSystem;

/// On each paddle of a water wheel, a child of the wheel: throws up its spray once each time the paddle comes down
/// through the water on the wheel's near side.
class WaterMillParticlePlayer : public Component {
public:
    // Set by the scene.
    Ref<ParticleSystem> particleSystem;
    /// How far below the axle the zone reaches, and where above or below it the zone begins.
    float waterHeight = 1.5f;
    float centerOffset = -0.2f;

    bool hasPlayed = false;

    bool IsInSprayZone() const;

private:
    void Awake() override;
    void Update() override;
};

} // namespace Halvesk
