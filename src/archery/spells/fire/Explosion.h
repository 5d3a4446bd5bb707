#pragma once

#include "archery/spells/AreaSpell.h"

namespace Halvesk {

/// A blast that hurts everything of flesh or wood around the arrow, once.
class Explosion : public AreaSpell {
public:
    // Set by the template.
    float delayFromCastToDealDamageToEnemiesInSeconds = 0;
    float dealingDamageTimeInSeconds = 0;

    void StartDealDamageRoutine();

private:
    void Strike(const Collision& collision) override;
    void EnemyEntered(EnemyGetHitController& enemy, Collider& collider) override;
};

} // namespace Halvesk
