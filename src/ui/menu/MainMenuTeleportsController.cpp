/*
 * Switches the menu from one platform to another. The old platform's windows and items must be
 * dealt with before currentTeleportPlatform is reassigned, because the same reference serves for
 * both halves.
 */
#include "ui/menu/MainMenuTeleportsController.h"

#include "ui/windows/ObjectLists.h"
#include "ui/windows/WindowsDisabler.h"

namespace Halvesk {

void MainMenuTeleportsController::Teleport(SceneObject& myRoomscale, MenuTeleporter& requestedMenuTeleporter) {
    if (currentTeleportPlatform->windowsDisabler) {
        currentTeleportPlatform->windowsDisabler->DisableAllWindows();
    }
    SetAllActive(currentTeleportPlatform->itemsOfActivePlatform, false);
    SetAllActive(currentTeleportPlatform->itemsOfInactivePlatform, true);

    requestedMenuTeleporter.Teleport(myRoomscale);

    currentTeleportPlatform = requestedMenuTeleporter;
    // The new platform's lists are applied last, so an object that both platforms list as active
    // ends up active.
    SetAllActive(currentTeleportPlatform->itemsOfActivePlatform, true);
    SetAllActive(currentTeleportPlatform->itemsOfInactivePlatform, false);
}

} // namespace Halvesk
