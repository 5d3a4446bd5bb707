#pragma once

#include "archery/spells/AreaSpell.h"

namespace Halvesk {

/// Opens a dark place for a while. Enemies that come into it are marked, and take double damage from then on.
class DarkDebuff : public AreaSpell {
public:
    /// Set by the template.
    float debuffTime = 3.5f;

private:
    void Attach() override { DestroyAfterLifetime(); }
    void Strike(const Collision& collision) override;
    void EnemyEntered(EnemyGetHitController& enemy, Collider& collider) override;
};

} // namespace Halvesk
