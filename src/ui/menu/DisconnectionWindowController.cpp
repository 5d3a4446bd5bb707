#include "ui/menu/DisconnectionWindowController.h"

#include "ui/first_start/FirstWindowsTransitionController.h"

namespace Halvesk {

void DisconnectionWindowController::OnContinue() {
    if (firstWindowsTransitionController->IsActive()) {
        firstWindowsTransitionController->OpenWindowAfterPlatfromChanged();
        Object().SetActive(false);
    } else {
        SwitchTo(WindowType::Menu);
    }
}

} // namespace Halvesk
