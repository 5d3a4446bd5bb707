/*
 * Writes a date record as one JSON object of plain, unpadded numbers; the doubled braces in the
 * format print as single ones.
 */
#include "pvp/tournament/web/UnixTimestampConverter.h"

#include <fmt/core.h>

namespace Halvesk {

std::string CustomDateTime::ToJson() const {
    return fmt::format(R"({{"year":{},"month":{},"day":{},"hour":{},"minute":{},"second":{}}})", year, month, day, hour,
                       minute, second);
}

} // namespace Halvesk
