#pragma once

#include "venue/VenueBoards.h"

#include <functional>
#include <string>

namespace httplib {
class Server;
}

namespace Halvesk {

/// The venue's leaderboards over HTTP: a game posts {"Item": entry} and is answered with the board's best entries and
/// those around its player. An entry of 0 points only asks.
class VenueApi {
public:
    using Log = std::function<void(const std::string&)>;

    static constexpr std::size_t MostBodyBytes = 64 * 1024;
    static constexpr std::size_t MostTextBytes = 255;

    VenueApi(VenueBoards& boards, Log log) : boards(boards), log(std::move(log)) {}

    void Serve(httplib::Server& server);

    /// The answer's body, or nothing and why the body is not an entry.
    struct Answer {
        int status = 200;
        std::string body;
    };
    Answer Post(const std::string& body, std::int64_t now);

private:
    VenueBoards& boards;
    Log log;
};

} // namespace Halvesk
