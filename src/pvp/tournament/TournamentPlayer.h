#pragma once

#include "platform/network/Network.h"

#include <optional>
#include <string>

namespace Halvesk {

/// A player of a tournament, who keeps one id across its rooms.
class TournamentPlayer {
public:
    static std::optional<std::string> LocalPlayerPersistentID() {
        return Network::LocalPlayer()->Property<std::string>("PersistentID");
    }
};

} // namespace Halvesk
