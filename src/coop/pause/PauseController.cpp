#include "coop/pause/PauseController.h"

#include "foundation/game/GameInfoCore.h"
#include "platform/input/InputAction.h"
#include "platform/system/Application.h"
#include "platform/system/Log.h"

namespace Halvesk {

void PauseController::SetIsPauseManagable(bool managable) {
    if (std::exchange(isPauseManagable, managable) != managable) {
        OnPauseManagableChange();
    }
}

void PauseController::OpenPause() {
    if (isPauseManagable) {
        Log::Banner("Pause Menu opened");
        isPauseMenuOpened = true;
        OnPauseOpened();
    }
}

void PauseController::ClosePause() {
    if (isPauseManagable) {
        Log::Banner("Pause Menu closed");
        isPauseMenuOpened = false;
        OnPauseClosed();
    }
}

void PauseController::Awake() {
    if (!TryClaimInstance()) {
        Object().Destroy();
    }
}

void PauseController::Enabled() {
    const bool isOpenVR = GameInfoCore::VRPlatform() == VRSDK::OpenVR;
    for (const Ref<InputAction>& button : isOpenVR ? interactionInputsSteam : interactionInputsOculus) {
        WhileEnabled(button->OnPressed, &PauseController::TogglePause);
    }
    WhileEnabled(Application::OnPauseChanged, &PauseController::ApplicationPaused);
}

void PauseController::TogglePause() {
    if (isPauseMenuOpened) {
        ClosePause();
    } else {
        OpenPause();
    }
}

void PauseController::ApplicationPaused(bool isPaused) {
    if (isPaused && !isPauseMenuOpened) {
        OpenPause();
    }
}

} // namespace Halvesk
