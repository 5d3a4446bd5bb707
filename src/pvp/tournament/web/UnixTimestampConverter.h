#pragma once

#include "platform/system/DateTime.h"

#include <cstdint>
#include <optional>

namespace Halvesk {

class Data;

/// A plain date record, as a JSON object of these keys.
struct CustomDateTime {
    std::int32_t year = 0;
    std::int32_t month = 0;
    std::int32_t day = 0;
    std::int32_t hour = 0;
    std::int32_t minute = 0;
    std::int32_t second = 0;

    std::string ToJson() const;
    bool operator==(const CustomDateTime&) const = default;
};

/// Between Unix seconds and date-times.
class UnixTimestampConverter {
public:
    static inline const DateTime unixEpoch = *DateTime::FromCalendar(1970, 1, 1);

    /// Of the clock reading as it stands, local or not; the nearest second, a half to the even one.
    static std::int64_t ToUnixTimestamp(DateTime target) { return target.ToUnixSeconds(); }
    /// In UTC. Nothing unless the date lies in the years 1 to 9999.
    static std::optional<DateTime> FromUnixTimestamp(std::int64_t target) { return DateTime::FromUnixSeconds(target); }
};

} // namespace Halvesk
