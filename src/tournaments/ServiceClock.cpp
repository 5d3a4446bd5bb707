/*
 * Converts between Unix seconds and calendar dates with integer arithmetic alone, and keeps the
 * clock that the service reads. Parse turns text into seconds and refuses what lies outside the
 * calendar, while the three formatters share CivilFromSeconds for the way back. Both directions
 * count years from March, which puts the leap day at the end of a year, and group them into eras
 * of 400 years, which all have 146097 days. A test clock returns a stored time instead of the
 * machine's.
 */
#include "tournaments/ServiceClock.h"

#include <fmt/core.h>

#include <array>
#include <charconv>
#include <chrono>

namespace Halvesk {
namespace {

struct CivilTime {
    std::int64_t year;
    int month, day, hour, minute, second, weekday; // weekday 0 is Sunday
};

constexpr std::int64_t SecondsInDay = 86'400;

// Days from 1970-01-01 to a date of the proleptic Gregorian calendar, by eras of 400 years.
constexpr std::int64_t DaysFromCivil(std::int64_t year, int month, int day) {
    // January and February belong to the year before, as its last months.
    year -= month <= 2 ? 1 : 0;
    // Division rounds toward zero, so negative years are shifted to round down: year -1 gives -400
    // / 400 = era -1, not 0.
    const std::int64_t era = (year >= 0 ? year : year - 399) / 400;
    const std::int64_t yearOfEra = year - era * 400;
    // Days before the month, counted from March, plus the day: April gives (153 * 1 + 2) / 5 = 31,
    // the length of March, and May gives 61.
    const std::int64_t dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
    const std::int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    // The last term moves day 0 from 0000-03-01 to 1970-01-01. That date has era 4 and day 135080
    // of it: 584388 + 135080 - 719468 = 0.
    return era * 146'097 + dayOfEra - 719'468;
}

CivilTime CivilFromSeconds(std::int64_t seconds) {
    std::int64_t days = seconds / SecondsInDay;
    std::int64_t rest = seconds % SecondsInDay;
    // Before 1970 the remainder is negative: -1 becomes day -1 and 86399 seconds, which is
    // 1969-12-31 23:59:59.
    if (rest < 0) {
        rest += SecondsInDay;
        --days;
    }
    CivilTime time{};
    // Adding 11 keeps the sum positive for days before 1970: day 0 gives 11 % 7 = 4, Thursday, and
    // day -1 gives 10 % 7 = 3, Wednesday.
    time.weekday = static_cast<int>(((days % 7) + 11) % 7); // 1970-01-01 was a Thursday
    const std::int64_t shifted = days + 719'468;
    const std::int64_t era = (shifted >= 0 ? shifted : shifted - 146'096) / 146'097;
    const std::int64_t dayOfEra = shifted - era * 146'097;
    // Takes out the leap days before dividing by 365. The last day of an era, 146096, becomes
    // 146096 - 100 + 4 - 1 = 145999 and gives year 399; undivided by this care it would give 400.
    const std::int64_t yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36'524 - dayOfEra / 146'096) / 365;
    const std::int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    // The inverse of the month formula in DaysFromCivil: day 30 gives month 0, March 31, and day
    // 31 gives month 1, April 1.
    const std::int64_t monthIndex = (5 * dayOfYear + 2) / 153;
    time.day = static_cast<int>(dayOfYear - (153 * monthIndex + 2) / 5 + 1);
    time.month = static_cast<int>(monthIndex < 10 ? monthIndex + 3 : monthIndex - 9);
    time.year = yearOfEra + era * 400 + (time.month <= 2 ? 1 : 0);
    time.hour = static_cast<int>(rest / 3600);
    time.minute = static_cast<int>(rest / 60 % 60);
    time.second = static_cast<int>(rest % 60);
    return time;
}

constexpr bool IsLeapYear(std::int64_t year) {
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

constexpr int DaysInMonth(std::int64_t year, int month) {
    constexpr std::array<int, 12> days{31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // `at` throws for a month outside 1 to 12, so callers check the month first.
    return month == 2 && IsLeapYear(year) ? 29 : days.at(month - 1);
}

/// Reads exactly `width` digits at `position`, and moves past them.
std::optional<int> ReadDigits(std::string_view text, std::size_t& position, std::size_t width) {
    if (position + width > text.size()) {
        return std::nullopt;
    }
    int value = 0;
    for (std::size_t index = position; index < position + width; ++index) {
        if (text[index] < '0' || text[index] > '9') {
            return std::nullopt;
        }
        value = value * 10 + (text[index] - '0');
    }
    position += width;
    return value;
}

// Moves past one character if it is among the choices, and otherwise leaves the position alone.
bool Skip(std::string_view text, std::size_t& position, std::string_view choices) {
    if (position < text.size() && choices.find(text[position]) != std::string_view::npos) {
        ++position;
        return true;
    }
    return false;
}

std::optional<std::int64_t> ParseCalendar(std::string_view text) {
    std::size_t position = 0;
    const std::optional<int> year = ReadDigits(text, position, 4);
    std::optional<int> month;
    std::optional<int> day;
    // A field is read only when the one before it was, so a day that is set means that year and
    // month are set too.
    if (year && Skip(text, position, "-")) {
        month = ReadDigits(text, position, 2);
    }
    if (month && Skip(text, position, "-")) {
        day = ReadDigits(text, position, 2);
    }
    if (!day || !Skip(text, position, "T ")) {
        return std::nullopt;
    }
    const std::optional<int> hour = ReadDigits(text, position, 2);
    std::optional<int> minute;
    if (hour && Skip(text, position, ":")) {
        minute = ReadDigits(text, position, 2);
    }
    int second = 0;
    // Seconds may be left out, but a colon after the minutes demands them: "18:05:" is refused.
    if (minute && Skip(text, position, ":")) {
        const std::optional<int> seconds = ReadDigits(text, position, 2);
        if (!seconds) {
            return std::nullopt;
        }
        second = *seconds;
    }
    Skip(text, position, "Z");
    // The missing minute is tested first, since the hour may be unset without it. The position
    // test refuses anything left after the time.
    if (!minute || position != text.size() || *year < 1 || *month < 1 || *month > 12 || *day < 1 ||
        *day > DaysInMonth(*year, *month) || *hour > 23 || *minute > 59 || second > 59) {
        return std::nullopt;
    }
    // "1970-01-02T00:01" gives 1 * 86400 + 0 + 60 = 86460.
    return DaysFromCivil(*year, *month, *day) * SecondsInDay + *hour * 3600 + *minute * 60 + second;
}

} // namespace

std::string ServiceDates::HttpDate(std::int64_t seconds) {
    static constexpr std::array<const char*, 7> weekdays{"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
    static constexpr std::array<const char*, 12> months{"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                        "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    const CivilTime time = CivilFromSeconds(seconds);
    return fmt::format("{}, {:02} {} {:04} {:02}:{:02}:{:02} GMT", weekdays.at(time.weekday), time.day,
                       months.at(time.month - 1), time.year, time.hour, time.minute, time.second);
}

std::string ServiceDates::Readable(std::int64_t seconds) {
    const CivilTime time = CivilFromSeconds(seconds);
    return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}", time.year, time.month, time.day, time.hour, time.minute,
                       time.second);
}

std::string ServiceDates::Compact(std::int64_t seconds) {
    const CivilTime time = CivilFromSeconds(seconds);
    return fmt::format("{:04}{:02}{:02}T{:02}{:02}{:02}Z", time.year, time.month, time.day, time.hour, time.minute,
                       time.second);
}

std::optional<std::int64_t> ServiceDates::Parse(std::string_view text) {
    std::optional<std::int64_t> seconds;
    // A date without a time, such as "2026-12-29", also comes this way; the number ends at the
    // second part's dash, so the text is refused. So is a number too big for 64 bits.
    if (!text.empty() && text.find_first_not_of("-0123456789") == std::string_view::npos) {
        std::int64_t value = 0;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
        if (error == std::errc() && end == text.data() + text.size()) {
            seconds = value;
        }
    } else {
        seconds = ParseCalendar(text);
    }
    // Bounds plain numbers to the calendar, which keeps years at the four digits that the
    // formatters and the sorting of Compact rely on.
    if (seconds && !IsInRange(*seconds)) {
        return std::nullopt;
    }
    return seconds;
}

ServiceClock::ServiceClock(bool isTestClock)
    : isTestClock(isTestClock),
      testNow(std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
                  .count()) {}

std::int64_t ServiceClock::Now() const {
    if (isTestClock) {
        // The value is atomic, so one thread may set the clock while others read it.
        return testNow.load();
    }
    return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

bool ServiceClock::Set(std::int64_t seconds) {
    if (!isTestClock || !ServiceDates::IsInRange(seconds)) {
        return false;
    }
    testNow.store(seconds);
    return true;
}

} // namespace Halvesk
