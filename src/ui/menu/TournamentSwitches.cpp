/*
 * Switches objects on and off by build and loading state.
 */
#include "ui/menu/TournamentSwitches.h"

#include "foundation/game/GameInfo.h"
#include "foundation/game/GameInfoCore.h"
#include "foundation/scenes/LoadingScreenController.h"

namespace Halvesk {

void LobbyContentSwitcher::Start() {
    // The two lobbies get opposite values, so one of them is active and the other is not, whatever
    // the scene had set.
    const bool hasTournaments = GameInfo::isTournamentBuild && !GameInfoCore::isArcadeBuild;
    newLobby->SetActive(hasTournaments);
    oldLobby->SetActive(!hasTournaments);
}

void PlayerTournamentJoiningScreenController::Enabled() {
    overlay->SetActive(true);
    // The overlay goes up before the wait for the scenes begins.
    WhileEnabled(LoadingScreenController::OnAllRealatedScenesLoaded,
                 &PlayerTournamentJoiningScreenController::HideOverlay);
}

} // namespace Halvesk
