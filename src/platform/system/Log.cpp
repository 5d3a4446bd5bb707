/*
 * Passes each line to the sink in place, or to standard error while there is none.
 */
#include "platform/system/Log.h"

#include "platform/system/EnumNames.h"

#include <cstdio>
#include <utility>

namespace Halvesk::Log {
namespace {

Sink& CurrentSink() {
    // Never deleted, so that destructors of other statics can still log as the program ends.
    static auto* sink = new Sink;
    return *sink;
}

} // namespace

Sink SetSink(Sink sink) {
    return std::exchange(CurrentSink(), std::move(sink));
}

void Write(LogLevel level, std::string_view text) {
    if (CurrentSink()) {
        CurrentSink()(level, text);
    } else {
        fmt::print(stderr, "{}: {}\n", EnumName(level), text);
    }
}

void WriteFormatted(LogLevel level, fmt::string_view pattern, fmt::format_args arguments) {
    Write(level, fmt::vformat(pattern, arguments));
}

} // namespace Halvesk::Log
