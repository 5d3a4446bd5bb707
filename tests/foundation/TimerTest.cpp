/*
 * Drives a timer through simulated time and checks the events it raises, the seconds it shows and
 * the text it formats. Each test starts with a new timer whose finish and warning events are
 * already being counted.
 */
#include "foundation/time/Timer.h"
#include "platform/system/Frame.h"
#include "support/SceneTest.h"

namespace Halvesk {
namespace {

class TimerTest : public SceneTest {
protected:
    TimerTest() {
        timer.OnCountdownFinish.Add([this] { ++finishes; });
        timer.SecondToLast.Add([this] { ++warnings; });
    }

    Timer& timer = NewObject().Add<Timer>();
    int finishes = 0;
    int warnings = 0;
};

TEST_F(TimerTest, ACountdownShowsWholeSecondsRoundedUpAndEndsOnce) {
    std::vector<int> shown;
    timer.OnSecondChanged.Add([&] { shown.push_back(timer.GetSeconds()); });
    timer.SetTimeInSeconds(3, true);
    // One second more than the countdown needs, so that a repeated finish or a second below zero
    // would be noticed.
    Step(4);

    EXPECT_THAT(shown, testing::ElementsAre(3, 2, 1, 0));
    EXPECT_EQ(warnings, 1);
    EXPECT_EQ(finishes, 1);
    EXPECT_FALSE(timer.IsCounting());
    EXPECT_EQ(timer.ActualTimeInSeconds(), 0);
}

TEST_F(TimerTest, LandingExactlyOnZeroEndsItButBeingSetToZeroDoesNot) {
    // Both numbers are powers of two, so two frames subtract to exactly zero without rounding.
    timer.SetTimeInSeconds(0.0625f, true);
    RunFrame(0.03125f);
    RunFrame(0.03125f);
    EXPECT_EQ(finishes, 1);

    timer.SetTimeInSeconds(0, true);
    Step(1);
    EXPECT_EQ(finishes, 1);
    // Unlike setting the time to zero, synchronising to zero does raise the finish.
    timer.SynchronizeTime(0);
    EXPECT_EQ(finishes, 2);
}

TEST_F(TimerTest, OnceTurnedRoundItKeepsCountingUp) {
    timer.StartCountingUp(true);
    timer.SetTimeInMinutes(2, true);
    Step(6.5f);
    // 126.5 s is rounded up to 127 for the clock, while the detailed text keeps the fraction.
    EXPECT_EQ(timer.GetStringMinutes() + ":" + timer.GetStringSeconds(), "02:07");
    EXPECT_THAT(timer.GetStringFullInfoAboutSeconds(), testing::MatchesRegex("06\\.[45][0-9][0-9]"));
}

TEST_F(TimerTest, SpellsTimes) {
    // Rounding up comes before splitting into minutes, so 59.2 becomes 60 and then 01:00, not
    // 00:60.
    EXPECT_EQ(Timer::GetStringConvertTimeTostring(59.2f, TimeFormat::mmss), "01:00");
    EXPECT_EQ(Timer::GetStringConvertTimeTostring(3725, TimeFormat::hhmmss), "01:02:05");
    // 90000 s are 25 hours, and the hours wrap at 24.
    EXPECT_EQ(Timer::GetStringConvertTimeTostring(90000, TimeFormat::hhmmss), "01:00:00");
    EXPECT_EQ(Timer::GetStringConvertTimeTostring(0.01f, TimeFormat::ss), "01");
}

} // namespace

} // namespace Halvesk
