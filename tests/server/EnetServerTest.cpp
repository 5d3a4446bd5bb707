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
    void Received(ClientId client, ByteSpan packet) override { received.emplace_back(client, packet.size()); }
    void Disconnected(ClientId client) override { disconnected.insert(client); }
    void ReceivedTooLarge(ClientId client) override { oversized.insert(client); }

    std::vector<ClientId> connected;
    std::set<ClientId> oversized;
    std::set<ClientId> disconnected;
    std::vector<std::pair<ClientId, std::size_t>> received;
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

    Enet::Host host = Enet::CreateHost(nullptr, 1);
    ENetPeer* peer = nullptr;
    bool isConnected = false;
    std::size_t received = 0;
};

/// A server on this thread and two clients of it.
class EnetServerTest : public testing::Test {
protected:
    EnetServerTest() {
        const bool isReady =
            Serve([&] { return first.isConnected && second.isConnected && events.connected.size() == 2; }, 5s,
                  {&first, &second});
        EXPECT_TRUE(isReady);
    }

    /// Runs the server, and lets those clients read and acknowledge, until the condition holds or time is up.
    bool Serve(const std::function<bool()>& until, std::chrono::seconds limit, const std::vector<RawClient*>& readers) {
        for (const auto end = std::chrono::steady_clock::now() + limit;
             !until() && std::chrono::steady_clock::now() < end;) {
            server.Receive(events);
            server.Flush();
            for (RawClient* reader : readers) {
                reader->Service();
            }
        }
        return until();
    }

    static ClientId IdOf(const RawClient& client) { return client.peer->outgoingPeerID; }

    EnetServer server{{.port = 0}};
    LinkEvents events;
    RawClient first{server.Port()};
    RawClient second{server.Port()};
};

TEST_F(EnetServerTest, AClientThatAcknowledgesNothingCannotMakeTheServerHoldWithoutEnd) {
    constexpr std::size_t PacketSize = 64 << 10;
    RawClient& reader = first;
    const ClientId stalled = IdOf(second);

    // Far more than a room could ever have for one client, all at once, and only one of them reads.
    const Bytes packet(PacketSize, 7);
    for (int count = 0; count < 320; ++count) {
        server.Send(stalled, packet, Delivery::Reliable);
    }
    for (int count = 0; count < 16; ++count) {
        server.Send(IdOf(reader), packet, Delivery::Reliable);
    }
    // Well inside the time after which a silent client counts as lost.
    EXPECT_TRUE(Serve([&] { return events.disconnected.contains(stalled); }, 3s, {&reader}));
    EXPECT_TRUE(Serve([&] { return reader.received == 16 * PacketSize; }, 10s, {&reader}));
    EXPECT_FALSE(events.disconnected.contains(IdOf(reader)));
}

TEST_F(EnetServerTest, APacketOfMoreThanAMegabyteIsNeverTakenInButReportedAtOnce) {
    Enet::Send(*first.peer, Bytes(Protocol::MaxPacketSize + 1, 7), Delivery::Reliable);
    Enet::Send(*second.peer, Bytes(Protocol::MaxPacketSize, 7), Delivery::Reliable);
    const std::vector<std::pair<ClientId, std::size_t>> whole{{IdOf(second), Protocol::MaxPacketSize}};
    EXPECT_TRUE(Serve([&] { return !events.received.empty() && !events.oversized.empty(); }, 5s, {&first, &second}));
    EXPECT_FALSE(Serve([&] { return events.received.size() > 1; }, 1s, {&first, &second}));
    EXPECT_EQ(events.received, whole);
    EXPECT_EQ(events.oversized, std::set{IdOf(first)});
}

} // namespace
} // namespace Halvesk
