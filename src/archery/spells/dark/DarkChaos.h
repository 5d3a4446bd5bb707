#pragma once

#include "archery/spells/ArrowSpell.h"

namespace Halvesk {

/// One great blast where the arrow strikes, then a chain of lesser ones on the ground around it. The owner runs the
/// chain and tells everybody where to show each blast.
class DarkChaos : public ArrowSpell {
public:
    struct DarkExplosion {
        float ExplosionRadius = 0;
        Template Vfx; ///< For the local pool.
    };

    // Set by the template.
    LayerMask groundLayer;
    LayerMask enemyLayer;
    DarkExplosion majorExplosion;
    DarkExplosion minorExplosion;
    float explosionsAreaRange = 0;
    int explosionsAmount = 0;
    float explosionsInterval = 0;

    static void DeclareCalls(RemoteCalls<DarkChaos>& calls);

private:
    void Strike(const Collision& collision) override;
    void Reset() override { currentExplosionsAmount = 0; }

    void DealDamage(const Vector3& position, float radius, SimpleHitInfo hitInfo) const;
    void ExplodeNearby();
    Routine StartDealDamageCoroutine();
    Routine SelfDestroy();
    void PlayerMajorExplosionFX(Vector3 position);
    void PlayerMinorExplosionFX(Vector3 position);

    int currentExplosionsAmount = 0;
};

} // namespace Halvesk
