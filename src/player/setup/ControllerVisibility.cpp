/*
 * Switches the two hands only when the wanted state really changes, and hides both controllers on
 * the loading overlay event.
 */
#include "player/setup/ControllerVisibility.h"

#include "foundation/scenes/LoadingScreenController.h"

namespace Halvesk {

void PlayerJoiningScreenController::SetShouldBeTurned(bool value) {
    if (std::exchange(shouldBeTurned, value) != value) {
        rightHand->SetActive(value);
        leftHand->SetActive(value);
    }
}

void ControllersDisablerOnLoad::Enabled() {
    WhileEnabled(LoadingScreenController::OnLoadingScreenOverlay, &ControllersDisablerOnLoad::EnableControllers);
}

// Only ever hides: nothing in this class shows the controllers again.
void ControllersDisablerOnLoad::EnableControllers() {
    leftHandController->SetActive(false);
    rightHandController->SetActive(false);
}

} // namespace Halvesk
