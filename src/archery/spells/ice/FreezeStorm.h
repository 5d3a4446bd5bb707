#pragma once

#include "archery/spells/StormSpell.h"

namespace Halvesk {

class SlowingController;

/// A blizzard that slows the enemies inside it and hits them again and again.
class FreezeStorm : public StormSpell {
public:
    static constexpr float dealingDamageTimeInSeconds = 9;

    // Set by the template.
    float heightOfFreezeStorm = 0;
    float delayFromCastToDealDamageToEnemiesInSeconds = 0;
    float timeBetweenHitsInSeconds = 0;

private:
    /// An enemy that the storm has touched. It stays listed after it has left.
    struct FreezeStormHitTarget {
        Ref<EnemyGetHitController> enemyGetHitController;
        Ref<SlowingController> slowingController; ///< May be absent.
        std::vector<Ref<Collider>> colliders;     ///< Those now inside.
        float timeFromLastHit = 0;

        void SetSlowed(bool isSlowed) const;
        /// Forgets that collider and all that are switched off, which report no exit. The last one ends the slowing.
        void ForgetColliders(const Collider* leaving);
    };

    void Update() override;
    void TriggerExited(Collider& other) override;
    void Strike(const Collision& collision) override;
    void EnemyEntered(EnemyGetHitController& enemy, Collider& collider) override;
    void Reset() override;

    FreezeStormHitTarget* TargetOf(const EnemyGetHitController* enemy);
    void Hit(FreezeStormHitTarget& target);
    Routine Rage();

    std::vector<FreezeStormHitTarget> hitTargets;
};

} // namespace Halvesk
