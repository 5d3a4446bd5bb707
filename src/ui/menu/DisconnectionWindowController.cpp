#include "ui/menu/DisconnectionWindowController.h"

#include "foundation/rooms/DisconnectMarker.h"
#include "platform/widgets/Text.h"
#include "ui/first_start/FirstWindowsTransitionController.h"

namespace Halvesk {

void DisconnectionWindowController::Enabled() {
    MainMenuWindowController::Enabled();
    const DisconnectCause cause = DisconnectMarker::LastCause();
    const bool saysMore = cause != DisconnectCause::ByClient && cause != DisconnectCause::ConnectionLost;
    reason->text = saysMore ? Halvesk::Describe(cause) : "";
}

void DisconnectionWindowController::OnContinue() {
    if (firstWindowsTransitionController->IsActive()) {
        firstWindowsTransitionController->OpenWindowAfterPlatfromChanged();
        Object().SetActive(false);
    } else {
        SwitchTo(WindowType::Menu);
    }
}

} // namespace Halvesk
