/*
 * Keeps one clock reading for the tournament and works out from it which window is open. The
 * reading is a single static value: Tick moves it on each second, and a time from the web or from
 * the host replaces it. The host, or a player outside a room, asks the web, while the other
 * players in a room ask the host through TournamentTimeSynchronizer. After enrolment the schedule
 * is a chain of cycles, each a preparation followed by a game, where the first preparation has a
 * length of its own.
 */
#include "pvp/tournament/TournamentTimeController.h"

#include "platform/network/Network.h"
#include "platform/system/Log.h"
#include "pvp/tournament/web/GlobalTimeController.h"

#include <fmt/chrono.h>

namespace Halvesk {
namespace {

using Span = TournamentTimeController::Span;
using Date = TournamentTimeController::Date;

std::optional<Date>& Reading() {
    static std::optional<Date> reading;
    return reading;
}

Date FromDateTime(const DateTime& date) {
    // The two clocks count from different epochs, so the Unix epoch's ticks come off first; the
    // division then drops what is left below a millisecond.
    return Date(std::chrono::milliseconds((date.Ticks() - DateTime::UnixEpochTicks) / TimeSpan::TicksPerMillisecond));
}

Span NonNegative(Span span) {
    return std::max(span, Span::zero());
}

} // namespace

Date TournamentTimeController::StoredDateTime() {
    if (!Reading()) {
        Reading() = Time::UtcNow();
    }
    return *Reading();
}

void TournamentTimeController::SetStoredDateTime(Date date) {
    Log::Info("!!!Synchronized time from: {:%F %T}to: {:%F %T}", StoredDateTime(), date);
    Reading() = date;
}

Span TournamentTimeController::GetTimeToNextTournamentWithNegative() {
    return nextTournamentDate - StoredDateTime();
}

Span TournamentTimeController::GetTimeToNextTournament() {
    return NonNegative(GetTimeToNextTournamentWithNegative());
}

Span TournamentTimeController::GetTimeToEnrollmentEnd() {
    // The negative form is needed here: 4 minutes into an enrolment of 10 it gives -4 + 10 = 6,
    // where a value held at zero would give 10.
    return NonNegative(GetTimeToNextTournamentWithNegative() + enrollmentDuration);
}

bool TournamentTimeController::IsDuringEnrollment() {
    const Span toStart = GetTimeToNextTournamentWithNegative();
    return toStart <= Span::zero() && toStart + enrollmentDuration > Span::zero();
}

void TournamentTimeController::SetEnrollmentFinish() {
    // Makes the enrolment exactly as long as the time since it began, so IsDuringEnrollment turns
    // false at this very reading.
    enrollmentDuration = std::chrono::duration_cast<Span>(StoredDateTime() - nextTournamentDate);
}

Span TournamentTimeController::GetPreparationDuration(bool isFirstPreparation) {
    return isFirstPreparation ? firstPreparationDuration : preparationDuration;
}

Span TournamentTimeController::GetGameCycleDuration(bool isFirstPreparation) {
    return gameDuration + GetPreparationDuration(isFirstPreparation);
}

Span TournamentTimeController::GetGameCyclesDurationFromEnrollmentEnd(int numberOfCycles) {
    if (numberOfCycles <= 0) {
        return Span::zero();
    }
    // With a first preparation of 5 minutes, later ones of 2 and games of 10, three cycles take 15
    // + 2 * 12 = 39 minutes.
    return GetGameCycleDuration(true) + (numberOfCycles - 1) * GetGameCycleDuration(false);
}

bool TournamentTimeController::IsDuringPreparation() {
    const Date now = StoredDateTime();
    bool answer = false;
    bool first = true;
    // Walks the cycles that have begun, and the last of them decides. With lengths of 5, 2 and 10,
    // minute 16 after enrolment falls in the second cycle, which starts at 15 and prepares until
    // 17, so the answer is true. A cycle must be longer than zero or the loop would not end.
    for (Date start = EnrollmentEnd(); start <= now; first = false) {
        answer = now < start + GetPreparationDuration(first);
        start += GetGameCycleDuration(first);
    }
    return answer;
}

Span TournamentTimeController::GetTimeToPreparationEnd() {
    const Date now = StoredDateTime();
    Span answer = Span::zero();
    bool first = true;
    for (Date start = EnrollmentEnd(); start <= now; first = false) {
        const Date end = start + GetPreparationDuration(first);
        answer = now <= end ? end - now : Span::zero();
        start += GetGameCycleDuration(first);
    }
    return answer;
}

bool TournamentTimeController::IsDuringGame() {
    const Date now = StoredDateTime();
    bool answer = false;
    // Games start one regular cycle apart, as each later preparation follows the game before it:
    // at 5, 17 and 29 minutes for the lengths 5, 2 and 10.
    for (Date start = EnrollmentEnd() + firstPreparationDuration; start <= now; start += GetGameCycleDuration(false)) {
        answer = now < start + gameDuration;
    }
    return answer;
}

int TournamentTimeController::EndedPreparations() {
    const Date now = StoredDateTime();
    int ended = 0;
    bool first = true;
    // The moment a preparation ends already counts: at minute 17 of such a schedule the ends at 5
    // and 17 are both reached, which gives 2.
    for (Date start = EnrollmentEnd(); start + GetPreparationDuration(first) <= now; first = false) {
        ++ended;
        start += GetGameCycleDuration(first);
    }
    return ended;
}

Date TournamentTimeController::GameWindowEnd(int preparation) {
    return EnrollmentEnd() + GetGameCyclesDurationFromEnrollmentEnd(preparation);
}

void TournamentTimeController::Enabled() {
    if (!Network::InRoom() || Network::IsMaster()) {
        Reading() = Time::UtcNow();
        webSynchronization = StartRoutine(SynchronizeWithWebClock());
    }
    tick = StartRoutine(Tick());
}

void TournamentTimeController::Disabled() {
    Reading() = Time::UtcNow();
    tick.Stop();
    webSynchronization.Stop();
}

Routine TournamentTimeController::SynchronizeWithWebClock() {
    for (;;) {
        GlobalTimeController::GetCurrentGlobalTimeAsync([](DateTime date) { SetStoredDateTime(FromDateTime(date)); });
        co_await RealSeconds(delayOfCycleSynchronizingTimeOnline);
    }
}

Routine TournamentTimeController::Tick() {
    for (;;) {
        co_await RealSeconds(1);
        Reading() = StoredDateTime() + std::chrono::seconds(1);
    }
}

void TournamentTimeSynchronizer::DeclareCalls(RemoteCalls<TournamentTimeSynchronizer>& calls) {
    calls.Add<&TournamentTimeSynchronizer::RPCRequestTime>("RPCRequestTime", From::Anyone);
    // Only the host's reading counts.
    calls.Add<&TournamentTimeSynchronizer::RPCSynchronizeTime>("RPCSynchronizeTime", From::Master);
}

void TournamentTimeSynchronizer::Enabled() {
    if (Network::InRoom() && !Network::IsMaster()) {
        Call<&TournamentTimeSynchronizer::RPCRequestTime>(To::Master, Network::LocalPlayer()->ActorNumber());
    }
}

void TournamentTimeSynchronizer::RPCRequestTime(Sender sender, int playerID) {
    // The answer goes to whoever asked, whatever number he gave.
    const Ref<NetworkPlayer> player = Network::FindPlayer(playerID);
    if (!Network::IsMaster() || !player || player != sender.player) {
        return;
    }
    using namespace std::chrono;
    const Date now = TournamentTimeController::StoredDateTime();
    const sys_days day = floor<days>(now);
    const year_month_day date(day);
    // Only whole seconds are sent: 14:03:27.8 goes out as 14, 3, 27.
    const hh_mm_ss time(floor<seconds>(now - day));
    Call<&TournamentTimeSynchronizer::RPCSynchronizeTime>(
        player, static_cast<int>(date.year()), static_cast<int>(static_cast<unsigned>(date.month())),
        static_cast<int>(static_cast<unsigned>(date.day())), static_cast<int>(time.hours().count()),
        static_cast<int>(time.minutes().count()), static_cast<int>(time.seconds().count()));
}

void TournamentTimeSynchronizer::RPCSynchronizeTime(int year, int month, int day, int hour, int minute, int second) {
    using namespace std::chrono;
    const year_month_day date{std::chrono::year(year), std::chrono::month(static_cast<unsigned>(month)),
                              std::chrono::day(static_cast<unsigned>(day))};
    // ok() also refuses days that a month lacks, such as 31 February, which the conversion to
    // sys_days below would otherwise roll over into March.
    if (!date.ok() || hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59) {
        Log::Warning("The host's time {}-{}-{} {}:{}:{} is no date", year, month, day, hour, minute, second);
        return;
    }
    // timeOffset is in seconds and is added rounded to milliseconds: 0.25 adds 250 ms.
    const Date received =
        sys_days(date) + hours(hour) + minutes(minute) + seconds(second) + milliseconds(lround(timeOffset * 1000));
    TournamentTimeController::SetStoredDateTime(received);
}

} // namespace Halvesk
