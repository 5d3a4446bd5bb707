/*
 * Runs the server's end of ENet in passes: Receive waits for traffic, reads it in bounded rounds,
 * turns ENet's events into listener calls and does upkeep at intervals, while Send only queues and
 * Flush puts the queue on the wire. One index names a client, its ENet peer and its Link, so the
 * three must stay in step. What the listener hears hangs on isReported, which is set on arrival
 * and cleared by a loss or by Close. Queued packets point back at their Link, and lower its
 * backlog when ENet frees them.
 */
#include "backends/enet/EnetServer.h"

#include "backends/enet/DatagramBatch.h"
#include "backends/enet/DelayLine.h"
#include "backends/enet/EnetHost.h"

#include <arpa/inet.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <optional>
#include <stdexcept>
#include <thread>
#include <utility>
#include <vector>

namespace Halvesk {

namespace {

using namespace std::chrono_literals;
using SteadyClock = std::chrono::steady_clock;

// Added to the client limit when the host is made: 4,000 clients give 4,032 peers, still below
// ENet's 4,095.
constexpr std::size_t SparePeers = 32;
constexpr int SocketBufferSize = 4 << 20;
/// A client that leaves this much unacknowledged is dropped. It is well above what one flooding sender can cause.
constexpr std::size_t LargestBacklog = 16 << 20;
// Counted on top of a packet's bytes, so that many tiny packets reach the limit too: one of 10
// bytes counts as 170.
constexpr std::size_t BacklogPerPacket = 160;

/// Each pass walks every peer, so traffic is left to gather for this long.
constexpr auto ShortestPass = 2ms;
constexpr enet_uint32 LongestWaitMilliseconds = 10;
/// ENet reads at most this many datagrams a round, and walks every peer twice for each round.
constexpr enet_uint32 DatagramsPerRound = 256;
// Bounds a pass at 8 * 256 = 2,048 datagrams, so that steady traffic cannot hold off upkeep and
// the caller's Flush.
constexpr int MostRoundsPerPass = 8;
constexpr auto UpkeepInterval = 100ms;
constexpr auto LongestDrain = 500ms;

// One for each peer slot, used in turn by the clients that get that slot.
struct Link {
    /// Whether the listener knows of this client.
    bool isReported = false;
    std::size_t backlog = 0;
    /// It has missed packets, and is dropped at the next upkeep.
    bool isOverrun = false;
    /// Whether its peer is in use, and has been heard of lately.
    bool isWatched = false;
    Enet::SilenceWatch silence;
};

// ENet calls this when it frees a packet, whether delivered or discarded with its peer. The sum
// must equal what Send added, or the unsigned count drifts and can wrap.
void ReleaseBacklog(ENetPacket* packet) {
    static_cast<Link*>(packet->userData)->backlog -= packet->dataLength + BacklogPerPacket;
}

/// The peers that sent a piece of a packet over the protocol's limit. ENet drops every piece of it without a word, and
/// its sender repeats them until the link times out, so nothing that it sends after can arrive. ENet's hook carries no
/// data of its own, and a thread runs one server.
thread_local std::vector<ClientId>* notedSenders = nullptr;

// Copies the bytes out, as a field inside a datagram need not be aligned for its type. The value
// is still in network byte order.
template <class Field>
Field Read(const enet_uint8* at) {
    Field field{};
    std::memcpy(&field, at, sizeof field);
    return field;
}

// Walks the commands of a datagram before ENet handles it, and only takes notes: returning 0 lets
// ENet go on with the datagram as usual.
int NoteOversizedPackets(ENetHost* host, ENetEvent*) {
    const enet_uint8* at = host->receivedData;
    const enet_uint8* end = at + host->receivedDataLength;
    if (end - at < 2 || !notedSenders) {
        return 0;
    }
    const auto peerField = ntohs(Read<enet_uint16>(at));
    // The commands cannot be walked while they are compressed.
    if ((peerField & ENET_PROTOCOL_HEADER_FLAG_COMPRESSED) != 0) {
        return 0;
    }
    // The mask strips the flag and session bits that share the field with the peer's number.
    const auto peer = static_cast<ClientId>(peerField & ENET_PROTOCOL_MAXIMUM_PEER_ID);
    at += (peerField & ENET_PROTOCOL_HEADER_FLAG_SENT_TIME) != 0 ? sizeof(ENetProtocolHeader) : 2;
    while (end - at >= static_cast<std::ptrdiff_t>(sizeof(ENetProtocolCommandHeader))) {
        const enet_uint8 command = *at & ENET_PROTOCOL_COMMAND_MASK;
        // A command of unknown kind has no size, and ends the walk; stepping by zero would never
        // finish.
        const std::size_t size = command < ENET_PROTOCOL_COMMAND_COUNT ? enet_protocol_command_size(*at) : 0;
        if (size == 0 || end - at < static_cast<std::ptrdiff_t>(size)) {
            break;
        }
        std::size_t dataLength = 0;
        if (command == ENET_PROTOCOL_COMMAND_SEND_FRAGMENT) {
            const auto totalLength = ntohl(Read<enet_uint32>(at + offsetof(ENetProtocolSendFragment, totalLength)));
            // The number comes from the datagram and later indexes the links, so it must name an
            // existing peer.
            if (totalLength > Protocol::MaxPacketSize && peer < host->peerCount) {
                notedSenders->push_back(peer);
            }
            dataLength = ntohs(Read<enet_uint16>(at + offsetof(ENetProtocolSendFragment, dataLength)));
        } else if (command == ENET_PROTOCOL_COMMAND_SEND_RELIABLE) {
            dataLength = ntohs(Read<enet_uint16>(at + offsetof(ENetProtocolSendReliable, dataLength)));
        } else if (command == ENET_PROTOCOL_COMMAND_SEND_UNRELIABLE) {
            dataLength = ntohs(Read<enet_uint16>(at + offsetof(ENetProtocolSendUnreliable, dataLength)));
        } else if (command == ENET_PROTOCOL_COMMAND_SEND_UNSEQUENCED) {
            dataLength = ntohs(Read<enet_uint16>(at + offsetof(ENetProtocolSendUnsequenced, dataLength)));
        } else if (command == ENET_PROTOCOL_COMMAND_SEND_UNRELIABLE_FRAGMENT) {
            // Stepped over without a note: ENet does not repeat unreliable pieces, so losing them
            // holds up nothing that follows.
            dataLength = ntohs(Read<enet_uint16>(at + offsetof(ENetProtocolSendFragment, dataLength)));
        }
        // The payload follows its command. Kinds without one leave dataLength at 0.
        at += size + dataLength;
    }
    return 0;
}

} // namespace

/// A client's id is the index of its peer.
struct EnetServer::State {
    // Declared before the host, and so destroyed after it: destroying the host frees queued
    // packets, whose callback still writes to these links. For the same reason the vector must not
    // grow once packets point into it.
    std::vector<Link> links;
    Enet::Host host{nullptr, enet_host_destroy};
    std::optional<Enet::DatagramBatch> batch;
    std::optional<Enet::DelayLine> line;
    std::vector<ClientId> oversizedSenders;
    SteadyClock::time_point nextPass;
    SteadyClock::time_point nextUpkeep;

    /// ENet has one size limit for both directions, and only what comes in needs it.
    bool Service(ENetEvent& event) {
        // The limit for incoming packets holds only during this call; the old one is put back for
        // sending.
        const std::size_t sendingLimit = std::exchange(host->maximumPacketSize, Protocol::MaxPacketSize);
        notedSenders = &oversizedSenders;
        const bool hasEvent = enet_host_service(host.get(), &event, 0) > 0;
        notedSenders = nullptr;
        host->maximumPacketSize = sendingLimit;
        return hasEvent;
    }

    /// False when it has emptied the socket.
    bool ReadRound(ClientLinkListener& listener) {
        // The difference taken below stays right when this 32-bit counter wraps, as both sides are
        // unsigned.
        const enet_uint32 receivedBefore = host->totalReceivedPackets;
        ENetEvent event;
        const bool hasEvent = Service(event);
        // ENet stops reading at a client's arrival or departure.
        const bool wasCutShort = hasEvent && event.type != ENET_EVENT_TYPE_RECEIVE;
        // Empties ENet's event queue. An event left there would be returned by the next service
        // call before it reads the socket.
        for (bool hasNext = hasEvent; hasNext; hasNext = enet_host_check_events(host.get(), &event) > 0) {
            Report(event, listener);
        }
        // A sender is listed once for every piece it sent. The flag is looked up anew each time,
        // so a listener that closes the client at the first call hears no more of it.
        for (const ClientId client : std::exchange(oversizedSenders, {})) {
            if (links[client].isReported) {
                listener.ReceivedTooLarge(client);
            }
        }
        return wasCutShort || host->totalReceivedPackets - receivedBefore >= DatagramsPerRound;
    }

    void Report(const ENetEvent& event, ClientLinkListener& listener) {
        const ClientId client = event.peer->incomingPeerID;
        if (event.type == ENET_EVENT_TYPE_CONNECT) {
            // The slot may still be reported for an earlier client. Its loss must reach the
            // listener before the same id connects again.
            ReportLoss(client, listener);
            Enet::LimitSilence(*event.peer);
            Enet::StopThrottling(*event.peer);
            links[client].isReported = true;
            links[client].isOverrun = false;
            listener.Connected(client);
        } else if (event.type == ENET_EVENT_TYPE_RECEIVE) {
            // Owns the packet, so it is freed even if nobody is told of it. The listener's view of
            // the bytes ends with this call.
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
            // Cleared before the call, so that one Connected is followed by one Disconnected at
            // most.
            links[client].isReported = false;
            listener.Disconnected(client);
        }
    }

    void KeepUp(ClientLinkListener& listener, SteadyClock::time_point now) {
        for (ENetPeer& peer : std::span(host->peers, host->peerCount)) {
            Link& link = links[peer.incomingPeerID];
            if (peer.state == ENET_PEER_STATE_DISCONNECTED) {
                link.isWatched = false;
                continue;
            }
            // The first upkeep that finds the slot in use restarts the watch, so a new client does
            // not inherit the silence of the last one.
            if (!std::exchange(link.isWatched, true)) {
                link.silence.Restart(now);
            }
            Enet::LimitBackOff(peer);
            Enet::KeepHeard(peer);
            const bool isSilent = link.silence.HasGoneSilent(peer, now);
            if (std::exchange(link.isOverrun, false) || isSilent) {
                // This raises no disconnect event in ENet, so the loss has to be reported here.
                enet_peer_disconnect_now(&peer, 0);
                ReportLoss(peer.incomingPeerID, listener);
            }
        }
    }
};

EnetServer::EnetServer(const Settings& settings) : state(std::make_unique<State>()) {
    ENetAddress address{.host = 0, .port = settings.port};
    state->links.resize(settings.maxClients + SparePeers);
    // If the address cannot be resolved, the host stays null and the check below covers both
    // failures.
    if (enet_address_set_host(&address, settings.address.c_str()) == 0) {
        state->host = Enet::CreateHost(&address, state->links.size());
    }
    if (!state->host) {
        throw std::runtime_error("Cannot listen on " + settings.address + ":" + std::to_string(settings.port));
    }
    enet_socket_set_option(state->host->socket, ENET_SOCKOPT_RCVBUF, SocketBufferSize);
    enet_socket_set_option(state->host->socket, ENET_SOCKOPT_SNDBUF, SocketBufferSize);
    // Bounds what a peer can have waiting for delivery, while leaving room for a whole packet of
    // the largest size.
    state->host->maximumWaitingData = 2 * Protocol::MaxPacketSize;
    state->host->intercept = NoteOversizedPackets;
    state->batch.emplace(state->host->socket);
    if (settings.conditions.AreImpaired()) {
        state->line.emplace(state->host->socket, settings.conditions);
    }
}

EnetServer::~EnetServer() = default;

std::uint16_t EnetServer::Port() const {
    return state->host->address.port;
}

void EnetServer::Receive(ClientLinkListener& listener) {
    ENetHost* host = state->host.get();
    // Passes start at least ShortestPass apart. The first does not wait, as the time starts out at
    // the clock's epoch.
    std::this_thread::sleep_until(state->nextPass);
    // Waiting on the socket would not notice datagrams that the batch has already taken from it.
    if (!state->batch->HasUnread()) {
        const auto untilRelease =
            std::chrono::ceil<std::chrono::milliseconds>(state->batch->NextRelease() - SteadyClock::now());
        // Rounded up, since rounding down would turn the last fraction of a millisecond into a
        // busy loop: 3.2 ms waits 4, a release in the past 0, a distant one 10. Clamping comes
        // before the cast, where a negative count would become a huge one.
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
        state->KeepUp(listener, now);
    }
}

void EnetServer::Flush() {
    // The host goes first, because it makes the datagrams out of the queued packets.
    enet_host_flush(state->host.get());
    state->batch->Flush();
}

void EnetServer::Drain(ClientLinkListener& listener) {
    const SteadyClock::time_point end = SteadyClock::now() + LongestDrain;
    // This closes nothing itself: a client that nobody has closed keeps it running until the time
    // is up.
    while (state->host->connectedPeers > 0 && SteadyClock::now() < end) {
        Receive(listener);
        Flush();
    }
}

void EnetServer::Send(ClientId client, ByteSpan packet, Delivery delivery) {
    Link& link = state->links[client];
    // The backlog is tested before this packet is added, so it can pass the limit by one packet.
    // Once set, the mark stays until upkeep drops the link, even if the backlog shrinks, because a
    // packet has been missed.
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

std::size_t EnetServer::Backlog(ClientId client) const {
    return state->links[client].backlog;
}

void EnetServer::Close(ClientId client) {
    // The listener is not told of a loss that it asked for, and packets that still arrive are
    // freed unseen. ENet sends what is queued before it disconnects.
    state->links[client].isReported = false;
    enet_peer_disconnect_later(&state->host->peers[client], 0);
}

} // namespace Halvesk
