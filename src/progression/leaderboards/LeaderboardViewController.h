#pragma once

#include "platform/math/Vector.h"
#include "platform/scene/Component.h"
#include "platform/store/Store.h"
#include "progression/leaderboards/EntryView.h"
#include "progression/leaderboards/OculusLeaderboardsController.h"

#include <string>
#include <vector>

namespace Halvesk {

class PlayerStatistics;
class TournamentTopPlayerSpot;
struct AWSTournamentLeaderboardEntryDTO;

enum class LeaderboardRequestState { None = 0, RequestingGlobalTop = 1, RequestingPlayerAround = 2 };

/// A tournament result as a store's score holds it: nine decimal digits of stage, hits, 999 minus deaths and a
/// finalist digit, so that a better result is a higher score. The name is the entry's user name.
AWSTournamentLeaderboardEntryDTO DecodeTournamentScore(std::int64_t score, int rank, const std::string& name);
/// The score that decodes to that result, each field held to the digits it has: stages to 98, hits and deaths to 999.
std::int64_t EncodeTournamentScore(int stage, int hits, int deaths, bool isFinalist);

/// The leaderboards window's store tables: the best entries, and the entries around the player unless he stands
/// among the best. It also writes the match's points.
class LeaderboardViewController : public Component {
public:
    // Set by the scene.
    int entryCount = 10;
    std::vector<Ref<EntryView>> GlobalTop;
    std::vector<Ref<EntryView>> PlayerAround;
    /// A board of packed tournament results, shown in the tournament rows.
    bool isTournamentLeaderbord = false;
    std::vector<Ref<TournamentTopPlayerSpot>> GlobalTopTournament;
    std::vector<Ref<TournamentTopPlayerSpot>> PlayerAroundTournament;
    Ref<SceneObject> GlobalTopLeaderboard;
    Ref<SceneObject> PlayerAroundLeaderboard;
    Ref<SceneObject> loadingIndicator;
    Ref<SceneObject> noTournamentLeaderboardIndicator;
    /// Where the top table stands when it is shown alone.
    Ref<SceneObject> Top10LeaderboardPosition;
    Ref<PlayerStatistics> playerStatistics;
    Ref<OculusLeaderboardsController> oculusLeaderboardsController;

    /// The board's name is known; until then refreshes and uploads wait.
    bool IsLeaderboardFound = false;

    bool IsLeaderboardLoading() const { return isLeaderboardLoading; }
    void SetIsLeaderboardLoading(bool isLoading);

    /// Refreshes both tables; the answers come in later frames. A failed answer leaves the loading sign.
    Routine UpdateLeaderboard();
    /// Uploads the points of the match once the board is known. Entries are never forced, whatever the flag says.
    Routine SaveScore(bool isForcingScoreUpdate);
    Routine SaveScore(int score, bool isForcingScoreUpdate);
    void SetLeaderboardEntry(bool isForcingScoreUpdate);
    void SetLeaderboardEntry(int score, bool isForcingScoreUpdate);

    void SetLeaderboardPlayerName(const std::string& name) { leaderboardPlayerName = name; }
    const std::string& LeaderboardPlayerName() const { return leaderboardPlayerName; }
    void UpdateLeaderboardTable(const std::vector<LeaderboardEntry>& entries, LeaderboardRequestState state);

    /// An answer of the store, for the table of that type.
    void OnEntries(LeaderboardType type, const StoreAnswer<std::vector<StoreScore>>& answer);

private:
    void Awake() override;
    void Disabled() override;

    void FillTop(const std::vector<LeaderboardEntry>& entries);
    void FillAround(const std::vector<LeaderboardEntry>& entries);

    bool isLeaderboardLoading = false;
    bool shouldDisplayPlayerAroundLeaderboard = false;
    bool getRequestingGlobalTop = false;
    bool getRequesingPlayerAround = false;
    /// Whether the last tournament answer left anything to show.
    bool hasTournamentEntries = true;
    std::string leaderboardPlayerName;
    Vector3 globalTopLeaderboardInitialLocalPosition{};
};

} // namespace Halvesk
