#pragma once

#include "platform/rendering/Gradient.h"
#include "platform/scene/Component.h"

namespace Halvesk {

class ParticleSystem;

/// Steers the emission of a burning arrow's flame. Once started it flares and burns down; once stopped it gutters.
class Fire : public Component {
public:
    // Set by the template.
    Ref<ParticleSystem> fire;
    Ramp<float> curve = 0.0f;
    float SwellMultiplier = 1;
    float maxEmissionRate = 62;

    Routine FireStart();
    Routine FireStop();

private:
    void Update() override;

    bool Swell = false;
    bool Down = false;
    float timer = 0;
};

} // namespace Halvesk
