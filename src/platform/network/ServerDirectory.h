#pragma once

#include "platform/network/protocol/Transport.h"

namespace Halvesk {

/// The server that data/regions.json gives a region such as "eu"; nothing for a region that it does not list.
std::optional<ServerAddress> ServerOfRegion(std::string_view region);

} // namespace Halvesk
