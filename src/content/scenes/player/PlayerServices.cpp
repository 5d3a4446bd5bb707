/*
 * Sets up the shared objects a match needs before players join: the registry, the pause flag,
 * haptics, the colours and the eye. One object holds the services, and the eye gets another.
 */
#include "content/models/player/PlayerColors.h"
#include "content/scenes/player/PlayerPieces.h"
#include "content/templates/player/TrackedRig.h"
#include "foundation/match/PlayersColorsController.h"
#include "platform/rendering/Camera.h"
#include "player/PlayerPauseController.h"
#include "player/PlayersManager.h"
#include "player/rig/PlayerCameraController.h"

namespace Halvesk {

PlayerCameraController& AddPlayerServices(Scene& scene) {
    SceneObject& services = scene.Add("Players");
    services.Add<NetworkView>();
    services.Add<PlayersListController>().playersManager = services.Add<PlayersManager>();
    services.Add<PlayerPauseController>();
    AddHaptics(services);

    auto& colors = services.Add<PlayersColorsController>();
    colors.singlePlayerColorSettingsPC = colors.singlePlayerColorSettingsMobile = &SinglePlayerColors();
    // Addresses are stored, not copies, so the slots must outlive the controller.
    for (const PlayerColorSettings& slot : SlotColors()) {
        colors.multiPlayerColorSettingsPC.push_back(&slot);
    }
    // Copied after the loop; any earlier, the list would still be empty.
    colors.multiPlayerColorSettingsMobile = colors.multiPlayerColorSettingsPC;

    PlayerCameraController& eye = AddEye(scene.Add("Eye"));
    // The eye exists from the start, but its camera stays off until something enables it.
    eye.cameraEye->SetEnabled(false);
    return eye;
}

} // namespace Halvesk
