#pragma once

#include "enemies/identity/EnemyRenderers.h"
#include "foundation/pools/IResetable.h"

namespace Halvesk {

class FreezeController;
class ParticleSystem;

/// The hoar frost on a slowed enemy, which comes quickly and melts slowly. Disabled while there is none.
class BodyFreezeEffect : public Component, public IResetable {
public:
    // Set by the template.
    std::vector<BodyVisualEffectRendererData> renderersData;
    float fadingDuration = 0.7f;
    float maxEffectAmount = 0.3f;
    float fadingOutMultiplier = 0.33f;
    Ref<ParticleSystem> particleSystem;
    Ref<FreezeController> freezeController; ///< Optional. A frozen body keeps the look that freezing gave it.

    void EnableVisualEffect();
    void DisableVisualEffect();
    void SetInitialState();
    void ResetElement() override { SetInitialState(); }

private:
    void Update() override;

    bool IsFrozen() const;
    void Fade(float seconds);
    void UseMaterials(std::vector<SharedMaterial> BodyVisualEffectRendererData::*materials);

    bool isFadingInMaterial = false;
    bool isFadingOutMaterial = false;
    float fadingActualTime = 0;
};

} // namespace Halvesk
