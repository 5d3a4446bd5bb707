#pragma once

#include "archery/spells/AreaSpell.h"

namespace Halvesk {

/// Claws of fire that stand on the ground for a while and hurt each enemy that enters them, then burst. On a flyer or
/// a boat they burst at once, and hurt that enemy alone.
class FireClaws : public AreaSpell {
public:
    /// How far into their effect the claws burst, in seconds.
    static constexpr float timeAfterFireClawsExploding = 3;

    // Set by the template.
    LayerMask groundHitLayerMask;
    Ref<AudioSource> defaultAudioSource;
    Ref<AudioSource> explosionAudioSource;
    float dealingDamageTimeInSeconds = 0;
    float defaultDamage = 0;
    float damageFromEplxosionToFlyingUnits = 300;

private:
    void Attach() override { DestroyAfterLifetime(); }
    void Strike(const Collision& collision) override;
    void EnemyEntered(EnemyGetHitController& enemy, Collider&) override { HitOnce(enemy, AreaHit(defaultDamage)); }

    void SkipToBurst();
    Routine Burst(Ref<EnemyGetHitController> enemy);
    Routine Stand();
};

} // namespace Halvesk
