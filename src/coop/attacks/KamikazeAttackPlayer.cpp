/*
 * Sets off the barrel on the master alone; on other clients the call does nothing.
 */
#include "coop/attacks/KamikazeAttackPlayer.h"

#include "enemies/barrels/ExplosiveBarrelController.h"
#include "platform/network/Network.h"

namespace Halvesk {

void KamikazeAttackPlayer::PlayAttack() {
    if (Network::IsMaster()) {
        explosiveBarrelController->Explode(nullptr);
    }
}

} // namespace Halvesk
