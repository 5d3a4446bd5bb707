#pragma once

#include <string>

namespace Halvesk {

/// A time zone in winter, that is without daylight saving.
struct TimeZone {
    std::string name;
    /// Ahead of UTC, with the minutes dropped: -3:30 gives -3.
    int wholeHours = 0;

    static TimeZone Local();
};

} // namespace Halvesk
