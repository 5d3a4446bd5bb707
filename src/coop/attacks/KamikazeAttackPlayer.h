#pragma once

#include "coop/attacks/AttackController.h"

namespace Halvesk {

class ExplosiveBarrelController;

/// A kamikaze's attack: the master sets his barrel off where he stands, and the blast hits what is near, the cart too.
class KamikazeAttackPlayer : public Component, public IAttackPlayer {
public:
    Ref<ExplosiveBarrelController> ExplosiveBarrel() const { return explosiveBarrelController; }
    void SetReferences(Ref<ExplosiveBarrelController> barrel) { explosiveBarrelController = barrel; }

    void PlayAttack() override;

private:
    Ref<ExplosiveBarrelController> explosiveBarrelController;
};

} // namespace Halvesk
