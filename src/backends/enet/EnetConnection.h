#pragma once

#include "platform/network/protocol/Transport.h"

#include <memory>

namespace Halvesk {

/// Opens a link to a server. A thread of its own looks the name up, acknowledges and repeats, so the link lives through
/// scene loads and stalls. `packetLoss` is the share of incoming datagrams to ignore, for tests.
std::unique_ptr<Connection> OpenEnetConnection(const ServerAddress& address, float packetLoss = 0);

} // namespace Halvesk
