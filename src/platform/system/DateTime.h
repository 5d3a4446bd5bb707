#pragma once

#include <chrono>
#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Halvesk {

/// A length of time, counted in ticks of a tenth of a microsecond. It may be negative.
class TimeSpan {
public:
    static constexpr std::int64_t TicksPerMillisecond = 10'000;
    static constexpr std::int64_t TicksPerSecond = 1000 * TicksPerMillisecond;
    static constexpr std::int64_t TicksPerMinute = 60 * TicksPerSecond;
    static constexpr std::int64_t TicksPerHour = 60 * TicksPerMinute;
    static constexpr std::int64_t TicksPerDay = 24 * TicksPerHour;

    constexpr TimeSpan() = default;
    constexpr explicit TimeSpan(std::int64_t ticks) : ticks(ticks) {}
    /// The parts may be of any size and sign: (0, 0, 90, 0) is an hour and a half.
    constexpr TimeSpan(std::int64_t days, std::int64_t hours, std::int64_t minutes, std::int64_t seconds,
                       std::int64_t milliseconds = 0)
        : ticks(days * TicksPerDay + hours * TicksPerHour + minutes * TicksPerMinute + seconds * TicksPerSecond +
                milliseconds * TicksPerMillisecond) {}

    /// Rounded to the nearest tick.
    static TimeSpan FromSeconds(double seconds);
    static TimeSpan FromMilliseconds(double milliseconds) { return FromSeconds(milliseconds / 1000); }
    static TimeSpan FromMinutes(double minutes) { return FromSeconds(minutes * 60); }
    static TimeSpan FromHours(double hours) { return FromSeconds(hours * 3600); }
    static TimeSpan FromDays(double days) { return FromSeconds(days * 86'400); }

    constexpr std::int64_t Ticks() const { return ticks; }

    // The parts of the span, each with the sign of the whole: -1.5 hours is -0 days, -1 hour, -30 minutes.
    constexpr int Days() const { return static_cast<int>(ticks / TicksPerDay); }
    constexpr int Hours() const { return static_cast<int>(ticks / TicksPerHour % 24); }
    constexpr int Minutes() const { return static_cast<int>(ticks / TicksPerMinute % 60); }
    constexpr int Seconds() const { return static_cast<int>(ticks / TicksPerSecond % 60); }
    constexpr int Milliseconds() const { return static_cast<int>(ticks / TicksPerMillisecond % 1000); }

    double TotalDays() const { return static_cast<double>(ticks) / TicksPerDay; }
    double TotalHours() const { return static_cast<double>(ticks) / TicksPerHour; }
    double TotalMinutes() const { return static_cast<double>(ticks) / TicksPerMinute; }
    double TotalSeconds() const { return static_cast<double>(ticks) / TicksPerSecond; }
    double TotalMilliseconds() const { return static_cast<double>(ticks) / TicksPerMillisecond; }

    constexpr TimeSpan operator-() const { return TimeSpan(-ticks); }
    constexpr TimeSpan operator+(TimeSpan other) const { return TimeSpan(ticks + other.ticks); }
    constexpr TimeSpan operator-(TimeSpan other) const { return TimeSpan(ticks - other.ticks); }
    constexpr TimeSpan& operator+=(TimeSpan other) { return *this = *this + other; }
    constexpr TimeSpan& operator-=(TimeSpan other) { return *this = *this - other; }
    constexpr auto operator<=>(const TimeSpan&) const = default;

    /// "[-][d.]hh:mm:ss", as a countdown shows it.
    std::string ToString() const;

private:
    std::int64_t ticks = 0;
};

/// A moment of the proleptic Gregorian calendar from the first of January of the year 1 to the end of 9999, in
/// ticks of a tenth of a microsecond. It is read in UTC, in local time or in neither; comparisons and differences look
/// only at the clock reading, never at which of those it is.
class DateTime {
public:
    enum class Kind { Unspecified, Utc, Local };

    /// The first tick of 10000-01-01.
    static constexpr std::int64_t EndTicks = 3'155'378'976'000'000'000;
    /// Ticks from 0001-01-01 to 1970-01-01.
    static constexpr std::int64_t UnixEpochTicks = 621'355'968'000'000'000;

    /// 0001-01-01 00:00:00, unspecified.
    constexpr DateTime() = default;

    /// Nothing for a day that is not on the calendar, or a time outside 00:00:00.000 to 23:59:59.999.
    static std::optional<DateTime> FromCalendar(int year, int month, int day, int hour = 0, int minute = 0,
                                                int second = 0, int millisecond = 0, Kind kind = Kind::Utc);
    /// Nothing outside 0 to EndTicks - 1.
    static std::optional<DateTime> FromTicks(std::int64_t ticks, Kind kind = Kind::Utc);

    /// The game's calendar time (Time::UtcNow), which a test may set.
    static DateTime UtcNow();
    /// The same moment on this machine's clock.
    static DateTime Now() { return UtcNow().ToLocalTime(); }

    /// The moment of a time point of the game's clocks (Time::Date), in UTC; nothing outside the calendar.
    static std::optional<DateTime> FromDate(std::chrono::sys_time<std::chrono::milliseconds> date);
    /// The clock reading as such a time point, to the millisecond below.
    std::chrono::sys_time<std::chrono::milliseconds> ToDate() const;

    /// 1970-01-01 00:00:00 UTC plus that many seconds; nothing outside the years 1 to 9999.
    static std::optional<DateTime> FromUnixSeconds(std::int64_t seconds);
    /// Seconds since 1970-01-01 00:00:00 of the same clock reading, the nearest whole number, a half to the even one.
    std::int64_t ToUnixSeconds() const;

    /// "YYYY-MM-DDTHH:MM:SS", with ".mmm" and a final "Z" allowed, in UTC. Nothing for anything else.
    static std::optional<DateTime> ParseIso(std::string_view text);
    /// "YYYY-MM-DDTHH:MM:SSZ" of the clock reading, with ".mmm" before the "Z" unless the milliseconds are 0.
    std::string ToIso() const;

    constexpr std::int64_t Ticks() const { return ticks; }
    constexpr Kind GetKind() const { return kind; }
    int Year() const;
    /// 1 to 12.
    int Month() const;
    /// 1 to 31.
    int Day() const;
    /// 1 for the first of January to 366 for the last day of a leap year.
    int DayOfYear() const;
    int Hour() const { return static_cast<int>(ticks / TimeSpan::TicksPerHour % 24); }
    int Minute() const { return static_cast<int>(ticks / TimeSpan::TicksPerMinute % 60); }
    int Second() const { return static_cast<int>(ticks / TimeSpan::TicksPerSecond % 60); }
    int Millisecond() const { return static_cast<int>(ticks / TimeSpan::TicksPerMillisecond % 1000); }
    /// 0 for Sunday to 6 for Saturday.
    int DayOfWeek() const { return static_cast<int>((ticks / TimeSpan::TicksPerDay + 1) % 7); }
    /// Midnight of the same day.
    DateTime Date() const { return DateTime(ticks - ticks % TimeSpan::TicksPerDay, kind); }
    TimeSpan TimeOfDay() const { return TimeSpan(ticks % TimeSpan::TicksPerDay); }

    /// A UTC or unspecified reading as this machine's local time, and the other way round; the other kind is kept.
    DateTime ToLocalTime() const;
    DateTime ToUniversalTime() const;

    /// Nothing if the result leaves the calendar.
    std::optional<DateTime> Plus(TimeSpan span) const { return FromTicks(ticks + span.Ticks(), kind); }
    /// Stops at the first or the last tick of the calendar.
    DateTime operator+(TimeSpan span) const;
    DateTime operator-(TimeSpan span) const { return *this + -span; }
    TimeSpan operator-(DateTime other) const { return TimeSpan(ticks - other.ticks); }
    bool operator==(const DateTime& other) const { return ticks == other.ticks; }
    std::strong_ordering operator<=>(const DateTime& other) const { return ticks <=> other.ticks; }

    /// "YYYY-MM-DD HH:MM:SS".
    std::string ToString() const;

private:
    constexpr DateTime(std::int64_t ticks, Kind kind) : ticks(ticks), kind(kind) {}

    std::int64_t ticks = 0;
    Kind kind = Kind::Unspecified;
};

/// The date form of HTTP's headers, "Tue, 29 Dec 2026 14:49:33 GMT", with English names whatever the locale.
namespace HttpDate {

/// Exactly that form: the day's and the month's names as shown, two digits for the day and each part of the time,
/// four for the year. The day's name is not checked against the date. Nothing for anything else.
std::optional<DateTime> Parse(std::string_view text);
std::string Format(DateTime date);

} // namespace HttpDate

} // namespace Halvesk
