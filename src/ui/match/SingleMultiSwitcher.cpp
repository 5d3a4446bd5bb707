/*
 * Decides once, at Start, between the offline and the online windows, shows that set, hides the
 * other and gives the pause menu the matching references. A later change of the network state does
 * not switch them.
 */
#include "ui/match/SingleMultiSwitcher.h"

#include "coop/windows/PauseMenuWave.h"
#include "platform/network/Network.h"

namespace Halvesk {

void SingleMultiSwitcher::Start() {
    const bool isOffline = Network::IsOffline();
    singlePlayerMenu->SetActive(isOffline);
    startWindowSingleplayer->SetActive(isOffline);
    multiplayerMenu->SetActive(!isOffline);
    pauseWindowMultiplayer->SetActive(!isOffline);
    if (isOffline) {
        pauseMenu->UpdateWindowsReferences(pauseWindowSingleplayer, windowsInPauseMenuSingleplayer,
                                           gameOverWindowSingleplayer, singlePlayerLevelIndicator, singlePlayerGoldUI);
    } else {
        pauseMenu->UpdateWindowsReferences(pauseWindowMultiplayer, windowsInPauseMenuMultiplayer,
                                           pauseWindowMultiplayer, multiplayerPlayerLevelIndicator,
                                           multiplayerPlayerGoldUI);
    }
    // Set last, so that whoever sees it true can rely on UpdateWindowsReferences having run.
    Initialized = true;
}

} // namespace Halvesk
