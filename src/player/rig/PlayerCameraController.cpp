/*
 * Copies the local player's head pose onto the camera rig, which keeps its last pose while no
 * local player is set.
 */
#include "player/rig/PlayerCameraController.h"

#include "player/PlayersManager.h"

namespace Halvesk {

void PlayerCameraController::BeforeRender() {
    const Ref<PlayersManager> players = PlayersManager::Instance();
    if (players && players->LocalPlayerReferenceSet()) {
        cameraRig->SetPose(players->LocalPlayer()->HeadTransform()->WorldPose());
    }
}

} // namespace Halvesk
