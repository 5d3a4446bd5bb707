/*
 * Creates the networked player at the start platform's rig anchor, then sends it through the
 * ordinary teleport request, because instantiating alone neither marks the platform as taken nor
 * records it in the player's holder.
 */
#include "player/teleport/PlayerSpawnOnStartController.h"

#include "platform/network/Network.h"
#include "player/PlayersManager.h"
#include "player/teleport/TeleportCollider.h"
#include "player/teleport/TeleportController.h"

namespace Halvesk {

void PlayerSpawnOnStartController::Start() {
    const SceneObject& anchor = *playerSpawnTeleport->playerRigTransform;
    if (Network::Instantiate(playerPrefab.Name(), anchor.Position(), anchor.Rotation())) {
        TeleportController::Instance()->HandleTeleportRequest(PlayersManager::Instance()->LocalPlayer(),
                                                              playerSpawnTeleport);
    }
}

} // namespace Halvesk
