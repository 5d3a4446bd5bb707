#pragma once

#include "platform/network/NetworkedComponent.h"
#include "platform/scene/SceneService.h"
#include "platform/system/GameState.h"
#include "pvp/tournament/TournamentGroupDivider.h"

namespace Halvesk {

struct Map;
class TournamentLobbyMenuController;
class TournamentProgressController;

/// Sends each group of a round into a match room of its own. The host only names the room and tells the members;
/// each of them leaves the tournament room and joins the room of that name, which the first to arrive creates.
class TournamentMatchesCreator : public NetworkedComponent, public SceneService<TournamentMatchesCreator> {
public:
    static constexpr int minRoomId = 0;
    static constexpr int maxRoomId = 10000;

    /// The players of the coming match, and so its room's limit.
    static inline int roomSize = 0;
    static inline const auto kept = GameState::Initial(roomSize);

    // Set by the scene.
    Ref<TournamentProgressController> tournamentProgressController;
    Ref<TournamentLobbyMenuController> tournamentLobbyMenuController;
    /// The deathmatch map; the catalogue's when unset.
    const Map* deathmatchMap = nullptr;

    /// The host's groups of the latest round.
    TournamentGroups debugTournamentGroupList;

    const std::string& RoomName() const { return roomName; }
    void SetRoomName(std::string name) { roomName = std::move(name); }
    bool IsRejoing() const { return isRejoing; }
    void SetRejoing(bool rejoining) { isRejoing = rejoining; }
    const TournamentGroup& GroupInMatch() const { return groupInMatch; }

    /// The host's.
    void CreateMatches(const TournamentGroups& tournamentGroups);
    static void TournamentsLocalMatchResultCreate(const std::vector<std::string>& playersInGroupIDs);
    void DisconnectPlayerFroMaster();

    static void DeclareCalls(RemoteCalls<TournamentMatchesCreator>& calls);

private:
    void Awake() override { TryClaimInstance(); }
    void Enabled() override;

    void SendGroup(TournamentGroup& group, bool isFinalRound);
    void RPCCreateOrJoinMatch(std::string roomName, std::vector<std::string> playersInGroupIDs,
                              std::vector<std::string> playersInGroupNames, std::vector<bool> playersInGroupIsBot,
                              bool isFinalRound);
    void LeftRoom();
    Routine JoinMatchRoom();

    std::string roomName;
    bool isRejoing = false;
    TournamentGroup groupInMatch;
    bool isJoining = false;
};

} // namespace Halvesk
