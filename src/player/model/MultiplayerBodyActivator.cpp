/*
 * Asks every other player's model, each frame, to fade in or out by the distance of its head from
 * the local camera eye. Only the local player's copy stays enabled, so a single instance gives
 * these orders.
 */
#include "player/model/MultiplayerBodyActivator.h"

#include "platform/rendering/Camera.h"
#include "player/PlayersManager.h"
#include "player/model/PlayerModelFadingController.h"
#include "player/rig/PlayerCameraController.h"

namespace Halvesk {

void MultiplayerBodyActivator::Enabled() {
    if (IsMine()) {
        playerModelFadingController->DisableLocalPlayerRenderers();
    } else {
        SetEnabled(false);
    }
}

void MultiplayerBodyActivator::Update() {
    const Vector3 eye = PlayerCameraController::Instance()->CameraEye()->Object().Position();
    for (const Ref<PlayerControllerCore>& other : PlayersManager::Instance()->otherPlayers) {
        // Both sides are squared, which saves a root: the default of 2 means about 1.41 units.
        const bool isFar = SquaredLength(other->HeadTransform()->Position() - eye) > distanceSqr;
        other->PlayerModelFadingController()->Fade(isFar);
    }
}

} // namespace Halvesk
