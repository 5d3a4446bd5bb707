#pragma once

#include "platform/network/NetworkedComponent.h"
#include "platform/scene/SceneService.h"
#include "platform/system/GameState.h"
#include "pvp/tournament/TournamentPlayer.h"

#include <vector>

namespace Halvesk {

class TournamentInfoWindowController;
class TournamentLeaderboardGUIController;
class TournamentProgressController;
class TournamentRejoin;

/// The host's registry of every participant: who enrolled, who is still in and who is out, with each one's last match
/// and totals. After every change the host sends the whole sorted leaderboard to the others, who keep and show it.
class TournamentLeaderboardController : public NetworkedComponent,
                                        public SceneService<TournamentLeaderboardController> {
public:
    static constexpr int asciiIndexOfALetter = 65;

    // Set by the scene.
    /// Shows the leaderboard, qualified players first, on every participant.
    Ref<TournamentLeaderboardGUIController> finalLeaderboardGUI;
    Ref<TournamentProgressController> progressController;
    Ref<TournamentInfoWindowController> tournamentInfoWindowController;
    Ref<TournamentRejoin> tournamentRejoin;

    std::vector<TournamentPlayerRef> allEnrolledPlayers;
    std::vector<TournamentPlayerRef> qualifiedPlayers;
    std::vector<TournamentPlayerRef> unqualifiedPlayers;
    /// How many semifinal matches have been filed.
    int semiFinalId = 0;

    /// The local player's own id once he has registered; empty makes the next registry register him again.
    static const std::string& Id() { return id; }
    void SetId(const std::string& newId);
    static void ResetID() { id.clear(); }
    /// "Bot" or "Oculus" and what makes this player unique, or "Emergency" and a new GUID.
    static std::string GetPlayerID();

    /// Qualified players first, each part sorted by stage and then as the scoreboard sorts.
    std::vector<TournamentPlayerRef> AllPlayersSorted();
    void AddQualifiedPlayer(const TournamentPlayerRef& player);
    void AddUnqualifiedPlayer(const TournamentPlayerRef& player);
    /// One match's results, in the order that the match gave them.
    void AddMatchResult(const std::vector<TournamentPlayerResult>& results);
    void UnqualifyPlayersNotReturnedfromLastRound();
    TournamentPlayerRef FindEnrolled(const std::string& persistentId) const;
    bool IsQualified(const std::string& persistentId) const;
    /// Sends the leaderboard to the others.
    void Synchronize();

    static int CompareTournamentPlayers(const TournamentPlayer& one, const TournamentPlayer& two);
    static void DeclareCalls(RemoteCalls<TournamentLeaderboardController>& calls);

private:
    void Awake() override;
    void Enabled() override;
    void Start() override;

    void RPCAddNewPlayer(Sender sender, Ref<NetworkPlayer> newPlayer, std::string playerID);
    void RpcShowLeaderboard(std::vector<std::string> playersNames, std::vector<int> playersHits,
                            std::vector<int> playersDeaths, std::vector<int> playersOrdersOfHits,
                            std::vector<int> stagesThatPlayersGotTo, std::vector<bool> playersIsQualifieds,
                            std::vector<bool> playersIsFinals, std::vector<std::string> playersIds,
                            std::vector<int> playersTotalHits, std::vector<int> playersTotalDeaths);
    void Enrol(NetworkPlayer& newPlayer, const std::string& playerID);
    void PlayerEntered(Ref<NetworkPlayer> player);
    void PlayerLeft(Ref<NetworkPlayer> player);
    void ColourLine(const TournamentPlayer& player);
    int CurrentStage() const;

    static inline std::string id;
    static inline const auto kept = GameState::Initial(id);
};

} // namespace Halvesk
