#pragma once

#include "tournaments/ApiKey.h"
#include "tournaments/ServiceClock.h"
#include "tournaments/TournamentStore.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace httplib {
class Server;
}

namespace Halvesk {

/// The tournament service over HTTP: the schedule, the finalists and the finishes at the root, and the database of
/// qualified players under the path prefix of each environment. Answers of every kind carry the clock's "date".
class TournamentApi {
public:
    using Log = std::function<void(const std::string&)>;

    /// The longest body accepted; the qualified lists are the longest, at some forty letters a player.
    static constexpr std::size_t MostBodyBytes = 64 * 1024;
    static constexpr std::size_t MostIdBytes = 128;
    static constexpr std::size_t Threads = 32;

    TournamentApi(TournamentStore& store, const ApiKey& key, ServiceClock& clock, Log log);

    /// Gives the server its routes, limits, "date" header and request log.
    void Serve(httplib::Server& server);

    /// Cuts a list of persistent ids written one after another into the ids. Each id begins with one of the prefixes
    /// of the game's ids, which no other part of an id contains; text before the first prefix is an id of its own.
    static std::vector<std::string> SplitPlayers(std::string_view players);

private:
    TournamentStore& store;
    const ApiKey& key;
    ServiceClock& clock;
    Log log;
};

} // namespace Halvesk
