/*
 * Chooses between two barrels by the current game quality and hands the chosen one to the
 * kamikaze's attack. Any other quality is logged as an error and sets nothing.
 */
#include "enemies/barrels/KamikazeReferenceSetter.h"

#include "coop/attacks/KamikazeAttackPlayer.h"
#include "foundation/game/GameInfoCore.h"
#include "platform/system/Log.h"

namespace Halvesk {

void KamikazeReferenceSetter::SetReferences() {
    switch (GameInfoCore::GameQuality) {
    case Quality::PC: kamikazeAttackPlayer->SetReferences(pCExplosiveBarrelController); break;
    case Quality::Mobile: kamikazeAttackPlayer->SetReferences(mobileExplosiveBarrelController); break;
    default: Log::Error("Not defined references for {} quality", static_cast<int>(GameInfoCore::GameQuality));
    }
}

} // namespace Halvesk
