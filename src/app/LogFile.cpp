/*
 * Sets the last log aside, opens a new one and takes over as the log's sink, passing each line on
 * to the sink it displaced until the destructor puts that one back.
 */
#include "app/LogFile.h"

#include "platform/system/EnumNames.h"
#include "platform/system/Time.h"

namespace Halvesk {

LogFile::LogFile(const std::filesystem::path& folder) {
    std::error_code thereWasNone;
    // With an error code, a first run that has no log to rename does not throw.
    std::filesystem::rename(folder / "quiverfall.log", folder / "quiverfall-previous.log", thereWasNone);
    file.open(folder / "quiverfall.log");
    next = Log::SetSink([this](LogLevel level, std::string_view text) { Write(level, text); });
}

LogFile::~LogFile() {
    Log::SetSink(std::move(next));
}

void LogFile::Write(LogLevel level, std::string_view text) {
    // A hostile player can cause warnings without end.
    constexpr std::streamoff LargestLog = 64 << 20;
    // The limit is 67,108,864 bytes; beyond it, lines still reach the code below.
    if (file.tellp() < LargestLog) {
        file << fmt::format("{:9.3f} {:7} {}\n", Time::PreciseUnscaled(), EnumName(level), text) << std::flush;
    }
    if (next) {
        next(level, text);
    } else if (level >= LogLevel::Error) {
        fmt::print(stderr, "{}: {}\n", EnumName(level), text);
    }
}

} // namespace Halvesk
