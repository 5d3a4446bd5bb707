#include "app/RoomServers.h"

#include "backends/enet/EnetConnection.h"
#include "platform/network/NetworkRuntime.h"
#include "platform/network/ServerDirectory.h"

namespace Halvesk {

void UseRoomServers(const std::optional<ServerAddress>& onlyServer, float packetLoss) {
    NetworkRuntime::SetConnector([=](std::string_view region) {
        const std::optional<ServerAddress> address = onlyServer ? onlyServer : ServerOfRegion(region);
        return address ? OpenEnetConnection(*address, packetLoss) : nullptr;
    });
}

} // namespace Halvesk
