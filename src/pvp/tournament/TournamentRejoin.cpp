/*
 * Handles players who come back to, leave or are left behind in a running tournament. For a
 * returning player the host writes his id, checks that he is still qualified and then calls one of
 * two methods on his client, which either leaves for the match's room or is turned away. The other
 * components react to the network or the player: one shuts the room when the master changes, one
 * resets the connection of a player who quits, and one waits a moment after a departure and clears
 * a leftover player object.
 */
#include "pvp/tournament/TournamentRejoin.h"

#include "foundation/maps/MapNames.h"
#include "foundation/rooms/DisconnectMarker.h"
#include "foundation/scenes/FadeCameraController.h"
#include "foundation/scenes/SceneLoader.h"
#include "platform/system/Log.h"
#include "platform/system/Strings.h"
#include "player/PlayersManager.h"
#include "pvp/tournament/TournamentLeaderboardController.h"
#include "pvp/tournament/TournamentMatchesCreator.h"
#include "pvp/tournament/TournamentResultsController.h"

#include <algorithm>

namespace Halvesk {

void TournamentRejoin::DeclareCalls(RemoteCalls<TournamentRejoin>& calls) {
    // Only the host sends a player back to his match, or away.
    calls.Add<&TournamentRejoin::RPCJoinMatch>("RPCJoinMatch", From::Master);
    calls.Add<&TournamentRejoin::RPCKickOutOfLobby>("RPCKickOutOfLobby", From::Master);
}

void TournamentRejoin::Rejoin(NetworkPlayer& player, const std::string& playerID) {
    TournamentPlayer participant(player.Nickname(), playerID, false);
    TournamentPlayer::SetPersistentPlayerID(player, playerID);
    Log::Info("Rejoining player: {} {}", participant.PlayerName(), playerID);
    if (!tournamentLeaderboardController->IsQualified(playerID)) {
        Call<&TournamentRejoin::RPCKickOutOfLobby>(&player);
        return;
    }
    const TournamentGroups& groups = tournamentMatchesCreator->debugTournamentGroupList;
    if (!groups) {
        return;
    }
    for (const TournamentGroup& group : *groups) {
        if (!group.HasMember(playerID)) {
            continue;
        }
        // A match whose result is in is over: he waits here for the next round.
        if (tournamentResultsController && tournamentResultsController->IsFiled(group.MemberIds())) {
            Log::Info("The match of {} is over; he stays", playerID);
            continue;
        }
        Call<&TournamentRejoin::RPCJoinMatch>(&player, group.RoomName(), group.MemberIds());
    }
}

void TournamentRejoin::RPCJoinMatch(std::string roomName, std::vector<std::string> playersInGroupIDs) {
    if (roomName.empty() || playersInGroupIDs.empty()) {
        return;
    }
    if (const Ref<FadeCameraController> fade = FadeCameraController::Instance()) {
        fade->FadeOutSmooth();
    }
    TournamentMatchesCreator::TournamentsLocalMatchResultCreate(playersInGroupIDs);
    if (const Ref<SceneLoader> loader = SceneLoader::Instance()) {
        loader->shouldLoadNewSceneOnJoinRoom = true;
    }
    tournamentMatchesCreator->SetRoomName(std::move(roomName));
    tournamentMatchesCreator->SetRejoing(true);
    // Leaving comes last, so that the room name, the rejoin flag and the loader's flag are already
    // set when the departure takes effect.
    Network::LeaveRoom();
}

void TournamentRejoin::RPCKickOutOfLobby() {
    tournamentMatchesCreator->DisconnectPlayerFroMaster();
}

void TournamentOnMasterChangeKickerController::Enabled() {
    WhileEnabled(Network::OnMasterSwitched, &TournamentOnMasterChangeKickerController::MasterSwitched);
}

void TournamentOnMasterChangeKickerController::MasterSwitched(Ref<NetworkPlayer>) {
    if (const Ref<NetworkRoom> room = Network::CurrentRoom()) {
        // The room can only be closed while this client is still in it, hence before the
        // disconnect.
        room->SetOpen(false);
    }
    Network::Disconnect();
}

void TournamentQuitController::OnYes() {
    // Written while still connected, since ResetLobby drops the connection.
    Network::LocalPlayer()->SetProperty(DisconnectMarker::propertyKey, false);
    ResetLobby();
    if (const Ref<SceneLoader> loader = SceneLoader::Instance()) {
        loader->LoadLevel(EnumName(MapNames::MainMenu));
    }
}

void TournamentQuitController::ResetLobby() {
    Network::Disconnect();
    Network::JoinLobby();
}

void TournamentMasterQuitController::Enabled() {
    WhileEnabled(Network::OnMasterSwitched, [this](Ref<NetworkPlayer> master) {
        Log::Info("Master client switched to: {}", master ? master->Nickname() : "");
        Departed();
    });
    WhileEnabled(Network::OnPlayerLeftRoom, [this](Ref<NetworkPlayer> leaver) {
        Log::Info("Player disconnected: {}", leaver ? leaver->Nickname() : "");
        Departed();
    });
}

void TournamentMasterQuitController::Departed() {
    StartRoutine(CleanUp());
}

Routine TournamentMasterQuitController::CleanUp() {
    Log::Info("Looking for broken players");
    // The list is read only after the pause, and playersManager is tested after it too, as it may
    // have gone in the meantime.
    co_await Seconds(retryTime);
    if (!playersManager) {
        co_return;
    }
    const std::vector<Ref<PlayerControllerCore>>& players = playersManager->players;
    Ref<PlayerControllerCore> broken;
    for (const Ref<PlayerControllerCore>& player : players) {
        if (!player || player->PlayerId() != -1) {
            continue;
        }
        // The count takes in the candidate itself, so 2 means exactly one other object of that
        // name. "P1" with number -1 beside "P1" with number 3 is removed, while a lone "P1" with
        // -1, or one among three namesakes, is left alone.
        const auto namesakes = std::ranges::count_if(players, [&player](const Ref<PlayerControllerCore>& other) {
            return other && other->Name() == player->Name();
        });
        if (namesakes == wrongPlayersCount) {
            broken = player;
            break;
        }
    }
    if (!broken) {
        Log::Info("no bugged players found");
    }
    for (const Ref<PlayerControllerCore>& player : players) {
        if (player) {
            Log::Info("Player: {} of index: {}", player->Name(), player->PlayerId());
        }
    }
    if (broken) {
        playersManager->RemovePlayer(broken);
        Log::Info("Broken player: {} of index: {}", broken->Name(), broken->PlayerId());
        // Each client drops the entry from its own list, but only the master destroys the
        // networked object, from its root.
        if (Network::IsMaster()) {
            Log::Info("Removing broken player on new master");
            Network::Destroy(broken->Object().Root());
        }
    }
    // One follow-up pass for the life of the component: with the default retryTime the first
    // departure is searched after about 2 and again after about 4 seconds. The flag is not reset,
    // so later departures get one pass each.
    if (!hasTriedMoreThanOnce) {
        hasTriedMoreThanOnce = true;
        StartRoutine(CleanUp());
    }
}

} // namespace Halvesk
