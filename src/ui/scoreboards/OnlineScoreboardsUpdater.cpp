/*
 * Turns game, player and pause menu events into refreshes of a list of boards. Awake subscribes to
 * all of them, and each event leads to a full refresh of every listed board, whichever value
 * changed.
 */
#include "ui/scoreboards/OnlineScoreboardsUpdater.h"

#include "coop/match/WaveMatchController.h"
#include "coop/windows/PauseMenuWave.h"
#include "platform/network/Network.h"
#include "player/PlayersManager.h"

namespace Halvesk {

void OnlineScoreboardsUpdater::Awake() {
    // Only the start of the game goes through the offline check; the other events refresh the
    // boards offline too.
    WaveMatchController::OnGameStarted.Add(this, &OnlineScoreboardsUpdater::RefreshScoreboardOnline);
    PlayerControllerCore::OnPlayerScoreNumberChange.Add(this, &OnlineScoreboardsUpdater::RefreshScoreboard);
    PlayerControllerCore::OnPlayerLevelUpdated.Add(this, &OnlineScoreboardsUpdater::RefreshScoreboard);
    PlayerControllerCore::OnPlayerNameChange.Add(this, &OnlineScoreboardsUpdater::RefreshScoreboard);
    PlayersManager::OnPlayerAdded.Add(this, &OnlineScoreboardsUpdater::RefreshScoreboard);
    PlayersManager::OnPlayerRemoved.Add(this, &OnlineScoreboardsUpdater::RefreshScoreboard);
    PauseMenuWave::OnPauseWindowInitialized.Add(this, &OnlineScoreboardsUpdater::RefreshScoreboard);
}

void OnlineScoreboardsUpdater::RefreshScoreboard() {
    // This updater is a Scoreboard itself, so it must not stand in its own list: the call would
    // recurse without end.
    for (const Ref<Scoreboard>& board : scoreboardsToUpdate) {
        board->RefreshScoreboard();
    }
}

void OnlineScoreboardsUpdater::RefreshScoreboardOnline() {
    if (!Network::IsOffline()) {
        RefreshScoreboard();
    }
}

} // namespace Halvesk
