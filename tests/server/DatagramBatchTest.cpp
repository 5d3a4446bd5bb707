/*
 * Checks on loopback how a DatagramBatch changes the traffic of the one ENet socket it is built
 * on. What ENet sends there waits for Flush, an acknowledgement may wait longer for a datagram to
 * ride in, and incoming datagrams are handed to ENet one by one. BatchedLink joins a batched
 * server to an ordinary client and moves both by hand on one thread, so a test decides when
 * anything leaves. RawSocket stands outside ENet and shows what really reached the network.
 */
#include "backends/enet/DatagramBatch.h"
#include "backends/enet/EnetHost.h"

#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <unistd.h>

#include <string>
#include <thread>

namespace Halvesk {
namespace {

/// A plain UDP socket on loopback, for what ENet sends and as a sender that is not ENet.
struct RawSocket {
    // Port 0 lets the system choose a free port, and getsockname then reads the choice into
    // address. Both members have their initial values before this body runs.
    RawSocket() {
        sockaddr_in loopback{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {.s_addr = htonl(INADDR_LOOPBACK)}};
        bind(socket, reinterpret_cast<sockaddr*>(&loopback), sizeof loopback);
        socklen_t length = sizeof address;
        getsockname(socket, reinterpret_cast<sockaddr*>(&address), &length);
    }
    ~RawSocket() { close(socket); }

    // Waits up to 100 ms, so a false answer means that nothing came in that time, not just that
    // nothing had come yet.
    bool HasMail() const {
        pollfd mailbox{.fd = socket, .events = POLLIN, .revents = 0};
        return poll(&mailbox, 1, 100) == 1;
    }

    void SendTo(std::uint16_t port, const std::string& text) const {
        const sockaddr_in to{
            .sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {.s_addr = htonl(INADDR_LOOPBACK)}};
        sendto(socket, text.data(), text.size(), 0, reinterpret_cast<const sockaddr*>(&to), sizeof to);
    }

    // The leading colons are needed because the member hides the system function of the same name.
    int socket = ::socket(AF_INET, SOCK_DGRAM, 0);
    sockaddr_in address{};
};

Enet::Host LoopbackHost() {
    ENetAddress address{.host = 0, .port = 0};
    enet_address_set_host(&address, "127.0.0.1");
    return Enet::CreateHost(&address, 1);
}

// Looks at the system's queue without reading from it, so ENet still finds the datagram later. It
// is asked of the client, whose socket has no batch that could have emptied the queue.
bool HasMailNow(const ENetHost& host) {
    pollfd mailbox{.fd = host.socket, .events = POLLIN, .revents = 0};
    return poll(&mailbox, 1, 0) == 1; // Loopback delivers within the sender's call.
}

/// A batched host with one client connected to it, and what each of them has received.
struct BatchedLink {
    // Connecting takes several datagrams in both directions, so both ends are served in turn, for
    // at most 200 turns. If that fails, toClient may stay null, which the tests check first.
    BatchedLink() {
        ENetPeer* peer = enet_host_connect(client.get(), &server->address, Enet::ChannelCount, 0);
        for (int turn = 0; turn < 200 && !(toClient && peer->state == ENET_PEER_STATE_CONNECTED); ++turn) {
            Serve();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        toServer = peer;
    }

    // ENet hands a received packet over to the receiver, so the last one from each side has to be
    // destroyed here.
    ~BatchedLink() {
        for (ENetPacket* packet : {fromServer, fromClient}) {
            if (packet) {
                enet_packet_destroy(packet);
            }
        }
    }

    // The server's replies leave only with the Flush at the end, so the client reads them in the
    // next call of Serve, not in this one.
    void Serve() {
        for (ENetEvent event; enet_host_service(client.get(), &event, 0) > 0;) {
            Take(event, fromServer);
        }
        for (ENetEvent event; enet_host_service(server.get(), &event, 0) > 0;) {
            Take(event, fromClient);
            toClient = event.peer;
        }
        batch.Flush();
    }

    // Keeps only the newest packet and destroys the one it replaces. Other events, such as a
    // connection, carry no packet and must not overwrite one.
    static void Take(const ENetEvent& event, ENetPacket*& packet) {
        if (event.type == ENET_EVENT_TYPE_RECEIVE) {
            if (ENetPacket* former = std::exchange(packet, event.packet)) {
                enet_packet_destroy(former);
            }
        }
    }

    // Turns without a sleep, so that little of an acknowledgement's waiting time is used up before
    // the test looks for it.
    void AwaitClientsPacket() {
        for (int turn = 0; turn < 200 && !fromClient; ++turn) {
            Serve();
        }
        ASSERT_NE(fromClient, nullptr);
    }

    // The flush makes ENet send now. From the client that reaches the network directly, but from
    // the server it reaches only the batch, which needs its own Flush.
    static void Send(ENetPeer* peer, const std::string& text) {
        enet_peer_send(peer, 0, enet_packet_create(text.data(), text.size(), ENET_PACKET_FLAG_RELIABLE));
        enet_host_flush(peer->host);
    }

    // ENet keeps each reliable command it has sent in this list until the other side acknowledges
    // it.
    bool IsClientAcknowledged() const { return enet_list_empty(&toServer->sentReliableCommands); }

    Enet::Host server = LoopbackHost();
    // Declared after server because it needs that socket, and so also destroyed before it.
    Enet::DatagramBatch batch{server->socket};
    Enet::Host client = LoopbackHost();
    ENetPeer* toServer = nullptr;
    ENetPeer* toClient = nullptr;
    ENetPacket* fromServer = nullptr;
    ENetPacket* fromClient = nullptr;
};

TEST(DatagramBatchTest, AnAcknowledgementRidesInTheNextDatagramToItsAddress) {
    BatchedLink link;
    ASSERT_NE(link.toClient, nullptr);
    BatchedLink::Send(link.toServer, "nock");
    link.AwaitClientsPacket();
    EXPECT_FALSE(HasMailNow(*link.client)) << "the acknowledgement left alone at once";

    const enet_uint32 receivedBefore = link.client->totalReceivedPackets;
    BatchedLink::Send(link.toClient, "loose");
    link.batch.Flush();
    link.Serve();
    // The total counts datagrams, not messages. A rise of one, with the client's packet
    // acknowledged, shows that the acknowledgement and "loose" shared a datagram.
    EXPECT_EQ(link.client->totalReceivedPackets - receivedBefore, 1U);
    EXPECT_TRUE(link.IsClientAcknowledged());
    ASSERT_NE(link.fromServer, nullptr);
    EXPECT_EQ(std::string(reinterpret_cast<char*>(link.fromServer->data), link.fromServer->dataLength), "loose");
}

TEST(DatagramBatchTest, AnAcknowledgementWithNothingToRideInLeavesAloneAfterItsWait) {
    BatchedLink link;
    ASSERT_NE(link.toClient, nullptr);
    BatchedLink::Send(link.toServer, "nock");
    link.AwaitClientsPacket();
    // This Flush comes before the wait is over, so it must keep the acknowledgement back.
    link.batch.Flush();
    EXPECT_FALSE(HasMailNow(*link.client));

    std::this_thread::sleep_for(Enet::DatagramBatch::LongestAcknowledgementWait);
    link.batch.Flush();
    EXPECT_TRUE(HasMailNow(*link.client));
    link.Serve();
    EXPECT_TRUE(link.IsClientAcknowledged());
}

TEST(DatagramBatchTest, WhatEnetSendsLeavesOnlyWithTheBatch) {
    const RawSocket receiver;
    const Enet::Host host = LoopbackHost();
    Enet::DatagramBatch batch(host->socket);

    // ENet holds the host in network byte order but the port in the machine's own, so only the
    // port is converted.
    const ENetAddress address{.host = receiver.address.sin_addr.s_addr, .port = ntohs(receiver.address.sin_port)};
    ASSERT_NE(enet_host_connect(host.get(), &address, Enet::ChannelCount, 0), nullptr);
    enet_host_flush(host.get());
    EXPECT_FALSE(receiver.HasMail()) << "ENet's datagram went past the batch";

    batch.Flush();
    EXPECT_TRUE(receiver.HasMail());
}

TEST(DatagramBatchTest, EnetReadsEveryDatagramInTurnAcrossRefillsAndSkipsWhatDoesNotFit) {
    // Two full batches and five more, so that reading has to go on past a refill.
    constexpr int Count = 2 * Enet::DatagramBatch::Capacity + 5;
    const RawSocket sender;
    const Enet::Host host = LoopbackHost();
    Enet::DatagramBatch batch(host->socket);

    // Sent first, yet the first read below must already give "0": the long datagram is neither cut
    // short nor reported as an error.
    sender.SendTo(host->address.port, std::string(64, 'x')); // Longer than the reader's buffer.
    for (int index = 0; index < Count; ++index) {
        sender.SendTo(host->address.port, std::to_string(index));
    }

    char bytes[16];
    ENetBuffer buffer{.data = bytes, .dataLength = sizeof bytes};
    for (int index = 0; index < Count; ++index) {
        ENetAddress from{};
        const int length = enet_socket_receive(host->socket, &from, &buffer, 1);
        ASSERT_GT(length, 0) << "datagram " << index;
        EXPECT_EQ(std::string(bytes, static_cast<std::size_t>(length)), std::to_string(index));
        EXPECT_EQ(from.port, ntohs(sender.address.sin_port));
        EXPECT_EQ(from.host, sender.address.sin_addr.s_addr);
    }
    EXPECT_FALSE(batch.HasUnread());
    // With nothing left to read the call returns 0 at once, and it accepts a null address.
    EXPECT_EQ(enet_socket_receive(host->socket, nullptr, &buffer, 1), 0);
}

TEST(DatagramBatchTest, AnotherSocketSendsAtOnce) {
    const RawSocket receiver;
    const Enet::Host batched = LoopbackHost();
    const Enet::Host other = LoopbackHost();
    const Enet::DatagramBatch batch(batched->socket);

    const std::string text = "straight through";
    // ENetBuffer wants a pointer to mutable data, but sending only reads it.
    ENetBuffer buffer{.data = const_cast<char*>(text.data()), .dataLength = text.size()};
    const ENetAddress address{.host = receiver.address.sin_addr.s_addr, .port = ntohs(receiver.address.sin_port)};
    // No Flush follows, so the datagram can only have arrived by going past the batch.
    EXPECT_EQ(enet_socket_send(other->socket, &address, &buffer, 1), static_cast<int>(text.size()));
    EXPECT_TRUE(receiver.HasMail());
}

} // namespace
} // namespace Halvesk
