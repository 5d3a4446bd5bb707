/*
 * Logs an exception from a callback as a fault, under the culprit's name if there is one, but
 * throws a FatalError on.
 */
#include "platform/scene/Guarded.h"

#include "platform/system/FatalError.h"
#include "platform/system/Log.h"

namespace Halvesk {

void ReportFault(const Referable* culprit, const std::exception& error) {
    if (const auto* fatal = dynamic_cast<const FatalError*>(&error)) {
        throw *fatal;
    }
    Log::Write(LogLevel::Fault, fmt::format("{}: {}", culprit ? culprit->Describe() : "A callback", error.what()));
}

} // namespace Halvesk
