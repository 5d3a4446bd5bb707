#pragma once

#include "archery/spells/ArrowSpell.h"

#include <vector>

namespace Halvesk {

/// A spell with a trigger that is open for a while, and acts on the enemies that come into it.
class AreaSpell : public ArrowSpell {
public:
    /// Set by the template, on the spell's own object.
    Ref<Collider> aOECollider;

protected:
    /// On the owner's client, for each collider of an enemy.
    virtual void EnemyEntered(EnemyGetHitController& enemy, Collider& collider) = 0;
    void Reset() override;

    Routine OpenArea(float seconds);
    Routine OpenAreaAfter(float delay, float seconds);
    /// Does nothing to an enemy that this cast has already hit.
    void HitOnce(EnemyGetHitController& enemy, SimpleHitInfo hit);

    std::vector<Ref<EnemyGetHitController>> hitEnemies;

private:
    void TriggerEntered(Collider& other) final;
};

} // namespace Halvesk
