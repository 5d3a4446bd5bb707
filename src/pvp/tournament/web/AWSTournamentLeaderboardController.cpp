/*
 * Asks the tournament service about a player's region, parses the JSON answer and hands the
 * finalists of one tournament to a callback. GetFromAWS puts both callbacks into statics, finds a
 * controller through Instance and sends through its `http`; OnGetFromAWSAnswered later reads the
 * same statics, so a second request made before the first answer replaces the callbacks of the
 * first. The other functions build the address, key and JSON of an upload. They use the id and
 * time stored by SetInitialDataOfTournament, which therefore has to run before them.
 */
#include "pvp/tournament/web/AWSTournamentLeaderboardController.h"

#include "platform/network/Network.h"
#include "platform/scene/Scenes.h"
#include "platform/storage/Data.h"
#include "platform/system/EnumNames.h"
#include "platform/system/FatalError.h"
#include "platform/system/Log.h"
#include "platform/web/Web.h"
#include "pvp/tournament/web/Http.h"
#include "pvp/tournament/web/TournamentHostingDatesGatherer.h"
#include "pvp/tournament/web/TournamentWebSettings.h"

#include <algorithm>

namespace Halvesk {

// The first controller to wake registers itself, and a later one destroys the object it sits on.
// Instance may already have registered this one before it woke; then neither branch applies and it
// stays.
void AWSTournamentLeaderboardController::Awake() {
    if (!instance) {
        instance = this;
    } else if (instance != this) {
        Object().Destroy();
    }
}

// Only the registered controller clears the registration. Without the comparison, a duplicate
// removed by Awake would unregister the one still in use.
void AWSTournamentLeaderboardController::Destroyed() {
    if (instance == this) {
        instance = nullptr;
    }
}

// The result of the search is stored in `instance`, so the scenes are searched only while nothing
// is registered. It can still be null when no scene has a controller, which GetFromAWS checks for.
AWSTournamentLeaderboardController* AWSTournamentLeaderboardController::Instance() {
    if (!instance) {
        instance = Scenes::Find<AWSTournamentLeaderboardController>();
    }
    return instance;
}

void AWSTournamentLeaderboardController::GetFromAWS(CloudRegionCode cloudRegionCode, const std::string& playerId,
                                                    OnGetFromAWS onGetFromAWS, OnGetFromAWSFailed onGetFromAWSFailed) {
    // Both values are escaped because they become path segments, where a slash or question mark
    // inside an id would change the route. Region "eu" and player "p1" end the address with
    // "/tournaments/region/eu/player/p1".
    const std::string url = TournamentWebSettings::BaseAddress() + "/tournaments/region/" +
                            EscapeUrlValue(EnumName(cloudRegionCode)) + "/player/" + EscapeUrlValue(playerId);
    // Stored before the controller is looked up, because the failure branch below already reports
    // through the static. The parameters are moved from here, so they must not be used further
    // down.
    OnGetFromAWSAction = std::move(onGetFromAWS);
    OnGetFromAWSFailedAction = std::move(onGetFromAWSFailed);
    AWSTournamentLeaderboardController* const controller = Instance();
    if (!controller || !controller->http) {
        Log::Error("Get AWS tournament leaderboard failed, error: no scene has a leaderboard client with its Http");
        if (OnGetFromAWSFailedAction) {
            OnGetFromAWSFailedAction("no leaderboard client");
        }
        return;
    }
    controller->http->Get(url, OnGetFromAWSAnswered);
}

void AWSTournamentLeaderboardController::OnGetFromAWSAnswered(const WebResponse& response) {
    // A copy, since an unreadable body sets it too: failed requests and unreadable answers then
    // share the report at the end.
    std::string error = response.error;
    if (error.empty()) {
        Log::Info("Get AWS tournament leaderboard response: {}", response.body);
        // With no success callback the body is not parsed at all, so an unreadable one goes
        // unreported in this case.
        if (!OnGetFromAWSAction) {
            return;
        }
        // Tests whether there is a list, not whether it has entries: the body `[]` yields an empty
        // list and counts as success, while nullopt falls through to the failure report.
        if (const auto finalists = GetPlayersFromJson(response.body)) {
            OnGetFromAWSAction(*finalists);
            return;
        }
        error = "the answer is no list of tournaments";
    }
    Log::Info("Get AWS tournament leaderboard failed, error: {}", error);
    if (OnGetFromAWSFailedAction) {
        OnGetFromAWSFailedAction(error);
    }
}

// Plain concatenation with no check of the input: `[]` becomes `{"tournaments":[]}`, the shape
// that AWSLastTournamentsLeaderboardEntriesDTO::FromData reads.
std::string AWSTournamentLeaderboardController::ConvertTournamentsJSONArrayToJSONObject(const std::string& json) {
    return "{\"tournaments\":" + json + "}";
}

std::optional<std::vector<AWSTournamentLeaderboardEntryDTO>>
AWSTournamentLeaderboardController::GetPlayersFromJson(const std::string& json) {
    // The array is read as it stands: wrapped in a text, a body such as `[], "x": 1` would pass for one.
    AWSLastTournamentsLeaderboardEntriesDTO all;
    // The answer is taken whole or not at all: a FatalError from one tournament leaves the loop
    // and also discards those already read.
    try {
        const Data answer = Data::Parse(json, "the tournament leaderboard");
        for (const Data& tournament : answer.Items()) {
            all.tournaments.push_back(AWSLastTournamentLeaderboardEntriesDTO::FromData(tournament));
        }
    } catch (const FatalError& error) {
        Log::Warning("{}", error.what());
        return std::nullopt;
    }
    // No tournaments is a valid answer, kept apart from nullopt. The return also guards front()
    // below, which needs at least one element.
    if (all.tournaments.empty()) {
        return std::vector<AWSTournamentLeaderboardEntryDTO>();
    }
    // Descending by id, compared as text, so the greatest comes first: "a1", "c3", "b2" become
    // "c3", "b2", "a1". Being stable, the sort keeps tournaments with equal ids in the order of
    // the answer, and the earliest of them wins.
    std::ranges::stable_sort(all.tournaments, std::ranges::greater(), &AWSLastTournamentLeaderboardEntriesDTO::id);
    return all.tournaments.front().finalists;
}

// The time is turned into text here because the upload record carries its date as a string.
void AWSTournamentLeaderboardController::SetInitialDataOfTournament(const TournamentHostingInfo& info) {
    tournamentId = info.id;
    tournamentEpochTimestamp = std::to_string(info.date.ToUnixSeconds());
}

void AWSTournamentLeaderboardController::SaveToAWS(const std::vector<TournamentPlayerRef>&) {}

void AWSTournamentLeaderboardController::SaveToLocalFile(const std::vector<TournamentPlayerRef>&) {}

void AWSTournamentLeaderboardController::SaveToAWSWithLocalFileBackup(const std::vector<TournamentPlayerRef>&) {}

std::string AWSTournamentLeaderboardController::GetApiUrlSet() {
    return TournamentWebSettings::BaseAddress() + "/tournaments/" + EscapeUrlValue(tournamentId);
}

std::string AWSTournamentLeaderboardController::GetXApiKey() {
    return TournamentWebSettings::ApiKey();
}

// Combines the stored start time with the region the network reports at the moment of the call, so
// the region is not remembered from when the tournament was set.
std::string
AWSTournamentLeaderboardController::GetLeaderboardSetJson(const std::vector<TournamentPlayerRef>& allPlayers) {
    const std::string json = AWSTournamentLeaderboardEntriesDTO{.date = tournamentEpochTimestamp,
                                                                .region = Network::CurrentRegion(),
                                                                .entries = TournamentPlayersToEntries(allPlayers)}
                                 .ToJson();
    Log::Info("Tournament leaderboard json: {}", json);
    return json;
}

// Rank comes from position alone, so the caller has to pass the players already ordered from best
// to last. Each reference is followed without a check and must point to a player.
std::vector<AWSTournamentLeaderboardEntryDTO>
AWSTournamentLeaderboardController::TournamentPlayersToEntries(const std::vector<TournamentPlayerRef>& players) {
    std::vector<AWSTournamentLeaderboardEntryDTO> entries;
    for (const TournamentPlayerRef& player : players) {
        // The size is read before the new entry is added, so ranks start at 1: for the third
        // player it is 2, which gives rank 3. `hits` and `deaths` take the totals, while the two
        // `lastStage` fields take Hits() and Deaths().
        entries.push_back({
            .playerId = player->PersistentPlayerID(),
            .rank = static_cast<std::int32_t>(entries.size() + 1),
            .name = player->playerName,
            .stage = player->stageThatGetTo,
            .hits = player->TotalHits(),
            .deaths = player->TotalDeaths(),
            .isFinalist = player->isFinal,
            .isSemifinalist = player->isSemiFinal,
            .semifinal = {.roomId = player->semiFinalRoomId, .semiFinalRankInRoom = player->semiFinalRankInRoom},
            .lastStageDeaths = player->Deaths(),
            .lastStageHits = player->Hits(),
        });
    }
    return entries;
}

std::string AWSTournamentLeaderboardController::GetLeaderboardGetJson(const std::string& mapName,
                                                                      const std::string& parkCode) {
    const std::string json = AWSTournamentLeaderboardGetDTO{.ParkCode = parkCode, .MapName = mapName}.ToJson();
    Log::Info("Tournament leaderboard json: {}", json);
    return json;
}

// Only logs the outcome: it neither retries nor changes `hasSavedScoresToAWS`.
void AWSTournamentLeaderboardController::OnTournamentLeaderboardSaved(const WebResponse& response) {
    if (response.error.empty()) {
        Log::Info("Tournament leaderboard uploaded to aws, response: {}", response.body);
    } else {
        Log::Info("Could not upload leaderboard to aws, error: {}", response.error);
    }
}

std::string AWSTournamentLeaderboardController::TournamentLeaderboardJsonBackupFilePath() {
    const DateTime now = DateTime::Now();
    return fmt::format("TournamentLeaderboardJsonBackup{}{}{}{}{}{}.txt", now.Year(), now.Month(), now.Day(),
                       now.Hour(), now.Minute(), now.Second());
}

} // namespace Halvesk
