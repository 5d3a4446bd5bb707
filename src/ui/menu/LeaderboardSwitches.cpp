/*
 * Hides the leaderboards button where leaderboards are disabled, and returns from the leaderboards
 * to the start or over menu, whichever isStartMenu selects, hiding the other.
 */
#include "ui/menu/LeaderboardSwitches.h"

#include "foundation/game/GameInfoCore.h"

namespace Halvesk {

void LeaderboardDisabler::Awake() {
    if (GameInfoCore::IsLeaderboardDisabled) {
        leaderboardsButton->SetActive(false);
    }
}

void Leaderboards::BackFromLeaderboards() {
    (isStartMenu ? StartMenu : OverMenu)->SetActive(true);
    if (SceneObject& other = isStartMenu ? *OverMenu : *StartMenu; other.IsActive()) {
        other.SetActive(false);
    }
}

} // namespace Halvesk
