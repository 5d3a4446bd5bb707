#include "player/rig/CameraEnabler.h"

#include "foundation/scenes/EnviroLoader.h"
#include "platform/network/Network.h"
#include "platform/rendering/Camera.h"
#include "platform/system/Log.h"
#include "player/rig/PlayerCameraController.h"
#include "player/teleport/TeleportCollider.h"
#include "player/teleport/TeleportPlatformHolder.h"
#include "pvp/match/DeathMatchController.h"

namespace Halvesk {

void CameraEnabler::Enabled() {
    if (IsMine()) {
        WhileEnabled(EnviroLoader::OnEnviroLoad, &CameraEnabler::EnableCamera);
    }
}

void CameraEnabler::EnableCamera() {
    StartRoutine(EnableCameraOnPlatform());
}

Routine CameraEnabler::EnableCameraOnPlatform() {
    // Whoever joins a running deathmatch is nowhere until the master has found them a platform of their own: the
    // waiting area, where every player first arrives, is shared.
    if (isDeathMatch && !Network::IsMaster()) {
        // A room that is over is closed, so until the master's word comes the match is before or in play.
        co_await Until([] { return DeathMatchController::CurrentState() != GameStateDM::Over; });
    }
    if (isDeathMatch && !Network::IsMaster() && DeathMatchController::CurrentState() == GameStateDM::Playing) {
        co_await Until([this] {
            const Ref<TeleportCollider> platform = teleportPlatformHolder->CurrentTeleportCollider();
            return platform && platform->isRestrictedToOnePlayer;
        });
    }
    PlayerCameraController::Instance()->CameraEye()->SetEnabled(true);
    Log::Info("The player's view opens");
}

} // namespace Halvesk
