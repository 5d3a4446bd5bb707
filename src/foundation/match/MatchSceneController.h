#pragma once

#include "platform/network/NetworkedComponent.h"

#include <string>

namespace Halvesk {

/// Decides when the client leaves a match scene and where it goes: to the main menu, into the same scene again, or
/// to the map that won the vote. Every such change waits behind a fade.
class MatchSceneController : public NetworkedComponent {
public:
    /// A launch from the store is taking the client elsewhere, so a disconnection does not lead to the menu.
    bool IsWarmLaunch = false;
    /// The client is leaving through GoToMainMenu.
    bool IsDisconnecting = false;

    void GoToMainMenu();
    void ReloadScene();
    /// A master that is the only player closes the room for good.
    void TryToCloseRoom();

    static void DeclareCalls(RemoteCalls<MatchSceneController>& calls);

private:
    void Awake() override;
    void Enabled() override;
    void Exchange(Stream& stream) override { stream.Value(synchronized); }

    Routine LeaveIfRoomIsClosing();
    Routine LeaveIfMasterIsMissing();
    void OnDisconnected();
    void FadeAndLoad(std::string sceneName);
    void LoadLevelAfterFading();

    void LoadLevelAfterMapVoting();
    void OnMasterSwitched();
    Routine WaitForDisposedPlayers();
    void KickNonDisposedPlayers();
    void RequestLoadLevel();

    /// The master's sign of life.
    bool synchronized = false;
    bool isVotingEnded = false;
    bool isChangingSceneAfterFading = false;
    std::string mapToLoad;
};

} // namespace Halvesk
