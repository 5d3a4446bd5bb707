/*
 * Picks the PC or mobile references by quality and hands their death controller and colour setter
 * to the parts that use them. The display for the game mode comes last: deathmatch gets a time,
 * other modes a death controller. This has to run before PlayerInitializer starts or resets the
 * player.
 */
#include "player/setup/PlayerReferenceSetter.h"

#include "archery/bow/BowToPlatformAdjuster.h"
#include "foundation/game/GameInfoCore.h"
#include "foundation/maps/Map.h"
#include "player/PlayerController.h"
#include "player/death/PlayerDeathControllerNetwork.h"
#include "player/death/PlayerDeathControllerWave.h"
#include "player/death/PlayerDeathUIWave.h"
#include "player/model/GlovesFader.h"
#include "player/model/PlayerColorSetter.h"
#include "player/model/PlayerModelFadingController.h"
#include "player/setup/PlayerInitializer.h"
#include "ui/match/DeathIndicatorEffectController.h"

namespace Halvesk {

void PlayerReferenceSetter::SetReferences() {
    SetReferences(ForQuality(playerReferencesPC, playerReferencesMobile));
}

void PlayerReferenceSetter::SetReferences(const PlayerReferences& references) {
    playerDeathControllerNetwork->SetReferences(references.PlayerDeathController);
    playerInitializer->SetReferences(references.PlayerDeathController);
    playerController->SetReferences(references.PlayerDeathController);
    playerCollorSetter->SetReferences(references.PlayerMaterialsColorSetter);
    glovesFader->SetReferences(references.PlayerMaterialsColorSetter);
    playerModelFadingController->SetReferences(references.PlayerMaterialsColorSetter);
    for (const Ref<BowToPlatformAdjuster>& adjuster : bowAdjusters) {
        adjuster->SetReferences();
    }
    // Missing map information counts as not deathmatch, so the wave display is wired in that case
    // too.
    if (GameInfoCore::MapInfo && GameInfoCore::MapInfo->GameType == GameType::Deathmatch) {
        deathIndicatorEffectController->SetReferences(references.timeUntilRespawn);
    } else {
        // The wave display takes the derived type, so outside deathmatch the tier's controller is
        // expected to be a PlayerDeathControllerWave.
        playerDeathUIWave->SetReferences(references.PlayerDeathController.As<PlayerDeathControllerWave>());
    }
}

} // namespace Halvesk
