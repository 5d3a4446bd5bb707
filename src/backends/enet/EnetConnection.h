#pragma once

#include "platform/network/protocol/Transport.h"

#include <memory>

namespace Halvesk {

/// Opens a link to a server. A thread of its own looks the name up, acknowledges and repeats, so the link lives through
/// scene loads and stalls. Tests may make the link worse than it is.
std::unique_ptr<Connection> OpenEnetConnection(const ServerAddress& address, const LinkConditions& conditions = {});

} // namespace Halvesk
