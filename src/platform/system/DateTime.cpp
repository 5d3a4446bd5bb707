/*
 * Converts between ticks counted from 0001-01-01 and calendar dates, Unix time, local time and the
 * ISO and HTTP text forms. DaysFromCivil and CivilFromDays are inverses and carry the calendar
 * arithmetic; the parsers only cut text into numbers and leave the check of their ranges to
 * FromCalendar. DateTime's private constructor checks nothing, so the code that calls it must
 * first bring the ticks within 0 to EndTicks - 1. The getters rely on that, as their divisions
 * make no allowance for negative ticks.
 */
#include "platform/system/DateTime.h"

#include "platform/system/Time.h"

#include <fmt/core.h>

#include <array>
#include <charconv>
#include <cmath>
#include <ctime>

namespace Halvesk {
namespace {

// Sunday comes first because DateTime::DayOfWeek indexes this array: 0001-01-01 gives (0 + 1) % 7
// = 1, a Monday.
constexpr std::array<std::string_view, 7> DayNames{"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
constexpr std::array<std::string_view, 12> MonthNames{"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                      "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

struct Civil {
    int year = 1;
    int month = 1;
    int day = 1;
};

bool IsLeapYear(int year) {
    return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
}

// The month must be 1 to 12, since it indexes the array unchecked.
int DaysInMonth(int year, int month) {
    constexpr std::array<int, 12> days{31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && IsLeapYear(year) ? 29 : days[month - 1];
}

/// Days from 0001-01-01 to that date, which must be on the calendar.
std::int64_t DaysFromCivil(int year, int month, int day) {
    // Counted in eras of 400 years from the first of March, so that a leap day ends its year.
    const std::int64_t y = year - (month <= 2 ? 1 : 0);
    // Division truncates towards zero, so a negative year is first lowered by 399: -1 gives era
    // -1, not 0, and yearOfEra stays within 0 to 399.
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const std::int64_t yearOfEra = y - era * 400;
    // Months count from March as 0, and (153 * m + 2) / 5 is the number of days before month m: 0
    // for March, 31 for April, 61 for May, 306 for January.
    const std::int64_t dayOfYear = (153 * (month > 2 ? month - 3 : month + 9) + 2) / 5 + day - 1;
    const std::int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    constexpr std::int64_t MarchFirstOfYearZeroToJanuaryFirstOfYearOne = 306;
    return era * 146'097 + dayOfEra - MarchFirstOfYearZeroToJanuaryFirstOfYearOne;
}

// The inverse of DaysFromCivil, by the same eras and years from March. Day 0 becomes z = 306,
// which is shifted month 10, day 1, and so January 1 of the year 1.
Civil CivilFromDays(std::int64_t days) {
    const std::int64_t z = days + 306;
    const std::int64_t era = (z >= 0 ? z : z - 146'096) / 146'097;
    const std::int64_t dayOfEra = z - era * 146'097;
    // Takes out the leap days before dividing by 365. Day 1460 is the leap day that ends year 3 of
    // the era: (1460 - 1) / 365 gives 3, where a plain division would give 4.
    const std::int64_t yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36'524 - dayOfEra / 146'096) / 365;
    const std::int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const std::int64_t shiftedMonth = (5 * dayOfYear + 2) / 153;
    const int day = static_cast<int>(dayOfYear - (153 * shiftedMonth + 2) / 5 + 1);
    const int month = static_cast<int>(shiftedMonth < 10 ? shiftedMonth + 3 : shiftedMonth - 9);
    // January and February belong to the March year that began in the calendar year before, so
    // they get the 1 back that DaysFromCivil took off.
    return {static_cast<int>(yearOfEra + era * 400 + (month <= 2 ? 1 : 0)), month, day};
}

/// Exactly `digits` decimal digits.
std::optional<int> ReadDigits(std::string_view text, std::size_t at, std::size_t digits) {
    if (at + digits > text.size()) {
        return std::nullopt;
    }
    int value = 0;
    for (std::size_t i = at; i < at + digits; ++i) {
        // Signs and spaces fail here too, so "+123" is not a year.
        if (text[i] < '0' || text[i] > '9') {
            return std::nullopt;
        }
        value = value * 10 + (text[i] - '0');
    }
    return value;
}

// Gives the index from 0, and only for an exact match, case included.
template <std::size_t N>
std::optional<int> FindName(const std::array<std::string_view, N>& names, std::string_view text) {
    for (std::size_t i = 0; i < N; ++i) {
        if (names[i] == text) {
            return static_cast<int>(i);
        }
    }
    return std::nullopt;
}

/// How far this machine's clock is ahead of UTC at that moment, which is given in UTC.
std::int64_t LocalOffsetSeconds(std::int64_t unixSeconds) {
    const std::time_t moment = static_cast<std::time_t>(unixSeconds);
    std::tm local{};
    if (!localtime_r(&moment, &local)) {
        // Without a conversion from the system, local time reads the same as UTC.
        return 0;
    }
    return local.tm_gmtoff;
}

} // namespace

TimeSpan TimeSpan::FromSeconds(double seconds) {
    // A half tick rounds away from zero. The product must fit in 64 bits, which is about 29,000
    // years either way.
    return TimeSpan(static_cast<std::int64_t>(std::llround(seconds * TicksPerSecond)));
}

std::string TimeSpan::ToString() const {
    // The parts of a negative span are negative themselves, so they are taken from its magnitude
    // and the sign is written once: -1.5 hours gives "-01:30:00". Fractions of a second are
    // dropped.
    const TimeSpan magnitude = ticks < 0 ? -*this : *this;
    const std::string days = magnitude.Days() > 0 ? fmt::format("{}.", magnitude.Days()) : "";
    return fmt::format("{}{}{:02}:{:02}:{:02}", ticks < 0 ? "-" : "", days, magnitude.Hours(), magnitude.Minutes(),
                       magnitude.Seconds());
}

std::optional<DateTime> DateTime::FromCalendar(int year, int month, int day, int hour, int minute, int second,
                                               int millisecond, Kind kind) {
    // The month is tested before DaysInMonth uses it as an index. A leap second, 60, is refused.
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > DaysInMonth(year, month) || hour < 0 ||
        hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59 || millisecond < 0 || millisecond > 999) {
        return std::nullopt;
    }
    return DateTime(DaysFromCivil(year, month, day) * TimeSpan::TicksPerDay +
                        TimeSpan(0, hour, minute, second, millisecond).Ticks(),
                    kind);
}

std::optional<DateTime> DateTime::FromTicks(std::int64_t ticks, Kind kind) {
    if (ticks < 0 || ticks >= EndTicks) {
        return std::nullopt;
    }
    return DateTime(ticks, kind);
}

DateTime DateTime::UtcNow() {
    const std::optional<DateTime> now = FromDate(Time::UtcNow());
    // A clock outside the calendar reads as its first tick.
    return now ? *now : DateTime(0, Kind::Utc);
}

std::optional<DateTime> DateTime::FromDate(std::chrono::sys_time<std::chrono::milliseconds> date) {
    const std::int64_t milliseconds = date.time_since_epoch().count();
    constexpr std::int64_t Lowest = -UnixEpochTicks / TimeSpan::TicksPerMillisecond;
    constexpr std::int64_t Highest = (EndTicks - UnixEpochTicks) / TimeSpan::TicksPerMillisecond - 1;
    // Tested before the multiplication below, which could overflow for a far-off date. Highest is
    // the last millisecond of 9999.
    if (milliseconds < Lowest || milliseconds > Highest) {
        return std::nullopt;
    }
    return DateTime(UnixEpochTicks + milliseconds * TimeSpan::TicksPerMillisecond, Kind::Utc);
}

std::chrono::sys_time<std::chrono::milliseconds> DateTime::ToDate() const {
    const std::int64_t sinceEpoch = ticks - UnixEpochTicks;
    // Rounds down on both sides of 1970: one tick before it gives -1 millisecond, where the
    // division alone would give 0.
    const std::int64_t milliseconds =
        sinceEpoch / TimeSpan::TicksPerMillisecond - (sinceEpoch % TimeSpan::TicksPerMillisecond < 0 ? 1 : 0);
    return std::chrono::sys_time<std::chrono::milliseconds>(std::chrono::milliseconds(milliseconds));
}

std::optional<DateTime> DateTime::FromUnixSeconds(std::int64_t seconds) {
    constexpr std::int64_t Lowest = -UnixEpochTicks / TimeSpan::TicksPerSecond;
    constexpr std::int64_t Highest = (EndTicks - UnixEpochTicks) / TimeSpan::TicksPerSecond - 1;
    if (seconds < Lowest || seconds > Highest) {
        return std::nullopt;
    }
    return DateTime(UnixEpochTicks + seconds * TimeSpan::TicksPerSecond, Kind::Utc);
}

std::int64_t DateTime::ToUnixSeconds() const {
    const std::int64_t sinceEpoch = ticks - UnixEpochTicks;
    std::int64_t whole = sinceEpoch / TimeSpan::TicksPerSecond;
    std::int64_t rest = sinceEpoch % TimeSpan::TicksPerSecond;
    // Brings the rest within 0 to one second, so that the rounding below works alike before and
    // after 1970. For -1.5 seconds, whole goes from -1 to -2 and the rest becomes half a second;
    // -2 is even and stays.
    if (rest < 0) {
        --whole;
        rest += TimeSpan::TicksPerSecond;
    }
    constexpr std::int64_t Half = TimeSpan::TicksPerSecond / 2;
    if (rest > Half || (rest == Half && whole % 2 != 0)) {
        ++whole;
    }
    return whole;
}

std::optional<DateTime> DateTime::ParseIso(std::string_view text) {
    if (text.ends_with('Z')) {
        text.remove_suffix(1);
    }
    // The length alone decides whether milliseconds are expected, and it keeps every fixed
    // position read below inside the text.
    if (text.size() != 19 && text.size() != 23) {
        return std::nullopt;
    }
    const auto year = ReadDigits(text, 0, 4), month = ReadDigits(text, 5, 2), day = ReadDigits(text, 8, 2);
    const auto hour = ReadDigits(text, 11, 2), minute = ReadDigits(text, 14, 2), second = ReadDigits(text, 17, 2);
    // Absent milliseconds count as 0, while unreadable ones give nothing and fail the test below.
    const auto millisecond = text.size() == 23 ? ReadDigits(text, 20, 3) : std::optional<int>(0);
    if (text[4] != '-' || text[7] != '-' || (text[10] != 'T' && text[10] != ' ') || text[13] != ':' ||
        text[16] != ':' || (text.size() == 23 && text[19] != '.') || !year || !month || !day || !hour || !minute ||
        !second || !millisecond) {
        return std::nullopt;
    }
    return FromCalendar(*year, *month, *day, *hour, *minute, *second, *millisecond, Kind::Utc);
}

std::string DateTime::ToIso() const {
    // Ticks below a millisecond are dropped, so ParseIso gives the moment back only to the
    // millisecond.
    const std::string milliseconds = Millisecond() != 0 ? fmt::format(".{:03}", Millisecond()) : "";
    return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}{}Z", Year(), Month(), Day(), Hour(), Minute(), Second(),
                       milliseconds);
}

int DateTime::Year() const {
    return CivilFromDays(ticks / TimeSpan::TicksPerDay).year;
}

int DateTime::Month() const {
    return CivilFromDays(ticks / TimeSpan::TicksPerDay).month;
}

int DateTime::Day() const {
    return CivilFromDays(ticks / TimeSpan::TicksPerDay).day;
}

int DateTime::DayOfYear() const {
    const std::int64_t days = ticks / TimeSpan::TicksPerDay;
    // March 1 of 2024 is 60 days after January 1, and so day 61.
    return static_cast<int>(days - DaysFromCivil(CivilFromDays(days).year, 1, 1)) + 1;
}

DateTime DateTime::ToLocalTime() const {
    if (kind == Kind::Local) {
        return *this;
    }
    const std::int64_t offset = LocalOffsetSeconds(ToUnixSeconds()) * TimeSpan::TicksPerSecond;
    // The offset is looked up for the nearest whole second but added to the exact ticks, so no
    // fraction is lost. Near the ends of the calendar the sum stops at its first or last tick.
    return DateTime((*this + TimeSpan(offset)).ticks, Kind::Local);
}

DateTime DateTime::ToUniversalTime() const {
    if (kind == Kind::Utc) {
        return *this;
    }
    // The offset of the moment itself, which the local reading gives to within a day's change of daylight saving.
    const std::int64_t guess = LocalOffsetSeconds(ToUnixSeconds());
    // Where the offset goes from +1 to +2 hours at 01:00 UTC, a local 01:30 is first looked up at
    // 01:30 UTC, which gives +2. The second lookup, at 23:30 UTC, gives the right +1, and the
    // result is 00:30 UTC.
    const std::int64_t offset = LocalOffsetSeconds(ToUnixSeconds() - guess);
    return DateTime((*this - TimeSpan(offset * TimeSpan::TicksPerSecond)).ticks, Kind::Utc);
}

DateTime DateTime::operator+(TimeSpan span) const {
    // Compares the span with the room left on either side before adding, so the sum itself cannot
    // overflow.
    const std::int64_t sum = span.Ticks() > EndTicks - 1 - ticks ? EndTicks - 1
                             : span.Ticks() < -ticks             ? 0
                                                                 : ticks + span.Ticks();
    return DateTime(sum, kind);
}

std::string DateTime::ToString() const {
    return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}", Year(), Month(), Day(), Hour(), Minute(), Second());
}

namespace HttpDate {

std::optional<DateTime> Parse(std::string_view text) {
    // "ddd, dd MMM yyyy HH:mm:ss GMT"
    if (text.size() != 29 || text.substr(3, 2) != ", " || text[7] != ' ' || text[11] != ' ' || text[16] != ' ' ||
        text[19] != ':' || text[22] != ':' || text.substr(25) != " GMT" || !FindName(DayNames, text.substr(0, 3))) {
        return std::nullopt;
    }
    const std::optional<int> month = FindName(MonthNames, text.substr(8, 3));
    const auto day = ReadDigits(text, 5, 2), year = ReadDigits(text, 12, 4);
    const auto hour = ReadDigits(text, 17, 2), minute = ReadDigits(text, 20, 2), second = ReadDigits(text, 23, 2);
    if (!month || !day || !year || !hour || !minute || !second) {
        return std::nullopt;
    }
    // FindName counts from 0 and the calendar from 1: "Dec" is found at 11 and becomes 12.
    return DateTime::FromCalendar(*year, *month + 1, *day, *hour, *minute, *second, 0, DateTime::Kind::Utc);
}

// Writes the clock reading as it stands and calls it GMT, so a local time must go through
// ToUniversalTime first.
std::string Format(DateTime date) {
    return fmt::format("{}, {:02} {} {:04} {:02}:{:02}:{:02} GMT", DayNames[date.DayOfWeek()], date.Day(),
                       MonthNames[date.Month() - 1], date.Year(), date.Hour(), date.Minute(), date.Second());
}

} // namespace HttpDate

} // namespace Halvesk
