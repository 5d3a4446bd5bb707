#pragma once

#include "platform/scene/SceneService.h"
#include "pvp/tournament/TournamentPlayer.h"

#include <memory>
#include <vector>

namespace Halvesk {

class TournamentInfoWindowController;
class TournamentLeaderboardController;
class RejoinDBController;

/// The players of one match of a round, in the order they were drawn.
struct TournamentGroup {
    std::vector<TournamentPlayerRef> playerListInGroup;
    /// The match room's name, which the match creator gives it.
    std::string roomName;

    const std::string& RoomName() const { return roomName; }
    /// Whether that very record is a member.
    bool CheckIfPlayerBelongsToGroup(const TournamentPlayerRef& tournamentPlayer) const;
    bool HasMember(const std::string& persistentId) const;
    std::vector<std::string> MemberIds() const;
};

using TournamentGroups = std::shared_ptr<std::vector<TournamentGroup>>;

/// Divides the host's qualified players into the groups of a round: groups of two to four, or all in one group when
/// four or fewer are left. The draw is at random.
class TournamentGroupDivider : public Component, public SceneService<TournamentGroupDivider> {
public:
    static constexpr int defaultMaxPlayersInGroup = 4;
    static constexpr int threePlayersInGroup = 3;
    static constexpr int fivePlayersInDividerList = 5;
    static constexpr int twoPlayersInGroup = 2;

    // Set by the scene.
    Ref<TournamentLeaderboardController> tournamentLeaderboardController;
    Ref<TournamentInfoWindowController> tournamentInfoWindowController;
    Ref<RejoinDBController> rejoinDBController;

    /// The groups of a new division, or nothing when nobody is qualified.
    TournamentGroups StartDividingIntoGroups();
    /// Of the latest division. Below 2 the round is the final, at 2 the semifinal.
    int CountGroup() const { return countOfGroups; }
    const TournamentGroups& Groups() const { return tournamentGroupList; }
    /// The group of the latest division that holds that very record, if any.
    const TournamentGroup* GetPlayerEnrolledGroup(const TournamentPlayerRef& tournamentPlayer) const;

    /// The sizes of the groups for so many players, in the order they are formed.
    static std::vector<int> GroupSizes(int playerCount);

private:
    void Awake() override { TryClaimInstance(); }

    void Initialize();
    void SelectPlayersToTournamentGroup(int maxPlayers);

    std::vector<TournamentPlayerRef> playerDividerList;
    TournamentGroups tournamentGroupList = std::make_shared<std::vector<TournamentGroup>>();
    int countOfPlayersInDividerList = 0;
    int countOfGroups = 0;
    int modulo = 0;
};

} // namespace Halvesk
