#pragma once

#include "platform/network/protocol/Transport.h"

namespace Halvesk {

/// Lets the network client reach room servers over UDP: each region's own, or `onlyServer` for all of them.
/// Tests may make the links worse than they are.
void UseRoomServers(const std::optional<ServerAddress>& onlyServer, const LinkConditions& link = {});

} // namespace Halvesk
