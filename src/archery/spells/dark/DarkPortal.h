#pragma once

#include "archery/spells/AreaSpell.h"

namespace Halvesk {

/// A portal that hurts the enemy that is struck, and then every part of an enemy that enters it, each time anew.
class DarkPortal : public AreaSpell {
public:
    static constexpr float DamageWindow = 5;

    /// Set by the template: an effect that removes itself.
    Template swirl;

private:
    void Attach() override { DestroyAfterLifetime(); }
    void Strike(const Collision& collision) override;
    void EnemyEntered(EnemyGetHitController& enemy, Collider& collider) override;
};

} // namespace Halvesk
