/*
 * Feeds sample data to the tournament's leaderboard code, so that a tester can look at what comes
 * out. TestSaving and TestGetting are independent of each other and can be called in any order,
 * while REVozaLeaderboardTester does its work in Start.
 */
#include "devtools/tournament/TournamentWebTesters.h"

#include "foundation/game/CloudRegionCode.h"
#include "platform/system/Log.h"
#include "pvp/tournament/web/AWSTournamentLeaderboardController.h"
#include "pvp/tournament/web/AWSTournamentLeaderboardDTOs.h"

namespace Halvesk {

void AWSTournmentLeaderboardsTester::TestSaving() {
    // These fields are static, so the sample tournament stays set after this component is gone,
    // until something sets them again.
    AWSTournamentLeaderboardController::tournamentId = sampleTournamentId;
    AWSTournamentLeaderboardController::tournamentEpochTimestamp = sampleEpochTimestamp;
    samplePlayers = {std::make_shared<TournamentPlayer>("Tester", "0", false),
                     std::make_shared<TournamentPlayer>("Practice archer 2", "2", true)};
}

void AWSTournmentLeaderboardsTester::TestGetting() {
    AWSTournamentLeaderboardController::GetFromAWS(
        CloudRegionCode::eu, "playerId",
        [](const std::vector<AWSTournamentLeaderboardEntryDTO>& entries) {
            std::string names = "received players:";
            for (const AWSTournamentLeaderboardEntryDTO& entry : entries) {
                names += "\n" + entry.name;
            }
            Log::Info("{}", names);
        },
        nullptr);
}

void REVozaLeaderboardTester::Start() {
    AWSTournamentLeaderboardEntriesDTO record;
    record.entries = {
        {.playerId = "1", .rank = 3, .name = "one", .stage = 5, .hits = 6, .deaths = 10, .isFinalist = true},
        {.playerId = "2", .rank = 4, .name = "two", .stage = 4, .hits = 8, .deaths = 5, .isFinalist = false},
    };
    const std::string json = record.ToJson();
    // The file is written from these two players, not from the record above: they share ids and
    // names with it, but its ranks, stages and hits are seen only in the logged JSON.
    AWSTournamentLeaderboardController::SaveToLocalFile(
        {std::make_shared<TournamentPlayer>("one", "1", false), std::make_shared<TournamentPlayer>("two", "2", false)});
    Log::Info("REVozaLeaderboardTester json: {}", json);
}

} // namespace Halvesk
