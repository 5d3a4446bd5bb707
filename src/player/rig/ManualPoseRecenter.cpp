/*
 * Cancels the head's horizontal offset and yaw through its two parents whenever the input system
 * reports a recentring.
 */
#include "player/rig/ManualPoseRecenter.h"

#include "platform/input/Input.h"
#include "platform/system/Log.h"
#include "player/teleport/TeleportCollider.h"
#include "player/teleport/TeleportPlatformHolder.h"
#include "ui/menu/MainMenuTeleportsController.h"
#include "ui/menu/MenuTeleporter.h"

namespace Halvesk {

void ManualPoseRecenter::Enabled() {
    WhileEnabled(Input::OnRecentred, &ManualPoseRecenter::Recenter);
}

void ManualPoseRecenter::Recenter() {
    // Puts the head over the rotation offset's origin but keeps its height, so the turn below does
    // not shift it sideways.
    offsetTransform->SetLocalPosition(-Flat(Object().LocalPosition()));
    const float yaw = Object().LocalEulerAngles().y;
    Log::Error("{}", yaw);
    // Only yaw is undone: a head turned by 30 degrees gives -30 here, while its pitch and roll
    // stay.
    rotationOffset->SetLocalRotation(Inverse(Euler(0, yaw, 0)));
}

Ref<SceneObject> ManualPoseRecenter::CurrentTeleportCollider() const {
    if (isMenuPlayer) {
        return menuTeleportsController->currentTeleportPlatform->canvasDirection;
    }
    return teleportPlatform->CurrentTeleportCollider()->playerRigTransform;
}

} // namespace Halvesk
