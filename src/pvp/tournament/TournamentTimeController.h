#pragma once

#include "platform/network/NetworkedComponent.h"
#include "platform/system/GameState.h"
#include "platform/system/Time.h"

#include <chrono>

namespace Halvesk {

/// The tournament's timetable as every participant reckons it: from the planned start, an enrolment window, then
/// rounds of a preparation window and a game window, without end. The state of the tournament says which round it is.
///
/// "Now" is the clock's own reading of UTC, taken from the web clock on the host and outside rooms, from the host in a
/// tournament room, and carried on by a tick of one second. All of it is process-wide, so any code may ask.
class TournamentTimeController : public Component {
public:
    using Date = Time::Date;
    using Span = std::chrono::milliseconds;

    static constexpr int secondsInDay = 86400;
    static constexpr int secondsInHour = 3600;
    static constexpr int hoursInDay = 24;
    static constexpr int minutesInHour = 60;
    static constexpr int minutesInDay = 1440;
    static constexpr float delayOfCycleSynchronizingTimeOnline = 120.0f;

    /// The start of the next tournament's enrolment.
    static inline Date nextTournamentDate =
        std::chrono::sys_days(std::chrono::year(2018) / 7 / 2) + std::chrono::hours(13);
    static inline Span enrollmentDuration = std::chrono::minutes(5);
    static inline Span firstPreparationDuration = std::chrono::seconds(30);
    static inline Span preparationDuration = std::chrono::minutes(2);
    static inline Span gameDuration = std::chrono::minutes(7);
    static inline const auto kept = GameState::Initial(nextTournamentDate, enrollmentDuration, firstPreparationDuration,
                                                       preparationDuration, gameDuration);

    /// The reading of now; the device's clock until anything sets it.
    static Date StoredDateTime();
    static void SetStoredDateTime(Date date);

    static Span GetTimeToNextTournament();
    static bool IsWaitingForEnrollment() { return GetTimeToNextTournament() > Span::zero(); }
    static Span GetTimeToEnrollmentEnd();
    static bool IsDuringEnrollment();
    /// Ends the enrolment now, which brings every later window forward.
    static void SetEnrollmentFinish();
    static Date EnrollmentEnd() { return nextTournamentDate + enrollmentDuration; }

    static Span GetPreparationDuration(bool isFirstPreparation);
    static Span GetGameCycleDuration(bool isFirstPreparation);
    static Span GetGameCyclesDurationFromEnrollmentEnd(int numberOfCycles);
    static bool IsDuringPreparation();
    /// Zero outside a preparation window, and at its very end.
    static Span GetTimeToPreparationEnd();
    static bool IsDuringGame();
    /// How many preparation windows have ended by now: 0 until the first one has.
    static int EndedPreparations();
    /// The end of the game window of the cycle whose preparation was the given one, counting from 1.
    static Date GameWindowEnd(int preparation);

private:
    void Enabled() override;
    void Disabled() override;

    static Span GetTimeToNextTournamentWithNegative();
    Routine SynchronizeWithWebClock();
    Routine Tick();

    RoutineHandle webSynchronization;
    RoutineHandle tick;
};

/// Gives a player who enters a tournament room the host's reading of the time.
class TournamentTimeSynchronizer : public NetworkedComponent {
public:
    /// For the message's journey, in seconds.
    float timeOffset = 1.0f;

    static void DeclareCalls(RemoteCalls<TournamentTimeSynchronizer>& calls);

private:
    void Enabled() override;

    void RPCRequestTime(Sender sender, int playerID);
    void RPCSynchronizeTime(int year, int month, int day, int hour, int minute, int second);
};

} // namespace Halvesk
