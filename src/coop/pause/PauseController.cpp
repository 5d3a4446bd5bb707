#include "coop/pause/PauseController.h"

#include "coop/pause/PauseMenuManager.h"
#include "foundation/game/GameInfoCore.h"
#include "platform/input/InputAction.h"
#include "platform/system/Application.h"
#include "platform/system/Log.h"
#include "ui/buttons/VrButton.h"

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

namespace {

/// The Back button of a window that the pause menu has led to, such as its settings, if one is shown.
Ref<VrButton> ShownBackButton() {
    const Ref<PauseMenuManager> menu = PauseMenuManager::Instance();
    if (!menu || !menu->PauseMenuRootTransform) {
        return nullptr;
    }
    for (const Ref<VrButton>& button : menu->PauseMenuRootTransform->GetAllInChildren<VrButton>()) {
        if (button->Object().name == "Back" && button->interactionEnabled) {
            return button;
        }
    }
    return nullptr;
}

} // namespace

void PauseController::TogglePause() {
    if (!isPauseMenuOpened) {
        OpenPause();
    } else if (const Ref<VrButton> back = ShownBackButton(); back && isPauseManagable) {
        // The menu button leaves such a window as its Back button does, and only the pause window for the match.
        back->FireButton();
    } else {
        ClosePause();
    }
}

void PauseController::ApplicationPaused(bool isPaused) {
    if (isPaused && !isPauseMenuOpened) {
        OpenPause();
    }
}

} // namespace Halvesk
