/*
 * Makes the mobile tier's changes to a scene and leaves other tiers as they are. The skybox is
 * switched on at waking and moved to each teleport position while its controller is enabled; the
 * two layout lists are applied once, at start.
 */
#include "environment/rendering/MobileLayout.h"

#include "foundation/game/Quality.h"
#include "platform/scene/SceneObject.h"
#include "player/teleport/TeleportController.h"

namespace Halvesk {

void MobileSkyboxController::Awake() {
    if (IsMobileQuality()) {
        skybox->SetActive(true);
    }
}

void MobileSkyboxController::Enabled() {
    WhileEnabled(TeleportController::localPlayerTeleported, &MobileSkyboxController::MoveSkybox);
}

void MobileSkyboxController::MoveSkybox(const Vector3& position) {
    if (IsMobileQuality()) {
        skybox->SetPosition(position);
    }
}

void OculusQuestLayoutSwitcher::Start() {
    if (!IsMobileQuality()) {
        return;
    }
    for (const Ref<SceneObject>& object : objectsToEnable) {
        object->SetActive(true);
    }
    // An object in both lists ends up hidden, as this loop runs last.
    for (const Ref<SceneObject>& object : objectsToDisable) {
        object->SetActive(false);
    }
}

} // namespace Halvesk
