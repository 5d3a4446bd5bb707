/*
 * Subscribes an open menu window to the resume and disconnection events; ClosesOnResume is asked
 * at each enabling and can leave out the first.
 */
#include "ui/menu/MainMenuWindowController.h"

#include "lobby/regions/DisconnectionController.h"
#include "ui/menu/LobbyFocusLossController.h"

namespace Halvesk {

void MainMenuWindowController::Enabled() {
    if (ClosesOnResume()) {
        WhileEnabled(LobbyFocusLossController::OnRestartMenuCanvas, &MainMenuWindowController::ForceMainMenu);
    }
    WhileEnabled(DisconnectionController::OnDisconnection, &MainMenuWindowController::OpenDisconnectionWindow);
}

} // namespace Halvesk
