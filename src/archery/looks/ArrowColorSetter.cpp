/*
 * Sets an arrow's material when it is enabled: at once on the mobile tier, otherwise by a routine
 * that waits for the owner's colour.
 */
#include "archery/looks/ArrowColorSetter.h"

#include "foundation/game/Quality.h"
#include "foundation/match/PlayersColorsController.h"
#include "platform/rendering/MeshRenderer.h"
#include "player/PlayerControllerCore.h"
#include "player/PlayersManager.h"
#include "player/model/PlayerColorSetter.h"
#include "player/model/PlayerColorSettings.h"

namespace Halvesk {

void ArrowColorSetter::Enabled() {
    if (isColorSet) {
        return;
    }
    if (IsMobileQuality()) {
        arrowMeshRenderer->SetMaterial(PlayersColorsController::Instance()->SinglePlayerColorSettings()->arrowMaterial);
    } else {
        StartRoutine(TakeOwnersColor());
    }
}

Routine ArrowColorSetter::TakeOwnersColor() {
    Ref<PlayerControllerCore> player;
    co_await Until([&] {
        // Looked up again at each check, since the arrow can be there before its owner's player
        // is.
        player = PlayersManager::Instance()->GetPlayerControllerByPhotonPlayer(Owner());
        return player && player->PlayerColorSetter()->IsPlayerColorSet();
    });
    arrowMeshRenderer->SetMaterial(player->PlayerColorSetter()->PlayerColorSettings()->arrowMaterial);
    // Set only once the material is on, so an arrow disabled during the wait tries again when next
    // enabled.
    isColorSet = true;
}

} // namespace Halvesk
