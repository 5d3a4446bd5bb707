#pragma once

#include "platform/network/protocol/Transport.h"

namespace Halvesk {

/// Lets the network client reach room servers over UDP: each region's own, or `onlyServer` for all of them.
/// `packetLoss` is the share of incoming datagrams to ignore, for tests.
void UseRoomServers(const std::optional<ServerAddress>& onlyServer, float packetLoss);

} // namespace Halvesk
