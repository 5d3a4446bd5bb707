#include "progression/leaderboards/LeaderboardViewController.h"
#include "pvp/tournament/web/AWSTournamentLeaderboardDTOs.h"

#include <gtest/gtest.h>

namespace Halvesk {
namespace {

TEST(TournamentScore, ReadsStageHitsDeathsAndTheFinalistFromNineDigitsLeadingZerosIncluded) {
    const struct {
        std::int64_t score;
        int stage, hits, deaths;
        bool isFinalist;
    } cases[] = {
        {120340562, 11, 34, 943, true}, // a finalist's stage is one less than written
        {50129990, 5, 12, 0, false},    // eight digits: a leading zero
        {0, 0, 0, 0, false},
        {1, 0, 0, 999, false}, // the finalist digit alone is 1: not a finalist
        {-5, 0, 0, 0, false},
    };
    for (const auto& expected : cases) {
        const AWSTournamentLeaderboardEntryDTO entry = DecodeTournamentScore(expected.score, 7, "Robin");
        EXPECT_EQ(entry.stage, expected.stage) << expected.score;
        EXPECT_EQ(entry.hits, expected.hits) << expected.score;
        EXPECT_EQ(entry.deaths, expected.deaths) << expected.score;
        EXPECT_EQ(entry.isFinalist, expected.isFinalist) << expected.score;
        EXPECT_EQ(entry.rank, 7);
        EXPECT_EQ(entry.name, "Robin");
        EXPECT_EQ(entry.playerId, "Robin");
    }
}

} // namespace
} // namespace Halvesk
