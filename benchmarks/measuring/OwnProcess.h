#pragma once

#include "Benchmarks.h"

#include <functional>

namespace Halvesk {

/// Runs a measurement in a fork of this process, which must have no other threads. Throws if the measurement throws,
/// crashes, or sees the game abort a callback. What it prints goes to standard error.
Counters MeasureInOwnProcess(const std::function<Counters()>& measure);

/// Lets this process open as many sockets as the system allows it.
void AllowManySockets();

} // namespace Halvesk
