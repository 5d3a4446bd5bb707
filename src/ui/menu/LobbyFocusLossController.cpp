/*
 * Listens for the application's pause changes and, on a standalone headset that resumes, raises
 * OnRestartMenuCanvas at the end of that frame. Open main-menu windows answer it by switching to
 * the main window.
 */
#include "ui/menu/LobbyFocusLossController.h"

#include "foundation/game/GameInfoCore.h"
#include "platform/system/Application.h"

namespace Halvesk {

void LobbyFocusLossController::Enabled() {
    WhileEnabled(Application::OnPauseChanged, &LobbyFocusLossController::ApplicationPauseChanged);
}

void LobbyFocusLossController::ApplicationPauseChanged(bool isPaused) {
    if (!isPaused && IsStandaloneHeadset(GameInfoCore::CurrentPlatform)) {
        StartRoutine(RestartAtEndOfFrame());
    }
}

Routine LobbyFocusLossController::RestartAtEndOfFrame() {
    co_await EndOfFrame();
    OnRestartMenuCanvas();
}

} // namespace Halvesk
