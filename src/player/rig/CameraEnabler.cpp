#include "player/rig/CameraEnabler.h"

#include "foundation/scenes/EnviroLoader.h"
#include "platform/network/Network.h"
#include "platform/rendering/Camera.h"
#include "player/rig/PlayerCameraController.h"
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
    // Whoever joins a running deathmatch is nowhere until the master has found them a platform.
    if (isDeathMatch && !Network::IsMaster() && DeathMatchController::CurrentState() == GameStateDM::Playing) {
        co_await Until([this] { return teleportPlatformHolder->CurrentTeleportCollider() != nullptr; });
    }
    PlayerCameraController::Instance()->CameraEye()->SetEnabled(true);
}

} // namespace Halvesk
