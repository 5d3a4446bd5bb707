#pragma once

#include "foundation/pools/IResetable.h"
#include "platform/math/Color.h"
#include "platform/scene/Component.h"

namespace Halvesk {

class ParticleSystem;

/// While enabled, makes the particles that are born ever fainter, until they are invisible.
class ParticlesFader : public Component, public IResetable {
public:
    std::vector<Ref<ParticleSystem>> Particles;
    float fadeTime = 1;

    void ResetElement() override;

private:
    struct Element {
        Ref<ParticleSystem> Particle;
        Color defaultColor;
    };

    void Start() override;
    void Update() override;

    /// 1 is fully faded.
    float timer = 0;
    std::vector<Element> particleFaderElements;
};

} // namespace Halvesk
