#pragma once

#include "archery/spells/StormSpell.h"

namespace Halvesk {

/// Meteors fall on the place that the arrow struck, and hurt each enemy that passes beneath, once.
class MeteorShower : public StormSpell {
public:
    static constexpr float delayFromCastToDealDamageToEnemiesInSeconds = 1;
    static constexpr float dealingDamageTimeInSeconds = 6;

    /// Set by the template.
    float heightOfMeteorsSpawnArea = 0;

private:
    void Strike(const Collision& collision) override;
    void EnemyEntered(EnemyGetHitController& enemy, Collider&) override {
        HitOnce(enemy, AreaHit(abilityData->damage));
    }
};

} // namespace Halvesk
