#pragma once

#include <ctime>

namespace Halvesk {

/// Runs from its construction: on real time, or on the processor time of a thread or a process.
class Stopwatch {
public:
    explicit Stopwatch(clockid_t clock = CLOCK_MONOTONIC) : clock(clock), start(Now()) {}

    double Seconds() const { return Now() - start; }
    double Milliseconds() const { return Seconds() * 1000; }

private:
    double Now() const {
        timespec now{};
        clock_gettime(clock, &now);
        return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
    }

    clockid_t clock;
    double start;
};

} // namespace Halvesk
