#pragma once

#include "platform/network/NetworkedComponent.h"
#include "ui/windows/WindowController.h"

namespace Halvesk {

class PlayersManager;
class TournamentLeaderboardController;
class TournamentMatchesCreator;
class TournamentResultsController;

/// A player who registers while the rounds are under way: back into his running match if he is still qualified, out
/// of the tournament if he is not.
class TournamentRejoin : public NetworkedComponent {
public:
    // Set by the scene.
    Ref<TournamentLeaderboardController> tournamentLeaderboardController;
    Ref<TournamentMatchesCreator> tournamentMatchesCreator;
    Ref<TournamentResultsController> tournamentResultsController;

    /// The host's.
    void Rejoin(NetworkPlayer& player, const std::string& playerID);

    static void DeclareCalls(RemoteCalls<TournamentRejoin>& calls);

private:
    void RPCJoinMatch(std::string roomName, std::vector<std::string> playersInGroupIDs);
    void RPCKickOutOfLobby();
};

/// When the master role passes to somebody else, the tournament has lost its host: the room closes and everybody
/// leaves.
class TournamentOnMasterChangeKickerController : public Component {
private:
    void Enabled() override;
    void MasterSwitched(Ref<NetworkPlayer> newMaster);
};

/// The window in which a player leaves the tournament.
class TournamentQuitController : public WindowController {
public:
    void OnYes();
    void OnNo() { SwitchTo(WindowType::Menu); }
    static void ResetLobby();
};

/// After a departure, removes a player object that was left behind beside a live one of the same name.
class TournamentMasterQuitController : public Component {
public:
    static constexpr int wrongPlayersCount = 2;

    Ref<PlayersManager> playersManager;
    float retryTime = 2.0f;

private:
    void Enabled() override;

    void Departed();
    Routine CleanUp();

    bool hasTriedMoreThanOnce = false;
};

} // namespace Halvesk
