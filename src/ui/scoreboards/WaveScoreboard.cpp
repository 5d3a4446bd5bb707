/*
 * Refreshes when a player's colour is set, since that is what lets a hidden row appear.
 */
#include "ui/scoreboards/WaveScoreboard.h"

#include "coop/match/WaveMatchController.h"
#include "player/model/PlayerColorSetter.h"

namespace Halvesk {

void WaveScoreboard::Awake() {
    PlayerColorSetter::OnPlayerColorSet.Add(this, &WaveScoreboard::RefreshScoreboard);
    WaveMatchController::OnGameFinished.Add(this, &WaveScoreboard::HideScoreBoard);
}

} // namespace Halvesk
