#pragma once

#include "platform/math/Color.h"
#include "platform/scene/Component.h"

namespace Halvesk {

class MeshRenderer;

/// Fades a barrier's ripple out: its colour's alpha, and its glow.
class DistortionParticleController : public Component {
public:
    // Set by the template.
    Ref<MeshRenderer> rippleRenderer;
    float duration = 0.8f;

private:
    void Awake() override;
    void Update() override;

    float currentDuration = 0;
    Color initialColor;
    float initialValue = 0;
};

} // namespace Halvesk
