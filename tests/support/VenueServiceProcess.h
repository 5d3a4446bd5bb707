#pragma once

#include "support/ChildProcess.h"

#include <filesystem>
#include <string>

namespace Halvesk {

/// The venue's leaderboard service on a free port of the loopback address, keeping its boards in `dataFile`.
class VenueServiceProcess {
public:
    explicit VenueServiceProcess(const std::filesystem::path& dataFile);
    ~VenueServiceProcess();

    /// "http://127.0.0.1:PORT/".
    const std::string& Address() const { return address; }
    /// Stops it with SIGTERM; gives its exit code and everything it printed.
    int Stop(std::string& output);

private:
    ChildProcess process;
    std::string address;
};

} // namespace Halvesk
