/*
 * Splits a round into match rooms and takes each player from the tournament room to his own. On
 * the host, CreateMatches passes each group to SendGroup, which names a room and calls
 * RPCCreateOrJoinMatch on the members present. On a member, that call stores the match and leaves
 * the room; the leaving event then starts JoinMatchRoom, which goes through the lobby into the
 * named room. The room name must be set before leaving, as it tells LeftRoom that a match is
 * waiting.
 */
#include "pvp/tournament/TournamentMatchesCreator.h"

#include "foundation/game/GameInfoCore.h"
#include "foundation/maps/Maps.h"
#include "foundation/rooms/TournamentRoomPropertiesController.h"
#include "foundation/scenes/FadeCameraController.h"
#include "foundation/scenes/SceneLoader.h"
#include "platform/math/Random.h"
#include "platform/system/Log.h"
#include "pvp/tournament/TournamentGameStateController.h"
#include "pvp/tournament/TournamentHostingController.h"
#include "pvp/tournament/TournamentLobbyMenus.h"

#include <algorithm>

namespace Halvesk {
namespace {

std::string IdOf(const Ref<NetworkPlayer>& player) {
    return player->Property<std::string>(TournamentPlayer::photonPlayerPersistentIDKey).value_or("");
}

} // namespace

void TournamentMatchesCreator::DeclareCalls(RemoteCalls<TournamentMatchesCreator>& calls) {
    // Only the host sends players to their matches.
    calls.Add<&TournamentMatchesCreator::RPCCreateOrJoinMatch>("RPCCreateOrJoinMatch", From::Master);
}

void TournamentMatchesCreator::Enabled() {
    WhileEnabled(Network::OnLeftRoom, &TournamentMatchesCreator::LeftRoom);
}

void TournamentMatchesCreator::CreateMatches(const TournamentGroups& tournamentGroups) {
    // Absent groups are an error, while an empty list passes and sends nobody.
    if (!tournamentGroups) {
        Log::Error("No tournament groups to create matches");
        return;
    }
    const std::vector<TournamentGroup>& groups = *tournamentGroups;
    Log::Info("RPC Creating rooms for players, groups count: {} at time: {}", groups.size(), Time::Now());
    if (!groups.empty() && !groups[0].playerListInGroup.empty()) {
        Log::Info("Size of the first group: {}, its first player: {} {}", groups[0].playerListInGroup.size(),
                  groups[0].playerListInGroup[0]->PlayerName(), groups[0].playerListInGroup[0]->PersistentPlayerID());
    }
    if (groups.size() > 1 && !groups[1].playerListInGroup.empty()) {
        Log::Info("First player of the second group: {}", groups[1].playerListInGroup[0]->PlayerName());
    }
    Log::Info("Players in the room: {}", Network::Players().size());
    for (const Ref<NetworkPlayer>& player : Network::OtherPlayers()) {
        Log::Info("Player {} {} {}", player->ActorNumber(), player->Nickname(), IdOf(player));
    }
    // Shares the groups instead of copying them, so the room names that SendGroup writes below can
    // be read here too.
    debugTournamentGroupList = tournamentGroups;
    // A single group means that no other match is played in this round: one group gives true, two
    // give false.
    const bool isFinalRound = groups.size() < 2;
    for (TournamentGroup& group : *tournamentGroups) {
        SendGroup(group, isFinalRound);
    }
}

void TournamentMatchesCreator::SendGroup(TournamentGroup& group, bool isFinalRound) {
    std::vector<Ref<NetworkPlayer>> members;
    for (const Ref<NetworkPlayer>& player : Network::OtherPlayers()) {
        // Keeps the people of the group who are in the room now. The master is left out, since he
        // stays to host.
        if (!player->IsMaster() && group.HasMember(IdOf(player))) {
            members.push_back(player);
        }
    }
    if (group.playerListInGroup.empty()) {
        return;
    }
    Log::Info("first player of group: {} {} {}", group.playerListInGroup[0]->PlayerName(),
              group.playerListInGroup[0]->PersistentPlayerID(), members.empty() ? "" : IdOf(members[0]));
    // With nobody present there is no nickname to build the room name from and nobody to call.
    if (members.empty()) {
        Log::Error("No member of the group is in the room");
        return;
    }
    Log::Info("Game master: {}", members[0]->Nickname());
    // The first member's nickname and a random number, such as "Rook" and 417 for "Rook417". It is
    // chosen once per group, so all its members are sent to the same room.
    group.roomName = members[0]->Nickname() + std::to_string(Random.Range(minRoomId, maxRoomId));
    std::vector<std::string> ids;
    std::vector<std::string> names;
    std::vector<bool> bots;
    // The three lists run in parallel, one index for one player. They cover the whole group, with
    // bots and absent players, and not only those who get the call.
    for (const TournamentPlayerRef& member : group.playerListInGroup) {
        ids.push_back(member->PersistentPlayerID());
        names.push_back(member->PlayerName());
        bots.push_back(member->IsBot());
    }
    for (const Ref<NetworkPlayer>& member : members) {
        Call<&TournamentMatchesCreator::RPCCreateOrJoinMatch>(member, group.roomName, ids, names, bots, isFinalRound);
    }
}

// Gives each player a zeroed, unqualified entry in the group's order, so that a record exists
// before the match is played. It replaces any earlier one.
void TournamentMatchesCreator::TournamentsLocalMatchResultCreate(const std::vector<std::string>& playersInGroupIDs) {
    TournamentMatchClassification classification;
    for (const std::string& id : playersInGroupIDs) {
        classification.playersResults.push_back(TournamentPlayerResult::Of(id, 0, 0, 0, false));
    }
    TournamentLocalMatchResult::matchClassification = std::move(classification);
}

void TournamentMatchesCreator::RPCCreateOrJoinMatch(std::string newRoomName, std::vector<std::string> playersInGroupIDs,
                                                    std::vector<std::string> playersInGroupNames,
                                                    std::vector<bool> playersInGroupIsBot, bool isFinalRound) {
    const std::size_t count = playersInGroupIDs.size();
    // Checked before any state changes, because the loop below uses one index for all three lists
    // and a shorter one would be read past its end.
    if (count == 0 || playersInGroupNames.size() != count || playersInGroupIsBot.size() != count ||
        newRoomName.empty()) {
        Log::Warning("A match whose lists differ in length is ignored");
        return;
    }
    // This is a new match, so JoinMatchRoom may create the room instead of only joining it.
    isRejoing = false;
    TournamentLocalMatchResult::isItFinalMatch = isFinalRound;
    TournamentLocalMatchResult::stage =
        tournamentProgressController ? tournamentProgressController->TournamentStage() : 0;
    TournamentsLocalMatchResultCreate(playersInGroupIDs);
    // Emptied first, or the players of an earlier match would stay in the group.
    groupInMatch = {};
    for (std::size_t i = 0; i < count; ++i) {
        groupInMatch.playerListInGroup.push_back(
            std::make_shared<TournamentPlayer>(playersInGroupNames[i], playersInGroupIDs[i], playersInGroupIsBot[i]));
    }
    roomName = std::move(newRoomName);
    // Counts bots too, and becomes the size asked for when the room is created.
    roomSize = static_cast<int>(count);
    Log::Info("Going to the match {} of {} players", roomName, roomSize);
    // Comes last: the leaving event leads to LeftRoom, which needs the room name already stored.
    Network::LeaveRoom();
}

void TournamentMatchesCreator::LeftRoom() {
    // Leaving without a match waiting starts nothing, and the flag keeps a second routine from
    // starting while one runs.
    if (!roomName.empty() && !isJoining) {
        isJoining = true;
        StartRoutine(JoinMatchRoom());
    }
}

Routine TournamentMatchesCreator::JoinMatchRoom() {
    // Leaving the room is not the end of the change; the lobby is asked for only once the network
    // is ready again.
    co_await Until([] { return Network::State() == NetworkState::Ready; });
    if (!Network::InLobby()) {
        Network::JoinLobby(TournamentHostingController::tournamentLobby);
        // A lost connection ends the wait too, otherwise the routine would hang here with
        // isJoining set.
        co_await Until([] { return Network::InLobby() || Network::State() == NetworkState::Disconnected; });
    }
    if (!Network::InLobby()) {
        isJoining = false;
        co_return;
    }
    // The scene's map comes first, then the catalogue's, and null when there is neither.
    GameInfoCore::MapInfo = deathmatchMap ? deathmatchMap
                            : GameInfoCore::Maps
                                ? GameInfoCore::Maps->GetMapObjectBasedOnGivenMapName(MapNames::DeathMatchMap)
                                : nullptr;
    if (Network::CurrentLobby() != TournamentHostingController::tournamentLobby) {
        Network::LeaveLobby();
        isJoining = false;
        co_return;
    }
    if (const Ref<FadeCameraController> fade = FadeCameraController::Instance()) {
        fade->FadeOutSmooth();
    }
    if (const Ref<SceneLoader> loader = SceneLoader::Instance()) {
        // Set before the request to join, so that it already holds when the room is entered.
        loader->shouldLoadNewSceneOnJoinRoom = true;
    }
    WhileEnabled(Network::OnJoinRoomFailed, [this](RoomError, const std::string&) { DisconnectPlayerFroMaster(); });
    // A rejoining player only joins, since a newly created room would not be the match he left.
    // Otherwise whoever arrives first creates it.
    const bool accepted =
        isRejoing
            ? Network::JoinRoom(roomName)
            : Network::JoinOrCreateRoom(
                  roomName, TournamentRoomPropertiesController::GetDefaultTournamentDeathMatchRoomOptions(roomSize),
                  TournamentHostingController::tournamentLobby);
    // A request refused at once ends here, and one that fails later comes through the event above;
    // both disconnect the player.
    if (!accepted) {
        DisconnectPlayerFroMaster();
    }
    isJoining = false;
}

void TournamentMatchesCreator::DisconnectPlayerFroMaster() {
    Network::Disconnect();
    if (tournamentLobbyMenuController) {
        tournamentLobbyMenuController->TournamentRoomIsNoLongerLive();
    }
}

} // namespace Halvesk
