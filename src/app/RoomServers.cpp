/*
 * Installs the function that opens a connection for a region. It runs after UseRoomServers has
 * returned, so it holds copies of both arguments; a region without an address gets null.
 */
#include "app/RoomServers.h"

#include "backends/enet/EnetConnection.h"
#include "platform/network/NetworkRuntime.h"
#include "platform/network/ServerDirectory.h"

namespace Halvesk {

void UseRoomServers(const std::optional<ServerAddress>& onlyServer, const LinkConditions& link) {
    NetworkRuntime::SetConnector([onlyServer, link](std::string_view region) {
        const std::optional<ServerAddress> address = onlyServer ? onlyServer : ServerOfRegion(region);
        return address ? OpenEnetConnection(*address, link) : nullptr;
    });
}

} // namespace Halvesk
