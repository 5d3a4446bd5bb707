/*
 * Turns the opening and closing of the pause menu into a stop and restart of the time scale,
 * though only offline. Each change is passed on through a second pair of events, which the
 * disabler uses to hide and show its objects.
 */
#include "coop/pause/SinglePlayerPauseController.h"

#include "coop/match/WaveMatchController.h"
#include "coop/pause/PauseController.h"
#include "platform/network/Network.h"
#include "platform/system/Log.h"
#include "ui/windows/ObjectLists.h"

namespace Halvesk {

void SinglePlayerPauseController::Enabled() {
    WhileEnabled(PauseController::OnPauseOpened, &SinglePlayerPauseController::Pause);
    WhileEnabled(PauseController::OnPauseClosed, &SinglePlayerPauseController::Unpause);
}

void SinglePlayerPauseController::Pause() {
    // After the match is Over the menu still opens, but time runs on.
    if (Network::IsOffline() && WaveMatchController::Instance()->State() != GameStateWave::Over) {
        Log::Banner("Game Paused");
        Time::SetScale(0);
        isPaused = true;
        OnPauseOpened();
    }
}

void SinglePlayerPauseController::Unpause() {
    // The match state is not asked here, so time restarts whatever it has become.
    if (Network::IsOffline()) {
        Log::Banner("Game Unpaused");
        Time::SetScale(1);
        isPaused = false;
        OnPauseClosed();
    }
}

void WaveGameObjectDisabler::Enabled() {
    WhileEnabled(SinglePlayerPauseController::OnPauseOpened, [this] { SetAllActive(itemsToDisableOnPause, false); });
    WhileEnabled(SinglePlayerPauseController::OnPauseClosed, [this] { SetAllActive(itemsToDisableOnPause, true); });
}

} // namespace Halvesk
