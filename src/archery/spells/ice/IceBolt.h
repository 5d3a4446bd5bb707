#pragma once

#include "archery/spells/AreaSpell.h"

namespace Halvesk {

/// Freezes the enemy that is struck, and for a moment all that come near.
class IceBolt : public AreaSpell {
    void Attach() override { DestroyAfterLifetime(); }
    void Strike(const Collision& collision) override;
    void EnemyEntered(EnemyGetHitController& enemy, Collider& collider) override;
};

} // namespace Halvesk
