#include "backends/enet/EnetServer.h"

#include "backends/enet/DatagramBatch.h"
#include "backends/enet/EnetHost.h"

#include <algorithm>
#include <chrono>
#include <optional>
#include <stdexcept>
#include <thread>
#include <utility>
#include <vector>

namespace Halvesk {

namespace {

using namespace std::chrono_literals;
using SteadyClock = std::chrono::steady_clock;

constexpr std::size_t SparePeers = 32;
constexpr int SocketBufferSize = 4 << 20;
/// A client that leaves this much unacknowledged is dropped. It is well above what one flooding sender can cause.
constexpr std::size_t LargestBacklog = 16 << 20;
constexpr std::size_t BacklogPerPacket = 160;

/// Each pass walks every peer, so traffic is left to gather for this long.
constexpr auto ShortestPass = 2ms;
constexpr enet_uint32 LongestWaitMilliseconds = 10;
/// ENet reads at most this many datagrams a round, and walks every peer twice for each round.
constexpr enet_uint32 DatagramsPerRound = 256;
constexpr int MostRoundsPerPass = 8;
constexpr auto UpkeepInterval = 100ms;
constexpr auto LongestDrain = 500ms;

struct Link {
    /// Whether the listener knows of this client.
    bool isReported = false;
    std::size_t backlog = 0;
    /// It has missed packets, and is dropped at the next upkeep.
    bool isOverrun = false;
};

void ReleaseBacklog(ENetPacket* packet) {
    static_cast<Link*>(packet->userData)->backlog -= packet->dataLength + BacklogPerPacket;
}

} // namespace

/// A client's id is the index of its peer.
struct EnetServer::State {
    std::vector<Link> links;
    Enet::Host host{nullptr, enet_host_destroy};
    std::optional<Enet::DatagramBatch> batch;
    SteadyClock::time_point nextPass;
    SteadyClock::time_point nextUpkeep;

    /// ENet has one size limit for both directions, and only what comes in needs it.
    bool Service(ENetEvent& event) const {
        const std::size_t sendingLimit = std::exchange(host->maximumPacketSize, Protocol::MaxPacketSize);
        const bool hasEvent = enet_host_service(host.get(), &event, 0) > 0;
        host->maximumPacketSize = sendingLimit;
        return hasEvent;
    }

    /// False when it has emptied the socket.
    bool ReadRound(ClientLinkListener& listener) {
        const enet_uint32 receivedBefore = host->totalReceivedPackets;
        ENetEvent event;
        const bool hasEvent = Service(event);
        // ENet stops reading at a client's arrival or departure.
        const bool wasCutShort = hasEvent && event.type != ENET_EVENT_TYPE_RECEIVE;
        for (bool hasNext = hasEvent; hasNext; hasNext = enet_host_check_events(host.get(), &event) > 0) {
            Report(event, listener);
        }
        return wasCutShort || host->totalReceivedPackets - receivedBefore >= DatagramsPerRound;
    }

    void Report(const ENetEvent& event, ClientLinkListener& listener) {
        const ClientId client = event.peer->incomingPeerID;
        if (event.type == ENET_EVENT_TYPE_CONNECT) {
            ReportLoss(client, listener);
            Enet::LimitSilence(*event.peer);
            Enet::StopThrottling(*event.peer);
            links[client].isReported = true;
            links[client].isOverrun = false;
            listener.Connected(client);
        } else if (event.type == ENET_EVENT_TYPE_RECEIVE) {
            const Enet::Packet packet(event.packet, enet_packet_destroy);
            if (links[client].isReported) {
                listener.Received(client, {packet->data, packet->dataLength});
            }
        } else {
            ReportLoss(client, listener);
        }
    }

    void ReportLoss(ClientId client, ClientLinkListener& listener) {
        if (links[client].isReported) {
            links[client].isReported = false;
            listener.Disconnected(client);
        }
    }

    void KeepUp(ClientLinkListener& listener) {
        for (ENetPeer& peer : std::span(host->peers, host->peerCount)) {
            Enet::LimitBackOff(peer);
            if (std::exchange(links[peer.incomingPeerID].isOverrun, false)) {
                enet_peer_disconnect_now(&peer, 0);
                ReportLoss(peer.incomingPeerID, listener);
            }
        }
    }
};

EnetServer::EnetServer(const Settings& settings) : state(std::make_unique<State>()) {
    ENetAddress address{.host = 0, .port = settings.port};
    state->links.resize(settings.maxClients + SparePeers);
    if (enet_address_set_host(&address, settings.address.c_str()) == 0) {
        state->host = Enet::CreateHost(&address, state->links.size(), settings.packetLoss);
    }
    if (!state->host) {
        throw std::runtime_error("Cannot listen on " + settings.address + ":" + std::to_string(settings.port));
    }
    enet_socket_set_option(state->host->socket, ENET_SOCKOPT_RCVBUF, SocketBufferSize);
    enet_socket_set_option(state->host->socket, ENET_SOCKOPT_SNDBUF, SocketBufferSize);
    state->host->maximumWaitingData = 2 * Protocol::MaxPacketSize;
    state->batch.emplace(state->host->socket);
}

EnetServer::~EnetServer() = default;

std::uint16_t EnetServer::Port() const {
    return state->host->address.port;
}

void EnetServer::Receive(ClientLinkListener& listener) {
    ENetHost* host = state->host.get();
    std::this_thread::sleep_until(state->nextPass);
    if (!state->batch->HasUnread()) {
        const auto untilRelease =
            std::chrono::ceil<std::chrono::milliseconds>(state->batch->NextRelease() - SteadyClock::now());
        const auto wait = std::clamp<std::chrono::milliseconds::rep>(untilRelease.count(), 0, LongestWaitMilliseconds);
        enet_uint32 condition = ENET_SOCKET_WAIT_RECEIVE | ENET_SOCKET_WAIT_INTERRUPT;
        enet_socket_wait(host->socket, &condition, static_cast<enet_uint32>(wait));
    }
    const SteadyClock::time_point now = SteadyClock::now();
    state->nextPass = now + ShortestPass;

    bool mayHaveMore = true;
    for (int round = 0; round < MostRoundsPerPass && mayHaveMore; ++round) {
        mayHaveMore = state->ReadRound(listener);
    }
    if (now >= state->nextUpkeep) {
        state->nextUpkeep = now + UpkeepInterval;
        state->KeepUp(listener);
    }
}

void EnetServer::Flush() {
    enet_host_flush(state->host.get());
    state->batch->Flush();
}

void EnetServer::Drain(ClientLinkListener& listener) {
    const SteadyClock::time_point end = SteadyClock::now() + LongestDrain;
    while (state->host->connectedPeers > 0 && SteadyClock::now() < end) {
        Receive(listener);
        Flush();
    }
}

void EnetServer::Send(ClientId client, ByteSpan packet, Delivery delivery) {
    Link& link = state->links[client];
    link.isOverrun |= link.backlog > LargestBacklog;
    if (link.isOverrun) {
        return;
    }
    if (ENetPacket* queued = Enet::Send(state->host->peers[client], packet, delivery)) {
        link.backlog += packet.size() + BacklogPerPacket;
        queued->userData = &link;
        queued->freeCallback = ReleaseBacklog;
    }
}

void EnetServer::Close(ClientId client) {
    state->links[client].isReported = false;
    enet_peer_disconnect_later(&state->host->peers[client], 0);
}

} // namespace Halvesk
