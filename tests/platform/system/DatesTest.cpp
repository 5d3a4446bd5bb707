/*
 * Checks calendar dates, time spans, their text and Unix forms, GUIDs and URL escaping, mostly by
 * running tables of inputs against expected text. A date that cannot exist or be read comes back
 * as an empty optional, which Show turns into "none", so accepted and refused inputs share a
 * table. The tests need no scene or frames, but two of them change state of the whole process: the
 * locale and the game clock.
 */
#include "platform/system/DateTime.h"
#include "platform/system/Guid.h"
#include "platform/system/Time.h"
#include "platform/web/Web.h"

#include <gmock/gmock.h>

#include <clocale>

namespace Halvesk {
namespace {

// ToString stops at whole seconds, so the milliseconds are added here, padded to three digits: 7
// ms shows as ".007".
std::string Show(const std::optional<DateTime>& date) {
    return date ? fmt::format("{}.{:03}", date->ToString(), date->Millisecond()) : "none";
}

TEST(Dates, TheCalendarKnowsItsLeapDaysWeekdaysAndBounds) {
    // Weekdays count from Sunday as 0, so Thursday, 1 January 1970, is 4. Days of the year count
    // from 1, so 29 February is 31 + 29 = 60. 2000 is a leap year because 400 divides it, and 1900
    // is not. For refused dates the last two columns are not looked at.
    const struct {
        int year, month, day;
        const char* expected;
        int dayOfWeek;
        int dayOfYear = 0;
    } cases[] = {
        {1, 1, 1, "0001-01-01 00:00:00.000", 1, 1},
        {1970, 1, 1, "1970-01-01 00:00:00.000", 4, 1},
        {2000, 2, 29, "2000-02-29 00:00:00.000", 2, 60},
        {2024, 2, 29, "2024-02-29 00:00:00.000", 4, 60},
        {2024, 12, 31, "2024-12-31 00:00:00.000", 2, 366},
        {2026, 12, 29, "2026-12-29 00:00:00.000", 2, 363},
        {9999, 12, 31, "9999-12-31 00:00:00.000", 5, 365},
        {1900, 2, 29, "none", 0},
        {2023, 2, 29, "none", 0},
        {2026, 4, 31, "none", 0},
        {0, 12, 31, "none", 0},
        {10000, 1, 1, "none", 0},
        {2026, 13, 1, "none", 0},
    };
    for (const auto& c : cases) {
        const std::optional<DateTime> date = DateTime::FromCalendar(c.year, c.month, c.day);
        EXPECT_EQ(Show(date), c.expected) << c.year << "-" << c.month << "-" << c.day;
        if (date) {
            EXPECT_EQ(date->DayOfWeek(), c.dayOfWeek) << c.expected;
            EXPECT_EQ(date->DayOfYear(), c.dayOfYear) << c.expected;
            EXPECT_EQ(std::tuple(date->Year(), date->Month(), date->Day()), std::tuple(c.year, c.month, c.day));
        }
    }
    // Hour 24 is refused rather than carried over into the next day.
    EXPECT_EQ(DateTime::FromCalendar(2026, 1, 1, 24), std::nullopt);
    EXPECT_EQ(Show(DateTime::FromCalendar(2026, 1, 1, 23, 59, 59, 999)), "2026-01-01 23:59:59.999");

    const DateTime last = *DateTime::FromCalendar(9999, 12, 31, 23, 59, 59, 999);
    // The two ways to add differ at the end of the calendar: Plus gives nothing, while the +
    // operator stops at the last moment.
    EXPECT_EQ(last.Plus(TimeSpan(0, 0, 0, 1)), std::nullopt);
    EXPECT_EQ(Show(last + TimeSpan(1, 0, 0, 0)), "9999-12-31 23:59:59.999");
    EXPECT_EQ(Show(*DateTime::FromCalendar(2024, 2, 28, 23) + TimeSpan(0, 2, 0, 0)), "2024-02-29 01:00:00.000");
    EXPECT_EQ((*DateTime::FromCalendar(2025, 1, 1) - *DateTime::FromCalendar(2024, 1, 1)).Days(), 366);
}

TEST(Dates, SpansGiveTheirPartsWithTheSignOfTheWhole) {
    const TimeSpan span(1, 2, 3, 4, 5);
    EXPECT_EQ(std::tuple(span.Days(), span.Hours(), span.Minutes(), span.Seconds(), span.Milliseconds()),
              std::tuple(1, 2, 3, 4, 5));
    EXPECT_DOUBLE_EQ(TimeSpan(0, 0, 90, 0).TotalHours(), 1.5);
    // Parts are cut towards zero and share the sign: -90 minutes are -1 hour and -30 minutes, not
    // -2 hours and 30 minutes.
    EXPECT_EQ(TimeSpan::FromMinutes(-90).Hours(), -1);
    EXPECT_EQ(TimeSpan::FromMinutes(-90).Minutes(), -30);
    EXPECT_EQ(TimeSpan::FromSeconds(2.5).Milliseconds(), 500);
    EXPECT_EQ(TimeSpan(1, 2, 3, 4).ToString(), "1.02:03:04");
    // The text has one sign in front of the whole, and the days appear only when there are some.
    EXPECT_EQ(TimeSpan(0, 0, -5, -7).ToString(), "-00:05:07");
}

TEST(Dates, UnixSecondsRoundHalvesToEvenAndStayInTheYearsOneTo9999) {
    const DateTime epoch = *DateTime::FromCalendar(1970, 1, 1);
    // A half goes to the even neighbour: 500 ms gives 0, but 1500 and 2500 both give 2. Negative
    // times mirror this, so -1500 gives -2, and -1499, just short of the half, gives -1.
    const struct {
        std::int64_t milliseconds, seconds;
    } rounded[] = {{0, 0},    {499, 0},  {500, 0},    {501, 1},    {1500, 2},   {2500, 2},
                   {3500, 4}, {-500, 0}, {-1500, -2}, {-1499, -1}, {-2500, -2}, {1'767'225'600'000, 1'767'225'600}};
    for (const auto& c : rounded) {
        EXPECT_EQ((epoch + TimeSpan(c.milliseconds * TimeSpan::TicksPerMillisecond)).ToUnixSeconds(), c.seconds)
            << c.milliseconds << " ms";
    }
    // Whether a reading is marked local is not looked at.
    EXPECT_EQ(DateTime::FromCalendar(1970, 1, 2, 0, 0, 0, 0, DateTime::Kind::Local)->ToUnixSeconds(), 86'400);

    // The first and last seconds of the calendar are paired with the ones just outside it. The two
    // extremes of the integer would overflow if they were scaled to a finer unit before their
    // range is checked.
    const struct {
        std::int64_t seconds;
        const char* expected;
    } dates[] = {
        {0, "1970-01-01 00:00:00.000"},
        {1'798'555'773, "2026-12-29 14:49:33.000"},
        {-62'135'596'800, "0001-01-01 00:00:00.000"},
        {253'402'300'799, "9999-12-31 23:59:59.000"},
        {-62'135'596'801, "none"},
        {253'402'300'800, "none"},
        {INT64_MAX, "none"},
        {INT64_MIN, "none"},
    };
    for (const auto& c : dates) {
        EXPECT_EQ(Show(DateTime::FromUnixSeconds(c.seconds)), c.expected) << c.seconds;
    }
    EXPECT_EQ(DateTime::FromUnixSeconds(0)->GetKind(), DateTime::Kind::Utc);
}

TEST(Dates, TheHttpFormIsReadExactlyAndInEveryLocale) {
    // Names in another language must not matter, nor must the machine's.
    std::setlocale(LC_ALL, "de_DE.UTF-8");
    // If the machine lacks the German locale, setlocale changes nothing and the table runs in the
    // current one. One exact form passes: a one-digit day, lower-case names, another zone or a
    // trailing space is refused, and so are the two older HTTP forms, with dashes and with the
    // year last.
    const struct {
        const char* text;
        const char* expected;
    } cases[] = {
        {"Tue, 29 Dec 2026 14:49:33 GMT", "2026-12-29 14:49:33.000"},
        {"Sun, 06 Nov 1994 08:49:37 GMT", "1994-11-06 08:49:37.000"},
        {"Thu, 29 Feb 2024 23:59:59 GMT", "2024-02-29 23:59:59.000"},
        {"Mon, 01 Jan 0001 00:00:00 GMT", "0001-01-01 00:00:00.000"},
        {"Wed, 29 Dec 2026 14:49:33 GMT", "2026-12-29 14:49:33.000"}, // the day's name is not checked
        {"Die, 29 Dez 2026 14:49:33 GMT", "none"},
        {"tue, 29 dec 2026 14:49:33 GMT", "none"},
        {"Tue, 9 Dec 2026 14:49:33 GMT", "none"},
        {"Tue, 29 Dec 2026 14:49:33 UTC", "none"},
        {"Tue, 29 Dec 2026 14:49:33", "none"},
        {"Tue, 29 Dec 2026 14:49:33 GMT ", "none"},
        {"Tuesday, 29-Dec-26 14:49:33 GMT", "none"},
        {"Tue Dec 29 14:49:33 2026", "none"},
        {"Fri, 30 Feb 2026 14:49:33 GMT", "none"},
        {"Tue, 29 Dec 2026 24:00:00 GMT", "none"},
        {"Tue, 29 Dec 2026 1a:49:33 GMT", "none"},
        {"", "none"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Show(HttpDate::Parse(c.text)), c.expected) << c.text;
    }
    EXPECT_EQ(HttpDate::Parse("Tue, 29 Dec 2026 14:49:33 GMT")->GetKind(), DateTime::Kind::Utc);
    EXPECT_EQ(HttpDate::Format(*DateTime::FromCalendar(1994, 11, 6, 8, 49, 37)), "Sun, 06 Nov 1994 08:49:37 GMT");
    // The locale belongs to the whole process, so it is put back to the one a program starts with
    // before other tests run.
    std::setlocale(LC_ALL, "C");
}

TEST(Dates, TheGameClocksTimePointsAreTheSameMoments) {
    // The same second as 1'798'555'773 in the Unix table, with 250 ms more, so the fraction must
    // survive both ways.
    const Time::Date date{std::chrono::milliseconds(1'798'555'773'250)};
    EXPECT_EQ(Show(DateTime::FromDate(date)), "2026-12-29 14:49:33.250");
    EXPECT_EQ(DateTime::FromDate(date)->ToDate(), date);
    // One millisecond before 1970 has to fall into the previous second as .999. Cutting towards
    // zero would give second 0 and a negative remainder.
    const Time::Date early{std::chrono::milliseconds(-1)};
    EXPECT_EQ(Show(DateTime::FromDate(early)), "1969-12-31 23:59:59.999");
    EXPECT_EQ(DateTime::FromDate(early)->ToDate(), early);
    EXPECT_EQ(DateTime::FromDate(Time::Date(std::chrono::milliseconds(-62'135'596'800'001))), std::nullopt);
    // UtcNow reads the game's clock, so setting that clock decides its answer.
    Time::SetUtcNow(date);
    EXPECT_EQ(Show(DateTime::UtcNow()), "2026-12-29 14:49:33.250");
}

TEST(Dates, TheTestingDateIsReadInIsoForm) {
    // The Z and the fraction may each be left out, but not the time of day, and an offset such as
    // +01:00 is refused rather than converted.
    EXPECT_EQ(Show(DateTime::ParseIso("2026-12-29T14:49:33Z")), "2026-12-29 14:49:33.000");
    EXPECT_EQ(Show(DateTime::ParseIso("2026-12-29T14:49:33.250")), "2026-12-29 14:49:33.250");
    EXPECT_EQ(DateTime::ParseIso("2026-12-29"), std::nullopt);
    EXPECT_EQ(DateTime::ParseIso("2026-02-30T00:00:00Z"), std::nullopt);
    EXPECT_EQ(DateTime::ParseIso("2026-12-29T14:49:33+01:00"), std::nullopt);
    EXPECT_EQ(DateTime::FromCalendar(2026, 12, 29, 14, 49, 33)->ToIso(), "2026-12-29T14:49:33Z");
}

TEST(Guids, AreRandomAndInTheStandardForm) {
    const std::string first = Guid::New();
    const std::string second = Guid::New();
    EXPECT_NE(first, second);
    EXPECT_TRUE(Guid::IsStandard(first)) << first;
    // In a random GUID the character at 14 is the version, 4, and the one at 19 carries the
    // variant, whose two fixed bits leave only 8, 9, a or b.
    EXPECT_EQ(first[14], '4');
    EXPECT_THAT(std::string("89ab"), testing::HasSubstr(std::string(1, first[19])));
    EXPECT_TRUE(Guid::IsStandard(Guid::Zero));
    // Among these, the second is one digit short, the fourth has capital letters and the last ends
    // in a letter that is not hexadecimal.
    for (const char* bad : {"", "00000000-0000-0000-0000-00000000000", "0000000000000000000000000000000000000",
                            "ABCDEF00-0000-0000-0000-000000000000", "00000000-0000-0000-0000-00000000000g"}) {
        EXPECT_FALSE(Guid::IsStandard(bad)) << bad;
    }
}

TEST(UrlValues, EveryByteButTheUnreservedOnesIsPercentEncoded) {
    // Escaping goes by bytes, so ü, two bytes in UTF-8, becomes %C3%BC. A space becomes %20 and
    // not a plus, and a real plus or percent sign is escaped too, so that neither can be taken for
    // an escape when read back.
    const struct {
        const char* value;
        const char* escaped;
    } cases[] = {
        {"eu", "eu"},
        {"AZaz09-._~", "AZaz09-._~"},
        {"a b", "a%20b"},
        {"2026:eu", "2026%3Aeu"},
        {"x&rank=1#top", "x%26rank%3D1%23top"},
        {"../finish?", "..%2Ffinish%3F"},
        {"100%", "100%25"},
        {"Grüße", "Gr%C3%BC%C3%9Fe"},
        {"+/\n", "%2B%2F%0A"},
        {"", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(EscapeUrlValue(c.value), c.escaped) << c.value;
    }
}

} // namespace
} // namespace Halvesk
