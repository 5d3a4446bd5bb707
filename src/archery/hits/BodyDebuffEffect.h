#pragma once

#include "foundation/pools/IResetable.h"
#include "platform/scene/Component.h"

namespace Halvesk {

class ParticleSystem;

/// The dark aura of an enemy that takes double damage.
class BodyDebuffEffect : public Component, public IResetable {
public:
    // Set by the template.
    Ref<ParticleSystem> particleSystemMobile;
    Ref<ParticleSystem> particleSystemPC;

    bool IsEffectEnabled() const { return isEffectEnabled; }
    void SetIsEnabled(bool enabled);
    void EnableVisualEffect();
    void DisableVisualEffect();
    void ResetElement() override;

private:
    ParticleSystem& DebuffParticleSystem() const;

    bool isEffectEnabled = false;
};

} // namespace Halvesk
