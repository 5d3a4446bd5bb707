#pragma once

#include "foundation/quality/ISettable.h"
#include "platform/scene/Component.h"

namespace Halvesk {

class ExplosiveBarrelController;
class KamikazeAttackPlayer;

/// Hands a kamikaze's attack the barrel of the running asset tier.
class KamikazeReferenceSetter : public Component, public ISettable {
public:
    // Set by the template.
    Ref<ExplosiveBarrelController> pCExplosiveBarrelController;
    Ref<ExplosiveBarrelController> mobileExplosiveBarrelController;
    Ref<KamikazeAttackPlayer> kamikazeAttackPlayer;

    void SetReferences() override;
};

} // namespace Halvesk
