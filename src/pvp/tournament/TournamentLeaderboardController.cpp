/*
 * Keeps the registry of tournament participants on the master and mirrors it to the other clients.
 * A client registers through SetId, and the master enrols him or hands him to the rejoin logic,
 * depending on the game state. Match results, departures and missed rounds then move players
 * between the qualified and unqualified lists. Such a move ends in Synchronize, which sorts both
 * lists, sends them as parallel arrays, shows them and saves them locally. RpcShowLeaderboard
 * rebuilds both lists from those arrays on the receiving side.
 */
#include "pvp/tournament/TournamentLeaderboardController.h"

#include "foundation/game/GameInfoCore.h"
#include "platform/system/Log.h"
#include "platform/system/Strings.h"
#include "player/PlayerControllerCore.h"
#include "progression/leaderboards/Guid.h"
#include "pvp/tournament/TournamentGameStateController.h"
#include "pvp/tournament/TournamentLeaderboardViews.h"
#include "pvp/tournament/TournamentLobbyMenus.h"
#include "pvp/tournament/TournamentRejoin.h"
#include "pvp/tournament/web/AWSTournamentLeaderboardController.h"

#include <algorithm>
#include <exception>

namespace Halvesk {
namespace {

constexpr const char* notSetId = "OculusIDNotSet";

// Does nothing when the id is not in the list, so callers need not check first.
void RemoveFirst(std::vector<TournamentPlayerRef>& list, const std::string& id) {
    const auto found = std::ranges::find(list, id, &TournamentPlayer::PersistentPlayerID);
    if (found != list.end()) {
        list.erase(found);
    }
}

void RemoveEvery(std::vector<TournamentPlayerRef>& list, const std::string& id) {
    std::erase_if(list, [&id](const TournamentPlayerRef& player) { return player->PersistentPlayerID() == id; });
}

// Matches by id, so if another record with the same id is already listed, that one stays and the
// new one is not added.
void AppendUnlessThere(std::vector<TournamentPlayerRef>& list, const TournamentPlayerRef& player) {
    if (std::ranges::find(list, player->PersistentPlayerID(), &TournamentPlayer::PersistentPlayerID) == list.end()) {
        list.push_back(player);
    }
}

// The fold expression compares each list's size with the length and stops at the first mismatch.
template <class... Lists>
bool AllOfLength(std::size_t length, const Lists&... lists) {
    return ((lists.size() == length) && ...);
}

} // namespace

// Anyone may ask to be registered, but a leaderboard is accepted from the master alone, since it
// replaces the receiver's lists.
void TournamentLeaderboardController::DeclareCalls(RemoteCalls<TournamentLeaderboardController>& calls) {
    calls.Add<&TournamentLeaderboardController::RPCAddNewPlayer>("RPCAddNewPlayer", From::Anyone);
    calls.Add<&TournamentLeaderboardController::RpcShowLeaderboard>("RpcShowLeaderboard", From::Master);
}

void TournamentLeaderboardController::Awake() {
    TryClaimInstance();
}

void TournamentLeaderboardController::Enabled() {
    WhileEnabled(Network::OnPlayerEnteredRoom, &TournamentLeaderboardController::PlayerEntered);
    WhileEnabled(Network::OnPlayerLeftRoom, &TournamentLeaderboardController::PlayerLeft);
}

// The id is static and outlives this component, so a registry created later does not register the
// player again until ResetID has emptied it. The master is never registered here.
void TournamentLeaderboardController::Start() {
    if (Network::InRoom() && !Network::IsMaster() && id.empty()) {
        Log::Info("before id: {}", id);
        SetId(GetPlayerID());
        Log::Info("after id: {}", id);
    }
}

// Stores the id locally and in the player's own record before asking the master to enrol him. The
// network player goes along because the master checks that it is the sender.
void TournamentLeaderboardController::SetId(const std::string& newId) {
    id = newId;
    Log::Info("set id: {}", id);
    TournamentPlayer::SetLocalPlayerPersistentID(id);
    Call<&TournamentLeaderboardController::RPCAddNewPlayer>(To::Master, Network::LocalPlayer(), id);
}

// Bots get a new id on each call. For others a missing platform id is replaced by a GUID that is
// written back to GameInfoCore, so that later calls return the same id. Any standard exception
// leads to an emergency id, so the player can still register.
std::string TournamentLeaderboardController::GetPlayerID() {
    try {
        if (GameInfoCore::IsBot) {
            return "Bot" + NewGuid();
        }
        if (GameInfoCore::OculusPlayerID == notSetId) {
            GameInfoCore::OculusPlayerID = NewGuid();
        }
        return "Oculus" + GameInfoCore::OculusPlayerID;
    } catch (const std::exception& failure) {
        Log::Error("could not get player ID because: {}, sets emergency ID", failure.what());
        return "Emergency" + NewGuid();
    }
}

void TournamentLeaderboardController::RPCAddNewPlayer(Sender sender, Ref<NetworkPlayer> newPlayer,
                                                      std::string playerID) {
    // The enrolment lists are kept by the master; another client that receives this call must not
    // touch its mirrored lists.
    if (!Network::IsMaster()) {
        return;
    }
    // A player registers himself, and nobody else.
    if (!newPlayer || newPlayer != sender.player || playerID.empty()) {
        Log::Warning("Registration of {} by {} ignored", newPlayer ? newPlayer->Describe() : "nobody",
                     sender.player ? sender.player->Describe() : "a player who left");
        return;
    }
    // Once the tournament is under way, a registration counts as a return and goes to the rejoin
    // logic instead of creating a new participant.
    switch (TournamentGameStateController::TournamentGameState()) {
    case TournamentGameStateType::Playing:
        Synchronize();
        tournamentRejoin->Rejoin(*newPlayer, playerID);
        break;
    case TournamentGameStateType::WaitingForRound: tournamentRejoin->Rejoin(*newPlayer, playerID); break;
    case TournamentGameStateType::Enrolling:
        // New participants are taken in the first stage only; in a later enrolment phase the
        // request is dropped without an answer.
        if (CurrentStage() == 1) {
            Enrol(*newPlayer, playerID);
        }
        break;
    default: Log::Error("Not implemented on: {}", ToText(TournamentGameStateController::TournamentGameState()));
    }
}

void TournamentLeaderboardController::Enrol(NetworkPlayer& newPlayer, const std::string& playerID) {
    // Whoever registers again starts afresh, in every list.
    RemoveEvery(allEnrolledPlayers, playerID);
    RemoveEvery(qualifiedPlayers, playerID);
    RemoveEvery(unqualifiedPlayers, playerID);
    auto player = std::make_shared<TournamentPlayer>(newPlayer.Nickname(), playerID, false);
    // Puts the id on the network player, where PlayerLeft and the group divider read it to match a
    // client with his record.
    TournamentPlayer::SetPersistentPlayerID(newPlayer, playerID);
    Log::Info("created new player");
    AddQualifiedPlayer(player);
    allEnrolledPlayers.push_back(player);
    Log::Info("Player connected, qualified count: {}", qualifiedPlayers.size());
    Synchronize();
}

// Without a progress controller the tournament counts as being in its first stage, which keeps
// enrolment open.
int TournamentLeaderboardController::CurrentStage() const {
    return progressController ? progressController->TournamentStage() : 1;
}

// Stamps the player with the current stage, then moves him over from the unqualified list.
// Removing before appending keeps him in one of the two lists only. Adding someone already
// qualified just renews his stage and sends the leaderboard again.
void TournamentLeaderboardController::AddQualifiedPlayer(const TournamentPlayerRef& player) {
    player->stageThatGetTo = CurrentStage();
    player->SetQualified(true);
    RemoveFirst(unqualifiedPlayers, player->PersistentPlayerID());
    AppendUnlessThere(qualifiedPlayers, player);
    Log::Info("New Qualified player: {} at time: {} at stage: {}", player->PlayerName(), Time::Now(),
              player->stageThatGetTo);
    ColourLine(*player);
    Synchronize();
}

// Unlike AddQualifiedPlayer, leaves stageThatGetTo alone, so a player who is out keeps the stage
// he reached. Callers that want another stage must set it before the call, because the leaderboard
// is sent from here.
void TournamentLeaderboardController::AddUnqualifiedPlayer(const TournamentPlayerRef& player) {
    player->SetQualified(false);
    RemoveFirst(qualifiedPlayers, player->PersistentPlayerID());
    AppendUnlessThere(unqualifiedPlayers, player);
    ColourLine(*player);
    Synchronize();
}

void TournamentLeaderboardController::ColourLine(const TournamentPlayer& player) {
    if (tournamentInfoWindowController) {
        tournamentInfoWindowController->ChangePlayerInfoPanelColor(player.PersistentPlayerID(), player.IsQualified());
    }
}

// Files the results of one match. The position in the list serves as the rank in a semifinal, so
// the caller must pass the results in finishing order. Results with an unknown id are logged and
// skipped, but still use up their position.
void TournamentLeaderboardController::AddMatchResult(const std::vector<TournamentPlayerResult>& results) {
    Log::Info("Players results from match count: {} at time: {}", results.size(), Time::Now());
    const bool isFinal = progressController->IsLastTournamentRoundStarted();
    const bool isSemiFinal = progressController->IsSemiFinalTournamentRoundStarted() && !isFinal;
    for (std::size_t i = 0; i < results.size(); ++i) {
        // A copy, because the final overrides isQualified below and the caller's list is const.
        TournamentPlayerResult result = results[i];
        Log::Info("player id: {}", result.persistentPlayerID);
        const TournamentPlayerRef player = FindEnrolled(result.persistentPlayerID);
        if (!player) {
            Log::Error("No participant has the id {}", result.persistentPlayerID);
            continue;
        }
        player->UpdateTournamentResult(result);
        player->isFinal = isFinal;
        player->isSemiFinal = progressController->IsSemiFinalTournamentRoundStarted();
        if (isSemiFinal) {
            player->semiFinalRankInRoom = static_cast<int>(i) + 1;
            // Turns the count of semifinals filed so far into a letter: 65 + 0 gives "A" for the
            // first match, 65 + 1 gives "B" for the second.
            player->semiFinalRoomId = std::string(1, static_cast<char>(asciiIndexOfALetter + semiFinalId));
        }
        Log::Info("player result: {} is last round started: {}", player->PlayerName(), ToText(isFinal));
        // Nobody is put out by the final: all finalists stay in the qualified list and so rank
        // ahead of everyone eliminated earlier.
        if (isFinal) {
            result.isQualified = true;
        }
        if (result.isQualified) {
            AddQualifiedPlayer(player);
        } else {
            AddUnqualifiedPlayer(player);
        }
        if (isFinal) {
            // AddQualifiedPlayer has just stamped the current stage, so this has to follow it. If
            // the current stage is 4, a finalist ends with 3. The leaderboard sent a moment ago
            // still held the higher number, hence the second Synchronize.
            player->stageThatGetTo = CurrentStage() - 1;
            Synchronize();
        }
    }
    // Raised once per match and after the loop, so that all players of one semifinal share a
    // letter.
    if (isSemiFinal) {
        ++semiFinalId;
    }
}

// Winning a match stamps the current stage on a player, so one who is still marked qualified with
// a lower stage did not come through the last round. At stage 3, a qualified player stamped 2 is
// moved out, while one stamped 3 stays. The stage must therefore have advanced before this is
// called.
void TournamentLeaderboardController::UnqualifyPlayersNotReturnedfromLastRound() {
    for (const TournamentPlayerRef& player : std::vector(allEnrolledPlayers)) {
        if (player->IsQualified() && player->stageThatGetTo < CurrentStage()) {
            AddUnqualifiedPlayer(player);
        }
    }
}

// Returns null for an unknown id. Searches the enrolment list, which RpcShowLeaderboard does not
// fill, so it is of use on the master.
TournamentPlayerRef TournamentLeaderboardController::FindEnrolled(const std::string& persistentId) const {
    const auto found = std::ranges::find(allEnrolledPlayers, persistentId, &TournamentPlayer::PersistentPlayerID);
    return found == allEnrolledPlayers.end() ? nullptr : *found;
}

bool TournamentLeaderboardController::IsQualified(const std::string& persistentId) const {
    return (std::ranges::find(qualifiedPlayers, persistentId, &TournamentPlayer::PersistentPlayerID) !=
            std::ranges::end(qualifiedPlayers));
}

// Negative puts the first player ahead. A higher stage wins outright, and hits, deaths, order of
// last hit and name count only between players of the same stage.
int TournamentLeaderboardController::CompareTournamentPlayers(const TournamentPlayer& one,
                                                              const TournamentPlayer& two) {
    if (one.stageThatGetTo != two.stageThatGetTo) {
        return one.stageThatGetTo > two.stageThatGetTo ? -1 : 1;
    }
    return PlayerControllerCore::ComparePlayers(static_cast<float>(one.Hits()), static_cast<float>(two.Hits()),
                                                static_cast<float>(one.Deaths()), static_cast<float>(two.Deaths()),
                                                one.OrderOfLastHit(), two.OrderOfLastHit(), one.PlayerName(),
                                                two.PlayerName());
}

// Sorts the two member lists in place, not just the result, so code looping over either list must
// work on a copy if it can reach Synchronize. The lists are joined after sorting, which puts an
// unqualified player below every qualified one even if his stage is higher. The stable sort keeps
// equal players in their previous order.
std::vector<TournamentPlayerRef> TournamentLeaderboardController::AllPlayersSorted() {
    const auto before = [](const TournamentPlayerRef& one, const TournamentPlayerRef& two) {
        return CompareTournamentPlayers(*one, *two) < 0;
    };
    std::ranges::stable_sort(qualifiedPlayers, before);
    std::ranges::stable_sort(unqualifiedPlayers, before);
    std::vector<TournamentPlayerRef> sorted = qualifiedPlayers;
    sorted.insert(sorted.end(), unqualifiedPlayers.begin(), unqualifiedPlayers.end());
    return sorted;
}

// Does nothing except on the master, so any client may call it. The player at index i of the
// sorted list fills index i of every array, and the receiver relies on that to put the records
// together again.
void TournamentLeaderboardController::Synchronize() {
    if (!Network::IsMaster()) {
        return;
    }
    const std::vector<TournamentPlayerRef> sorted = AllPlayersSorted();
    std::vector<std::string> names;
    std::vector<std::string> ids;
    std::vector<int> hits;
    std::vector<int> deaths;
    std::vector<int> orders;
    std::vector<int> stages;
    std::vector<int> totalHits;
    std::vector<int> totalDeaths;
    std::vector<bool> qualified;
    std::vector<bool> finals;
    for (const TournamentPlayerRef& player : sorted) {
        names.push_back(player->PlayerName());
        hits.push_back(player->Hits());
        deaths.push_back(player->Deaths());
        orders.push_back(player->OrderOfLastHit());
        stages.push_back(player->stageThatGetTo);
        qualified.push_back(player->IsQualified());
        finals.push_back(player->isFinal);
        ids.push_back(player->PersistentPlayerID());
        totalHits.push_back(player->TotalHits());
        totalDeaths.push_back(player->TotalDeaths());
    }
    if (Network::InRoom()) {
        // The arguments go by position, and several neighbours share a type, so a changed order
        // here must be matched in RpcShowLeaderboard or hits and deaths could swap unnoticed.
        Call<&TournamentLeaderboardController::RpcShowLeaderboard>(To::Others, names, hits, deaths, orders, stages,
                                                                   qualified, finals, ids, totalHits, totalDeaths);
    }
    // The call above goes to the others only, so the master has to refresh his own view here.
    if (finalLeaderboardGUI) {
        finalLeaderboardGUI->ShowLeaderboard(sorted);
    }
    AWSTournamentLeaderboardController::SaveToLocalFile(sorted);
}

void TournamentLeaderboardController::RpcShowLeaderboard(
    std::vector<std::string> playersNames, std::vector<int> playersHits, std::vector<int> playersDeaths,
    std::vector<int> playersOrdersOfHits, std::vector<int> stagesThatPlayersGotTo,
    std::vector<bool> playersIsQualifieds, std::vector<bool> playersIsFinals, std::vector<std::string> playersIds,
    std::vector<int> playersTotalHits, std::vector<int> playersTotalDeaths) {
    const std::size_t count = playersNames.size();
    // Checked before anything is cleared, so a message with uneven lists leaves the last good
    // leaderboard in place and no index below can run past an end.
    if (!AllOfLength(count, playersHits, playersDeaths, playersOrdersOfHits, stagesThatPlayersGotTo,
                     playersIsQualifieds, playersIsFinals, playersIds, playersTotalHits, playersTotalDeaths)) {
        Log::Warning("A leaderboard whose lists differ in length is ignored");
        return;
    }
    std::vector<TournamentPlayerRef> received;
    qualifiedPlayers.clear();
    unqualifiedPlayers.clear();
    for (std::size_t i = 0; i < count; ++i) {
        // Every message creates new records, so a reference kept from an earlier leaderboard is no
        // longer in the lists. Look players up by id on the receiving side.
        auto player = std::make_shared<TournamentPlayer>(playersNames[i], playersIds[i], false);
        player->matchResult = {.persistentPlayerID = playersIds[i],
                               .hits = playersHits[i],
                               .totalHits = playersTotalHits[i],
                               .deaths = playersDeaths[i],
                               .totalDeaths = playersTotalDeaths[i],
                               .orderOfLastHit = playersOrdersOfHits[i],
                               .isQualified = playersIsQualifieds[i]};
        player->stageThatGetTo = stagesThatPlayersGotTo[i];
        player->isFinal = playersIsFinals[i];
        (player->IsQualified() ? qualifiedPlayers : unqualifiedPlayers).push_back(player);
        received.push_back(std::move(player));
    }
    if (finalLeaderboardGUI) {
        finalLeaderboardGUI->ShowLeaderboard(received);
    }
}

// Gives a newcomer the current leaderboard at once. Each client gets this event, but only the
// master's Synchronize sends.
void TournamentLeaderboardController::PlayerEntered(Ref<NetworkPlayer>) {
    Synchronize();
}

// Puts a qualified player out when he leaves between matches. During play or after the end his
// standing is left as it is; a player who dropped out of a match may still return through the
// rejoin logic.
void TournamentLeaderboardController::PlayerLeft(Ref<NetworkPlayer> player) {
    if (!Network::IsMaster() || !player) {
        return;
    }
    const TournamentGameStateType state = TournamentGameStateController::TournamentGameState();
    if (state == TournamentGameStateType::Playing || state == TournamentGameStateType::End) {
        return;
    }
    const std::optional<std::string> leaverId =
        player->Property<std::string>(TournamentPlayer::photonPlayerPersistentIDKey);
    // Someone who left before registering has no id, and one already out must not lose a further
    // stage.
    if (!leaverId || !IsQualified(*leaverId)) {
        return;
    }
    const TournamentPlayerRef participant = FindEnrolled(*leaverId);
    if (!participant) {
        return;
    }
    // He did not play the stage he was stamped for, so it is taken back: one who leaves at stage 2
    // is listed with 1. This has to precede AddUnqualifiedPlayer, which sends the leaderboard.
    --participant->stageThatGetTo;
    AddUnqualifiedPlayer(participant);
    Log::Info("Player left(unqualified): {} at time: {} at stage: {}", participant->PlayerName(), Time::Now(),
              participant->stageThatGetTo);
}

} // namespace Halvesk
