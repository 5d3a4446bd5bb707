#include "backends/enet/EnetServer.h"
#include "backends/enet/EnetHost.h"

#include <gtest/gtest.h>

#include <chrono>
#include <set>

namespace Halvesk {
namespace {

using namespace std::chrono_literals;

/// What the server's socket reports.
struct LinkEvents : ClientLinkListener {
    void Connected(ClientId client) override { connected.push_back(client); }
    void Received(ClientId, ByteSpan) override {}
    void Disconnected(ClientId client) override { disconnected.insert(client); }

    std::vector<ClientId> connected;
    std::set<ClientId> disconnected;
};

/// A client's end that the test services by hand, or not at all.
struct RawClient {
    explicit RawClient(std::uint16_t port) {
        ENetAddress address{.host = 0, .port = port};
        enet_address_set_host(&address, "127.0.0.1");
        peer = enet_host_connect(host.get(), &address, Enet::ChannelCount, 0);
    }

    /// Reads and acknowledges everything that has come.
    void Service() {
        ENetEvent event;
        while (enet_host_service(host.get(), &event, 0) > 0) {
            if (event.type == ENET_EVENT_TYPE_CONNECT) {
                isConnected = true;
            } else if (event.type == ENET_EVENT_TYPE_RECEIVE) {
                received += event.packet->dataLength;
                enet_packet_destroy(event.packet);
            }
        }
    }

    Enet::Host host = Enet::CreateHost(nullptr, 1, 0);
    ENetPeer* peer = nullptr;
    bool isConnected = false;
    std::size_t received = 0;
};

TEST(EnetServerTest, AClientThatAcknowledgesNothingCannotMakeTheServerHoldWithoutEnd) {
    constexpr std::size_t PacketSize = 64 << 10;
    EnetServer server({.port = 0});
    LinkEvents events;
    RawClient reader(server.Port());
    RawClient stalled(server.Port());
    const auto serve = [&](const std::function<bool()>& until, std::chrono::seconds limit) {
        for (const auto end = std::chrono::steady_clock::now() + limit;
             !until() && std::chrono::steady_clock::now() < end;) {
            server.Receive(events);
            server.Flush();
            reader.Service();
        }
        return until();
    };
    ASSERT_TRUE(serve(
        [&] {
            stalled.Service();
            return reader.isConnected && stalled.isConnected && events.connected.size() == 2;
        },
        5s));
    const ClientId stalledId = stalled.peer->outgoingPeerID;
    const ClientId readerId = reader.peer->outgoingPeerID;

    // Far more than a room could ever have for one client, all at once, and only one of them reads.
    const Bytes packet(PacketSize, 7);
    for (int count = 0; count < 320; ++count) {
        server.Send(stalledId, packet, Delivery::Reliable);
    }
    for (int count = 0; count < 16; ++count) {
        server.Send(readerId, packet, Delivery::Reliable);
    }
    // Well inside the time after which a silent client counts as lost.
    EXPECT_TRUE(serve([&] { return events.disconnected.contains(stalledId); }, 3s));
    EXPECT_TRUE(serve([&] { return reader.received == 16 * PacketSize; }, 10s));
    EXPECT_FALSE(events.disconnected.contains(readerId));
}

} // namespace
} // namespace Halvesk
