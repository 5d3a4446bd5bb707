#pragma once

#include "platform/scene/Component.h"

#include <string>

namespace Halvesk {

enum class TimeFormat { hhmmss, mmss, hh, mm, ss };

/// A clock in scaled seconds. It counts down until StartCountingUp turns it round for good. Its whole parts are
/// those of the time rounded up, so a countdown shows 1 until it ends.
class Timer : public Component {
public:
    Event<> OnCountdownFinish;
    Event<> OnSecondChanged;
    Event<> OnMinuteChanged;
    /// Once in a countdown, when the seconds first read 1, whatever the minutes.
    Event<> SecondToLast;

    /// A countdown that is set to 0 does not end by itself.
    void SetTimeInSeconds(float time, bool isActive);
    void SetTimeInMinutes(float time, bool isActive);
    void StartCountingUp(bool isActive);
    void StopCounting() { isCounting = false; }
    /// Takes the master's time; 0 or less ends a running countdown at once.
    void SynchronizeTime(float time);

    bool IsCounting() const { return isCounting; }
    float ActualTimeInSeconds() const { return gameTime; }
    int GetDays() const { return days; }
    int GetHours() const { return hours; }
    int GetMinutes() const { return minutes; }
    int GetSeconds() const { return seconds; }
    void SetSeconds(int value);
    /// The fraction of a second, to three decimals.
    float GetMiliseconds() const { return miliseconds; }
    /// The seconds of the current minute with their fraction.
    float GetFullInfoAboutSeconds() const { return fullseconds; }

    /// Each has at least two digits.
    std::string GetStringHours() const;
    std::string GetStringMinutes() const;
    std::string GetStringSeconds() const;
    std::string GetStringFullInfoAboutSeconds() const;
    static std::string GetStringConvertTimeTostring(float time, TimeFormat timeFormat);

private:
    void Update() override;

    void CountDown();
    void SplitTime();
    void FinishCountdown();

    float gameTime = 0;
    bool isCounting = false;
    bool isCountingDown = true;
    int days = 0;
    int hours = 0;
    int minutes = 0;
    /// Starts at -1, so that the first frame reports a change.
    int seconds = -1;
    float miliseconds = 0;
    float fullseconds = 0;
    bool isSecondToLast = false;
};

} // namespace Halvesk
