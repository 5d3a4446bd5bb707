#pragma once

#include "support/ChildProcess.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace Halvesk {

/// The tournament service as a test starts it: on loopback, with a port of its own, its database and key file in
/// `folder`, and a test clock that stands still until `SetClock`.
class TournamentServiceProcess {
public:
    /// On `onPort`, or on a free one when it is 0: a service started again on its old port is the same to its clients.
    TournamentServiceProcess(const std::filesystem::path& folder, std::int64_t now, int onPort = 0);
    ~TournamentServiceProcess();

    /// Puts a tournament into the database of `folder`, as a self-hoster would; throws when the command fails.
    static void Schedule(const std::filesystem::path& folder, const std::string& region, std::int64_t at,
                         const std::string& id = "");

    /// What the service's `show` lists of the database of `folder`: its schedule with the finishes, and the
    /// qualified lists; throws when the command fails.
    static std::string Show(const std::filesystem::path& folder);

    /// "http://127.0.0.1:PORT", the base address of every environment and of the web clock.
    const std::string& Address() const { return address; }
    int Port() const { return port; }
    /// The key that its writes need.
    const std::string& Key() const { return key; }
    /// Sets its clock, which every later answer's "date" header tells; throws when it refuses.
    void SetClock(std::int64_t now) const;
    /// Stops it with SIGTERM; gives its exit code and everything it printed.
    int Stop(std::string& output);

    static std::filesystem::path Database(const std::filesystem::path& folder) { return folder / "tournaments.db"; }
    static std::filesystem::path KeyFile(const std::filesystem::path& folder) { return folder / "tournaments.key"; }

private:
    ChildProcess process;
    std::string greeting;
    std::string address;
    int port = 0;
    std::string key;
};

} // namespace Halvesk
