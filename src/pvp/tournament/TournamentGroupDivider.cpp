/*
 * Splits the qualified players into the match groups of a round. StartDividingIntoGroups first
 * calls Initialize, which moves players absent from the room to the unqualified side of the
 * leaderboard registry and copies the rest into a draw pool. GroupSizes then turns the pool's size
 * into a list of group sizes, and SelectPlayersToTournamentGroup fills one group per size by
 * drawing from the pool at random. The groups hold the same player records as the registry.
 */
#include "pvp/tournament/TournamentGroupDivider.h"

#include "lobby/browser/ServerListController.h"
#include "platform/math/Random.h"
#include "platform/network/Network.h"
#include "platform/system/Log.h"
#include "platform/system/Strings.h"
#include "pvp/tournament/TournamentLeaderboardController.h"
#include "pvp/tournament/TournamentLobbyMenus.h"
#include "pvp/tournament/web/AWSTournamentLeaderboardController.h"
#include "pvp/tournament/web/RejoinDBController.h"

#include <algorithm>

namespace Halvesk {

// Compares the references, not the ids, so a new record made for the same person does not match
// here. HasMember compares ids and still finds him.
bool TournamentGroup::CheckIfPlayerBelongsToGroup(const TournamentPlayerRef& tournamentPlayer) const {
    return (std::ranges::find(playerListInGroup, tournamentPlayer) != std::ranges::end(playerListInGroup));
}

bool TournamentGroup::HasMember(const std::string& persistentId) const {
    return (std::ranges::find(playerListInGroup, persistentId, &TournamentPlayer::PersistentPlayerID) !=
            std::ranges::end(playerListInGroup));
}

std::vector<std::string> TournamentGroup::MemberIds() const {
    std::vector<std::string> ids;
    for (const TournamentPlayerRef& member : playerListInGroup) {
        ids.push_back(member->PersistentPlayerID());
    }
    return ids;
}

// For six or more players, starts from as few groups as fours allow and turns some fours into
// threes until the sum fits. Each missing player costs one four: 10 players give 3 groups with
// rest 2, so the first 4 - 2 = 2 groups are threes, giving 3, 3, 4.
std::vector<int> TournamentGroupDivider::GroupSizes(int playerCount) {
    if (playerCount <= 0) {
        return {};
    }
    // Five needs its own case: the formula below would give two groups of three, one player too
    // many.
    if (playerCount == fivePlayersInDividerList) {
        return {twoPlayersInGroup, threePlayersInGroup};
    }
    if (playerCount < fivePlayersInDividerList) {
        return {playerCount};
    }
    const int groups = (playerCount + defaultMaxPlayersInGroup - 1) / defaultMaxPlayersInGroup;
    const int rest = playerCount % defaultMaxPlayersInGroup;
    std::vector<int> sizes;
    for (int i = 0; i < groups; ++i) {
        // With no rest, as with 8 players, every group stays at four.
        sizes.push_back(rest != 0 && i < defaultMaxPlayersInGroup - rest ? threePlayersInGroup
                                                                         : defaultMaxPlayersInGroup);
    }
    return sizes;
}

void TournamentGroupDivider::Initialize() {
    playerDividerList.clear();
    // A new vector rather than a cleared one, so whoever still holds the groups of an earlier
    // division keeps them unchanged.
    tournamentGroupList = std::make_shared<std::vector<TournamentGroup>>();
    TournamentLeaderboardController& registry = *tournamentLeaderboardController;
    const std::vector<Ref<NetworkPlayer>> others = Network::OtherPlayers();
    const auto isPresent = [&others](const std::string& id) {
        return std::ranges::any_of(others, [&id](const Ref<NetworkPlayer>& player) {
            return player->Property<std::string>(TournamentPlayer::photonPlayerPersistentIDKey) == id;
        });
    };
    // Loops over a copy because AddUnqualifiedPlayer erases from qualifiedPlayers.
    for (const TournamentPlayerRef& player : std::vector(registry.qualifiedPlayers)) {
        if (!isPresent(player->PersistentPlayerID())) {
            // Must come before AddUnqualifiedPlayer, which leaves the stage as it is and sends the
            // leaderboard out at once.
            --player->stageThatGetTo;
            registry.AddUnqualifiedPlayer(player);
        }
    }
    // Copied only after the absent are gone; the draw empties this copy and leaves the registry's
    // list alone.
    playerDividerList = registry.qualifiedPlayers;
    countOfPlayersInDividerList = static_cast<int>(playerDividerList.size());
    modulo = countOfPlayersInDividerList % defaultMaxPlayersInGroup;
    countOfGroups = (countOfPlayersInDividerList + defaultMaxPlayersInGroup - 1) / defaultMaxPlayersInGroup;
    Log::Info("(Divider initialization) Count Of Players In DividerList(qualified) {}at time: {}",
              countOfPlayersInDividerList, Time::Now());
    Log::Info("Count of other players in the room: {}", others.size());
    Log::Info("Count of groups :{}", countOfGroups);
    Log::Info("Modulo {}", modulo);
}

TournamentGroups TournamentGroupDivider::StartDividingIntoGroups() {
    Initialize();
    if (!AWSTournamentLeaderboardController::hasSavedScoresToAWS && rejoinDBController) {
        std::string players;
        for (const TournamentPlayerRef& player : tournamentLeaderboardController->qualifiedPlayers) {
            players += player->PersistentPlayerID();
        }
        rejoinDBController->RequestSaveQualifiedPlayers(ToText(ServerListController::RegionCode),
                                                        AWSTournamentLeaderboardController::tournamentId, players);
    }
    // Zero groups means that nobody qualified is present. The caller gets a null pointer, while
    // Groups() still gives an empty list.
    if (countOfGroups == 0) {
        Log::Error("Tournament Group List is Null");
        return nullptr;
    }
    if (countOfPlayersInDividerList == fivePlayersInDividerList) {
        Log::Info("Division for 5 players qualified(in divider list)");
    } else if (countOfPlayersInDividerList < fivePlayersInDividerList) {
        Log::Info("Division for 4 or less players qualified(in divider list)");
    }
    for (const int size : GroupSizes(countOfPlayersInDividerList)) {
        SelectPlayersToTournamentGroup(size);
    }
    if (tournamentInfoWindowController) {
        tournamentInfoWindowController->DrawTournamentGroupList(*tournamentGroupList);
    }
    return tournamentGroupList;
}

// Appends one group and moves up to maxPlayers from the pool into it. Initialize must have filled
// the pool first.
void TournamentGroupDivider::SelectPlayersToTournamentGroup(int maxPlayers) {
    Log::Info("Selecting players for tournament group with max players count: {} at time: {}", maxPlayers, Time::Now());
    TournamentGroup& group = tournamentGroupList->emplace_back();
    for (int i = 0; i < maxPlayers; ++i) {
        if (playerDividerList.empty()) {
            Log::Error("No Found Player because diveder list is empty");
            break;
        }
        const auto drawn = playerDividerList.begin() + Random.Range(0, static_cast<int>(playerDividerList.size()));
        group.playerListInGroup.push_back(*drawn);
        // Taking the drawn player out of the pool keeps him from landing in two groups.
        playerDividerList.erase(drawn);
    }
    std::string content = "Content of group:";
    for (const TournamentPlayerRef& member : group.playerListInGroup) {
        content += " " + member->PlayerName();
    }
    Log::Info("{}", content);
}

// The pointer leads into the vector of the current division, so it must not be kept past the next
// StartDividingIntoGroups, which replaces that vector.
const TournamentGroup*
TournamentGroupDivider::GetPlayerEnrolledGroup(const TournamentPlayerRef& tournamentPlayer) const {
    for (const TournamentGroup& group : *tournamentGroupList) {
        if (group.CheckIfPlayerBelongsToGroup(tournamentPlayer)) {
            return &group;
        }
    }
    Log::Error("You dont have a group");
    return nullptr;
}

} // namespace Halvesk
