#pragma once

#include "player/PlayerController.h"
#include "player/PlayersManager.h"

namespace Halvesk {

/// The player object of an enemy's target; empty once that player has left.
inline Ref<PlayerController> FindPlayerController(int actorNumber) {
    return PlayersManager::Instance()->GetPlayerControllerByActorNumber(actorNumber).As<PlayerController>();
}

} // namespace Halvesk
