/*
 * Tells the player why the connection ended and leads on from there. Each time the window is
 * enabled it turns the last recorded cause into a text, and continuing leads either to the
 * first-start windows or to the main menu.
 */
#include "ui/menu/DisconnectionWindowController.h"

#include "foundation/rooms/DisconnectMarker.h"
#include "platform/widgets/Text.h"
#include "ui/first_start/FirstWindowsTransitionController.h"
#include "ui/localization/ExtraText.h"

namespace Halvesk {

std::string DisconnectionWindowController::ReasonFor(DisconnectCause cause) {
    // There is no default case, so a compiler that warns about unhandled enumerators can point out
    // a new cause. The return after the switch covers values outside the list.
    switch (cause) {
    case DisconnectCause::ByClient:
    case DisconnectCause::ConnectionLost: return "";
    case DisconnectCause::ServerUnreachable: return ExtraText("lbServerUnreachable");
    case DisconnectCause::ServerFull: return ExtraText("lbServerFull");
    case DisconnectCause::ServerStopped: return ExtraText("lbServerStopped");
    case DisconnectCause::WrongProtocolVersion: return ExtraText("lbServerOfOtherVersion");
    case DisconnectCause::Kicked: return ExtraText("lbRemovedByMaster");
    case DisconnectCause::Misbehaved: return ExtraText("lbTooManyMessages");
    case DisconnectCause::TooLarge: return ExtraText("lbSentTooMuchAtOnce");
    }
    return "";
}

void DisconnectionWindowController::Enabled() {
    MainMenuWindowController::Enabled();
    reason->text = ReasonFor(DisconnectMarker::LastCause());
}

void DisconnectionWindowController::OnContinue() {
    if (firstWindowsTransitionController->IsActive()) {
        firstWindowsTransitionController->OpenWindowAfterPlatfromChanged();
        // The first-start controller has opened its own window by now, so this one only hides
        // itself instead of switching to another.
        Object().SetActive(false);
    } else {
        SwitchTo(WindowType::Menu);
    }
}

} // namespace Halvesk
