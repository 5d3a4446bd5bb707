/*
 * Switches both controllers together. laserToDeactivate goes off in either case, and
 * laserToActivate is on only for the owner while active.
 */
#include "player/hands/ControllersHandsController.h"

#include "ui/pointers/SteamVR_LaserPointer.h"

namespace Halvesk {

void ControllersHandsController::SetIsActive(bool active) {
    isActive = active;
    rightController->SetActive(active);
    leftController->SetActive(active);
    laserToDeactivate->SetEnabled(false);
    laserToActivate->SetEnabled(active && IsMine());
}

} // namespace Halvesk
