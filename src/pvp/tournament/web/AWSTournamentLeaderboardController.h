#pragma once

#include "foundation/game/CloudRegionCode.h"
#include "foundation/game/GameInfo.h"
#include "platform/scene/Component.h"
#include "platform/system/GameState.h"
#include "pvp/tournament/TournamentPlayer.h"
#include "pvp/tournament/web/AWSTournamentLeaderboardDTOs.h"

#include <functional>
#include <string>
#include <vector>

namespace Halvesk {

class Http;
struct TournamentHostingInfo;
struct WebResponse;

/// Names the environment of the tournament service for a master's scene. It does nothing: the environment in force
/// is always GameInfo::awsEndpointType.
class AWSEndpointTypeSetterForMaster : public Component {
public:
    AWSEndpointType awsEndpointType = AWSEndpointType::Prod;
};

/// Fetches the finalists of a region's latest tournament for the main menu, and holds which tournament the host
/// runs. One per process.
class AWSTournamentLeaderboardController : public Component {
public:
    using OnGetFromAWS = std::function<void(const std::vector<AWSTournamentLeaderboardEntryDTO>&)>;
    using OnGetFromAWSFailed = std::function<void(const std::string&)>;

    // Set by the scene.
    Ref<Http> http;

    static inline Ref<AWSTournamentLeaderboardController> instance;
    /// Of the tournament being hosted, once the host has begun it.
    static inline std::string tournamentId;
    /// Its start, in Unix seconds.
    static inline std::string tournamentEpochTimestamp;
    /// Nothing uploads the scores, so it stays false and their savers always run.
    static inline bool hasSavedScoresToAWS = false;
    static inline const auto kept = GameState::Initial(tournamentId, tournamentEpochTimestamp, hasSavedScoresToAWS);
    /// Those of the latest GetFromAWS, which every answer still on its way reaches.
    static inline OnGetFromAWS OnGetFromAWSAction;
    static inline OnGetFromAWSFailed OnGetFromAWSFailedAction;
    /// For the top-ten view; no request raises it.
    static inline Event<const AWSTournamentLeaderboardEntriesResponseDTO&> OnResponseAcquired;

    /// The registered one, or else the first in the loaded scenes.
    static AWSTournamentLeaderboardController* Instance();

    /// The finalists of the region's latest tournament, in the service's order. `playerId` is the local player's
    /// persistent id.
    static void GetFromAWS(CloudRegionCode cloudRegionCode, const std::string& playerId, OnGetFromAWS onGetFromAWS,
                           OnGetFromAWSFailed onGetFromAWSFailed);
    static void SetInitialDataOfTournament(const TournamentHostingInfo& nextTorunamentToHostInfo);

    /// Accepted and ignored: no leaderboard is uploaded, and no backup written.
    static void SaveToAWS(const std::vector<TournamentPlayerRef>& allPlayers);
    static void SaveToLocalFile(const std::vector<TournamentPlayerRef>& allPlayers);
    static void SaveToAWSWithLocalFileBackup(const std::vector<TournamentPlayerRef>& allPlayers);

    /// The finalists of the answer's tournament with the greatest id. Anything but a JSON array of tournaments, or
    /// a tournament that is not as the service writes one, gives nothing.
    static std::optional<std::vector<AWSTournamentLeaderboardEntryDTO>> GetPlayersFromJson(const std::string& json);
    static std::string ConvertTournamentsJSONArrayToJSONObject(const std::string& json);

    // The pieces of an upload, which nothing sends.
    static std::string GetApiUrlSet();
    static std::string GetXApiKey();
    static std::string GetLeaderboardSetJson(const std::vector<TournamentPlayerRef>& allPlayers);
    static std::string GetLeaderboardGetJson(const std::string& mapName, const std::string& parkCode);
    static void OnTournamentLeaderboardSaved(const WebResponse& response);
    static std::string TournamentLeaderboardJsonBackupFilePath();
    static std::vector<AWSTournamentLeaderboardEntryDTO>
    TournamentPlayersToEntries(const std::vector<TournamentPlayerRef>& players);

private:
    void Awake() override;
    void Destroyed() override;

    static void OnGetFromAWSAnswered(const WebResponse& response);
};

} // namespace Halvesk
