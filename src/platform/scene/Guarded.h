#pragma once

#include "platform/scene/Ref.h"

#include <exception>

namespace Halvesk {

/// Logs the aborted callback as a fault. A FatalError is thrown on instead.
void ReportFault(const Referable* culprit, const std::exception& error);

/// Runs one callback into game code. If it throws, only that callback is lost and the game goes on.
template <class Callback>
void Guarded(const Referable* culprit, Callback&& callback) {
    try {
        callback();
    } catch (const std::exception& error) {
        ReportFault(culprit, error);
    }
}

} // namespace Halvesk
