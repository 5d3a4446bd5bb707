#pragma once

#include "platform/system/Log.h"

#include <filesystem>
#include <fstream>

namespace Halvesk {

/// Writes the log to a file for as long as it lives, and keeps the last run's beside it. Lines still go to the sink
/// that was there before; if there was none, errors also go to standard error.
class LogFile {
public:
    explicit LogFile(const std::filesystem::path& folder);
    LogFile(const LogFile&) = delete;
    LogFile& operator=(const LogFile&) = delete;
    ~LogFile();

private:
    void Write(LogLevel level, std::string_view text);

    std::ofstream file;
    Log::Sink next;
};

} // namespace Halvesk
