/*
 * Checks the tournament's timetable arithmetic and its small rules without launching the game. The
 * clock is shared static state: a test sets the planned start, then the stored time, and reads the
 * phases that follow from the two. The other tests are tables of inputs and expected results for
 * the countdown's text, the sizes of the groups, who qualifies and which region a time zone gets.
 */
#include "pvp/tournament/TournamentGroupDivider.h"
#include "pvp/tournament/TournamentLobbyMenus.h"
#include "pvp/tournament/TournamentMatchClassification.h"
#include "pvp/tournament/TournamentTimeController.h"

#include <gmock/gmock.h>

namespace Halvesk {
namespace {

using namespace std::chrono_literals;
using Clock = TournamentTimeController;
using Span = Clock::Span;

constexpr Clock::Date start = std::chrono::sys_days(std::chrono::year(2027) / 1 / 10) + std::chrono::hours(18);

/// What the clock says at one moment, counted from the tournament's planned start.
struct Moment {
    // Negative before the start.
    Span sinceStart;
    // One of the four holds in each row, and a boundary belongs to the phase that begins there: at
    // 0 s the player is enrolling, no longer waiting.
    bool waiting, enrolling, preparing, playing;
    // These stop at zero and do not go negative. The time to the enrolment's end already runs
    // before the start, 5:01 at one second ahead, while the time to the preparation's end is zero
    // outside a preparation.
    Span toNext, toEnrollmentEnd, toPreparationEnd;
    int endedPreparations;
};

TEST(TournamentClockTest, TellsEachPhaseOfTheDefaultTimetable) {
    Clock::nextTournamentDate = start;
    // Only the start is set, so the rows describe the default lengths: enrolment to 5:00, first
    // preparation to 5:30, first game to 12:30. After that, preparations of 2 minutes and games of
    // 7 take turns, which puts the later games at 14:30 and 23:30.
    const Moment moments[] = {
        {-1s, true, false, false, false, 1s, 5min + 1s, 0s, 0},
        {0s, false, true, false, false, 0s, 5min, 0s, 0},
        {4min + 59s, false, true, false, false, 0s, 1s, 0s, 0},
        // The enrolment's end is the first preparation's start.
        {5min, false, false, true, false, 0s, 0s, 30s, 0},
        {5min + 29s, false, false, true, false, 0s, 0s, 1s, 0},
        {5min + 30s, false, false, false, true, 0s, 0s, 0s, 1},
        {5min + 7min + 29s, false, false, false, true, 0s, 0s, 0s, 1},
        {5min + 7min + 30s, false, false, true, false, 0s, 0s, 2min, 1},
        {5min + 9min + 30s, false, false, false, true, 0s, 0s, 0s, 2},
        {5min + 18min + 30s, false, false, false, true, 0s, 0s, 0s, 3},
    };
    for (const Moment& moment : moments) {
        SCOPED_TRACE(std::to_string(std::chrono::duration_cast<std::chrono::seconds>(moment.sinceStart).count()) +
                     " s after the start");
        // The queries below take no time of their own but answer for the stored moment, so it has
        // to be set before them.
        Clock::SetStoredDateTime(start + moment.sinceStart);
        EXPECT_EQ(Clock::IsWaitingForEnrollment(), moment.waiting);
        EXPECT_EQ(Clock::IsDuringEnrollment(), moment.enrolling);
        EXPECT_EQ(Clock::IsDuringPreparation(), moment.preparing);
        EXPECT_EQ(Clock::IsDuringGame(), moment.playing);
        EXPECT_EQ(Clock::GetTimeToNextTournament(), moment.toNext);
        EXPECT_EQ(Clock::GetTimeToEnrollmentEnd(), moment.toEnrollmentEnd);
        EXPECT_EQ(Clock::GetTimeToPreparationEnd(), moment.toPreparationEnd);
        EXPECT_EQ(Clock::EndedPreparations(), moment.endedPreparations);
    }
    // The first cycle is 30 s and 7 min, each later one 2 min and 7 min: 7:30 + 9:00 + 9:00 =
    // 25:30. A count of zero or less gives an empty span, not a negative one.
    EXPECT_EQ(Clock::GetGameCyclesDurationFromEnrollmentEnd(3), 25min + 30s);
    EXPECT_EQ(Clock::GetGameCyclesDurationFromEnrollmentEnd(0), 0s);
    EXPECT_EQ(Clock::GetGameCyclesDurationFromEnrollmentEnd(-2), 0s);
    EXPECT_EQ(Clock::GameWindowEnd(1), start + 5min + 7min + 30s);
}

TEST(TournamentClockTest, EndingTheEnrolmentEarlyBringsEveryLaterWindowForward) {
    Clock::nextTournamentDate = start;
    Clock::SetStoredDateTime(start + 2min);
    // This moves the enrolment's end from 5:00 to the stored 2:00, and the rest is counted from
    // there: preparation until 2:30, and the game from 2:30 where it would have been 5:30.
    Clock::SetEnrollmentFinish();
    EXPECT_EQ(Clock::GetTimeToEnrollmentEnd(), 0s);
    EXPECT_FALSE(Clock::IsDuringEnrollment());
    EXPECT_TRUE(Clock::IsDuringPreparation());
    EXPECT_EQ(Clock::GetTimeToPreparationEnd(), 30s);
    Clock::SetStoredDateTime(start + 2min + 30s);
    EXPECT_TRUE(Clock::IsDuringGame());
}

TEST(TournamentClockTest, LabelsShowMinutesAndSeconds) {
    // Fractions are cut, not rounded, and whole hours are dropped, so 1 h 5 min reads "5:00". The
    // first pair fixes the element type, which lets the others be plain braces.
    for (const auto& [time, text] : {std::pair{Span(5min), "5:00"},
                                     {Span(59s), "0:59"},
                                     {Span(0s), "0:00"},
                                     {Span(1min + 5s + 900ms), "1:05"},
                                     {Span(1h + 5min), "5:00"}}) {
        EXPECT_EQ(TournamentLobbyMenuController::FormatTime(time), text);
    }
}

TEST(TournamentGroupsTest, SizesDependOnHowManyAreLeft) {
    // The sizes follow from the fewest groups of at most four, filled evenly with the larger ones
    // last. For 17 players, 17 / 4 rounded up is 5 groups; 3 in each leaves 2 over, so the last
    // two get 4.
    const std::vector<std::pair<int, std::vector<int>>> cases{{0, {}},
                                                              {1, {1}},
                                                              {2, {2}},
                                                              {4, {4}},
                                                              {5, {2, 3}},
                                                              {6, {3, 3}},
                                                              {7, {3, 4}},
                                                              {8, {4, 4}},
                                                              {9, {3, 3, 3}},
                                                              {10, {3, 3, 4}},
                                                              {11, {3, 4, 4}},
                                                              {12, {4, 4, 4}},
                                                              {13, {3, 3, 3, 4}},
                                                              {17, {3, 3, 3, 4, 4}}};
    for (const auto& [players, sizes] : cases) {
        EXPECT_EQ(TournamentGroupDivider::GroupSizes(players), sizes) << players << " players";
    }
}

// The limit lies between two and three players. Five players, divided into 2 and 3, would thus
// send 1 + 2 = 3 on.
TEST(TournamentGroupsTest, TheFirstTwoOfALargerRoomQualifyAndTheFirstOfASmallOne) {
    struct Case {
        int rank, players;
        bool qualifies;
    };
    for (const Case& each :
         {Case{1, 1, true}, {1, 2, true}, {2, 2, false}, {2, 3, true}, {3, 3, false}, {2, 4, true}, {3, 4, false}}) {
        EXPECT_EQ(TournamentMatchClassification::isQualified(each.rank, each.players), each.qualifies)
            << "place " << each.rank << " of " << each.players;
    }
}

} // namespace
} // namespace Halvesk

namespace Halvesk {
namespace {

TEST(TournamentRegionTest, TheTimeZonesWholeHoursChooseTheRegion) {
    // The edges are 4 and 5 hours, between Europe and Asia, and -1 and 0, between the US and
    // Europe.
    for (const auto& [hours, region] : {std::pair{2, CloudRegionCode::eu},
                                        {4, CloudRegionCode::eu},
                                        {5, CloudRegionCode::asia},
                                        {0, CloudRegionCode::eu},
                                        {-5, CloudRegionCode::us},
                                        {-1, CloudRegionCode::us},
                                        {12, CloudRegionCode::asia}}) {
        EXPECT_EQ(SmallTournamentCanvasController::RegionForOffset(hours), region) << hours;
    }
}

} // namespace
} // namespace Halvesk
