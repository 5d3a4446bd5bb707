/*
 * Keeps the time as one float, gameTime, and derives the clock's parts from it. While counting,
 * Update moves it by the frame's time, and SplitTime then refreshes the parts and raises the
 * change events. A countdown ends in FinishCountdown, reached from CountDown or SynchronizeTime.
 * Setting a time changes gameTime alone, so the parts keep their old values until the next
 * counting frame.
 */
#include "foundation/time/Timer.h"

#include <cmath>
#include <fmt/core.h>

namespace Halvesk {
namespace {

constexpr int secondsPerMinute = 60;
constexpr int minutesPerHour = 60;
constexpr int hoursPerDay = 24;
constexpr int daysPerYear = 365;
/// Keeps a time from a peer within what an integer holds.
constexpr float longestTime = 1e9f;

/// A time in whole units, rounded up.
struct ClockReading {
    // 3661.2 becomes 3662 whole seconds: 2 seconds remain and 61 minutes carry on, which give 1
    // minute and 1 hour. Days start again from 0 after 364.
    explicit ClockReading(float time) {
        int rest = CeilToInt(Clamp(time, -longestTime, longestTime));
        seconds = rest % secondsPerMinute;
        rest /= secondsPerMinute;
        minutes = rest % minutesPerHour;
        rest /= minutesPerHour;
        hours = rest % hoursPerDay;
        days = rest / hoursPerDay % daysPerYear;
    }

    int seconds;
    int minutes;
    int hours;
    int days;
};

std::string TwoDigits(int value) {
    return fmt::format("{:02}", value);
}

} // namespace

void Timer::SetTimeInSeconds(float time, bool isActive) {
    gameTime = time;
    isCounting = isActive;
}

void Timer::SetTimeInMinutes(float time, bool isActive) {
    SetTimeInSeconds(time * secondsPerMinute, isActive);
}

void Timer::StartCountingUp(bool isActive) {
    isCountingDown = false;
    SetTimeInSeconds(0, isActive);
}

void Timer::SynchronizeTime(float time) {
    gameTime = time;
    // A stopped timer takes the value without raising an event.
    if (time <= 0 && isCounting) {
        FinishCountdown();
    }
}

void Timer::SetSeconds(int value) {
    if (seconds != value) {
        seconds = value;
        OnSecondChanged();
    }
}

std::string Timer::GetStringHours() const {
    return TwoDigits(hours);
}

std::string Timer::GetStringMinutes() const {
    return TwoDigits(minutes);
}

std::string Timer::GetStringSeconds() const {
    return TwoDigits(seconds);
}

std::string Timer::GetStringFullInfoAboutSeconds() const {
    // The width of 6 counts the point and the decimals, so 5.25 reads "05.250".
    return fmt::format("{:06.3f}", fullseconds);
}

// Rounds up as the running clock does, so 59.2 as mmss reads "01:00". Units left out of the format
// are dropped, not carried: 3662 as mmss reads "01:02".
std::string Timer::GetStringConvertTimeTostring(float time, TimeFormat timeFormat) {
    const ClockReading clock(time);
    switch (timeFormat) {
    case TimeFormat::hhmmss: return fmt::format("{:02}:{:02}:{:02}", clock.hours, clock.minutes, clock.seconds);
    case TimeFormat::mmss: return fmt::format("{:02}:{:02}", clock.minutes, clock.seconds);
    case TimeFormat::hh: return TwoDigits(clock.hours);
    case TimeFormat::mm: return TwoDigits(clock.minutes);
    case TimeFormat::ss: return TwoDigits(clock.seconds);
    }
    return {};
}

void Timer::Update() {
    if (!isCounting) {
        return;
    }
    if (!isCountingDown) {
        gameTime += Time::Delta();
        SplitTime();
    } else if (gameTime > 0) {
        CountDown();
    }
}

void Timer::CountDown() {
    gameTime -= Time::Delta();
    SplitTime();
    // The seconds read 1 for many frames, and the flag lets only the first through until
    // FinishCountdown clears it. A countdown from 90 raises the event at about 61, and not again
    // near the end.
    if (seconds == 1 && !isSecondToLast) {
        SecondToLast();
        isSecondToLast = true;
    }
    if (gameTime <= 0) {
        FinishCountdown();
    }
}

void Timer::SplitTime() {
    constexpr float thousandths = 1000;
    const ClockReading clock(gameTime);
    miliseconds = std::nearbyint((gameTime - std::floor(gameTime)) * thousandths) / thousandths;
    // May raise OnSecondChanged while fullseconds, minutes, hours and days still hold the previous
    // reading.
    SetSeconds(clock.seconds);
    fullseconds = std::fmod(gameTime, static_cast<float>(secondsPerMinute));
    // Because of the rounding up, a countdown leaves minute 1 at 59.0, not just below 60.
    // Listeners run before the new minute is stored.
    if (clock.minutes != minutes && gameTime > 0) {
        OnMinuteChanged();
    }
    minutes = clock.minutes;
    hours = clock.hours;
    days = clock.days;
}

void Timer::FinishCountdown() {
    // Listeners run before the reset, so a time set by one of them is replaced by 0.
    OnCountdownFinish();
    gameTime = 0;
    isCounting = false;
    miliseconds = 0;
    fullseconds = 0;
    isSecondToLast = false;
}

} // namespace Halvesk
