/*
 * Checks how a tournament result is packed into one integer whose plain numeric order is the
 * ranking. From the left the nine digits hold two for the stage, three for the hits, three for 999
 * minus the deaths and one for the finalist mark. Decoding is tested on fixed scores, then
 * encoding is tested by reading results back, by comparing neighbours in rank and by exceeding
 * each field.
 */
#include "progression/leaderboards/LeaderboardViewController.h"
#include "pvp/tournament/web/AWSTournamentLeaderboardDTOs.h"

#include <gtest/gtest.h>

#include <algorithm>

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
        // The one name passed in fills both the name and the player id.
        EXPECT_EQ(entry.playerId, "Robin");
    }
}

TEST(TournamentScore, AWrittenResultReadsBackAndRanksStageThenHitsThenFewerDeathsThenTheFinal) {
    const struct {
        int stage, hits, deaths;
        bool isFinalist;
    } results[] = {{1, 0, 0, false}, {2, 7, 3, false}, {2, 7, 3, true}, {11, 34, 943, true}, {98, 999, 0, true}};
    for (const auto& result : results) {
        const std::int64_t score = EncodeTournamentScore(result.stage, result.hits, result.deaths, result.isFinalist);
        const AWSTournamentLeaderboardEntryDTO entry = DecodeTournamentScore(score, 1, "Robin");
        EXPECT_EQ(entry.stage, result.stage) << score;
        EXPECT_EQ(entry.hits, result.hits) << score;
        EXPECT_EQ(entry.deaths, result.deaths) << score;
        EXPECT_EQ(entry.isFinalist, result.isFinalist) << score;
    }
    // The round trip alone would still pass if both functions changed in the same way, so one
    // written score is fixed as well.
    EXPECT_EQ(EncodeTournamentScore(11, 34, 943, true), 120340562);

    // Each one better than the one before.
    const std::int64_t ladder[] = {
        EncodeTournamentScore(1, 999, 0, false), EncodeTournamentScore(2, 0, 999, false),
        EncodeTournamentScore(2, 1, 999, false), EncodeTournamentScore(2, 1, 998, false),
        EncodeTournamentScore(2, 1, 998, true),
    };
    // Looks for a neighbour that is not greater than the one before it. Finding none, and so
    // reaching the end, proves that the ladder rises strictly.
    EXPECT_TRUE(std::ranges::adjacent_find(ladder, std::ranges::greater_equal{}) == std::end(ladder));

    // Beyond its digits a field is held at their most, and never spills into the next.
    const AWSTournamentLeaderboardEntryDTO held =
        DecodeTournamentScore(EncodeTournamentScore(120, 1500, 2000, false), 1, "");
    // The most is 98, not 99, because a finalist's stage is written one higher and still has to
    // fit into two digits.
    EXPECT_EQ(held.stage, 98);
    EXPECT_EQ(held.hits, 999);
    EXPECT_EQ(held.deaths, 999);
}

} // namespace
} // namespace Halvesk
