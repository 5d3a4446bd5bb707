#pragma once

#include "platform/network/Network.h"

#include <optional>
#include <string>

namespace Halvesk {

/// A player of a tournament, who keeps one id across its rooms.
/// How a player of a tournament fared: in the last match, and over the whole tournament.
struct TournamentPlayerResult {
    std::string persistentPlayerID;
    /// Kills.
    int hits = 0;
    int totalHits = 0;
    int deaths = 0;
    int totalDeaths = 0;
    /// Breaks ties between equal kills and deaths: the later last kill wins.
    int orderOfLastHit = 0;
    bool isQualified = false;
};

class TournamentPlayer {
public:
    static std::optional<std::string> LocalPlayerPersistentID() {
        return Network::LocalPlayer()->Property<std::string>("PersistentID");
    }
};

} // namespace Halvesk
