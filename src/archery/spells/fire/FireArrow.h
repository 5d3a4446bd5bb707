#pragma once

#include "archery/spells/ArrowSpell.h"

namespace Halvesk {

/// A flame on the arrow's head. It leaps onto the enemy that is struck, grows, burns it once a second and dies down.
class FireArrow : public ArrowSpell {
public:
    static constexpr float periodicDamage = 25;

    // Set by the template.
    float timeOfArrowBurningInSeconds = 0;
    /// In scale a second.
    float putOnFireGrownScale = 0;
    float putOnFireShrinkedScale = 0;
    Ref<AudioSource> fireArrowHitSound;
    Ref<AudioSource> fireArrowOnFireSound;
    Ref<AudioSource> putOnFireSound;
    int damagePeriods = 4;
    float timeOfPutOnFireSound = 0;
    float putOnFireSoundMuteSpeed = 0;

private:
    void Awake() override;
    void Update() override;
    void Attach() override;
    void Strike(const Collision& collision) override;
    void Reset() override;

    void ClingTo(SceneObject& place, SceneObject& carrier);
    void Shrink();
    void Extinguish();
    Routine ExtinguishInTime();
    Routine MuteIgnitionInTime();
    Routine Burn(Ref<EnemyGetHitController> enemy);

    Vector3 initialScale{1};
    std::optional<float> ignitionVolume;
    bool isGrowingFire = false;
    bool isShrinkingFire = false;
    bool isMutingPutOnFireSound = false;
};

} // namespace Halvesk
