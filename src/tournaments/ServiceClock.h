#pragma once

#include <atomic>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Halvesk {

/// Dates of the tournament service, as whole Unix seconds of UTC. The calendar runs from the year 1 to 9999.
namespace ServiceDates {

constexpr std::int64_t Earliest = -62'135'596'800; // 0001-01-01 00:00:00
constexpr std::int64_t Latest = 253'402'300'799;   // 9999-12-31 23:59:59

constexpr bool IsInRange(std::int64_t seconds) {
    return seconds >= Earliest && seconds <= Latest;
}

/// "Tue, 29 Dec 2026 18:05:09 GMT", the form of the "date" header, in English whatever the locale.
std::string HttpDate(std::int64_t seconds);
/// "2026-12-29 18:05:09".
std::string Readable(std::int64_t seconds);
/// "20261229T180509Z": sorts as the dates do.
std::string Compact(std::int64_t seconds);
/// "2026-12-29T18:05", "2026-12-29 18:05:09", with or without a final "Z", all in UTC; or Unix seconds in digits.
std::optional<std::int64_t> Parse(std::string_view text);

} // namespace ServiceDates

/// The service's own clock. It follows the machine's, or for tests stands still and moves only when it is set.
class ServiceClock {
public:
    /// A test clock starts at the machine's time.
    explicit ServiceClock(bool isTestClock);

    bool IsTestClock() const { return isTestClock; }
    std::int64_t Now() const;
    /// Only a test clock can be set; false for any other or for a time outside the calendar.
    bool Set(std::int64_t seconds);

private:
    bool isTestClock;
    std::atomic<std::int64_t> testNow;
};

} // namespace Halvesk
