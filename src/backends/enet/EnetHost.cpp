#include "backends/enet/EnetHost.h"

#include <enet/time.h>

#include <algorithm>

namespace Halvesk::Enet {

namespace {

/// ENet's own judgement, which only a line that takes nothing at all for so long meets before a SilenceWatch does.
constexpr enet_uint32 BackstopMilliseconds = 60'000;
constexpr enet_uint32 LongestRepeatMilliseconds = 200;
/// What may be unacknowledged at once. ENet's own limit of 64 KB allows a line with a round trip of two seconds, and
/// acknowledgements that are lost, a few kilobytes a second.
constexpr enet_uint32 LargestWindow = 1 << 20;
/// ENet repeats a datagram after the round trip and four times its variance. On a steady, short line that is so soon
/// that the least hitch sets off a flood of needless repeats.
constexpr enet_uint32 LeastVarianceMilliseconds = 5;
/// How often a quiet link is pinged: ENet's own interval.
constexpr enet_uint32 PingMilliseconds = ENET_PEER_PING_INTERVAL;

} // namespace

Host CreateHost(const ENetAddress* address, std::size_t peerCount) {
    static const bool isInitialized = enet_initialize() == 0;
    return {isInitialized ? enet_host_create(address, peerCount, ChannelCount, 0, 0) : nullptr, enet_host_destroy};
}

void StopThrottling(ENetPeer& peer) {
    peer.packetThrottleDeceleration = 0;
    peer.windowSize = std::max(peer.windowSize, LargestWindow);
}

void LimitSilence(ENetPeer& peer) {
    enet_peer_timeout(&peer, 0, BackstopMilliseconds, BackstopMilliseconds);
}

void LimitBackOff(ENetPeer& peer) {
    // A little over the round trip: on a long, lossy line each wait beyond that holds up everything behind.
    const enet_uint32 roundTrip = peer.lowestRoundTripTime;
    const enet_uint32 longestWait = peer.lastReceiveTime == 0
                                        ? LongestRepeatMilliseconds
                                        : std::max(LongestRepeatMilliseconds, roundTrip + roundTrip / 4);
    ENetList& unacknowledged = peer.sentReliableCommands;
    for (auto* node = enet_list_begin(&unacknowledged); node != enet_list_end(&unacknowledged); node = node->next) {
        auto& command = *reinterpret_cast<ENetOutgoingCommand*>(node);
        if (command.roundTripTimeout > longestWait) {
            command.roundTripTimeout = longestWait;
            peer.nextTimeout = peer.host->serviceTime;
        }
    }
}

void KeepHeard(ENetPeer& peer) {
    if (peer.state == ENET_PEER_STATE_CONNECTED &&
        ENET_TIME_DIFFERENCE(peer.host->serviceTime, peer.lastSendTime) >= PingMilliseconds) {
        enet_peer_ping(&peer);
    }
}

void SilenceWatch::Restart(Clock::time_point now) {
    heardBytes = 0;
    heardAt = now;
}

bool SilenceWatch::HasGoneSilent(const ENetPeer& peer, Clock::time_point now) {
    // ENet adds up what came from the peer, and starts again from nothing every second.
    if (peer.incomingDataTotal != heardBytes) {
        heardBytes = peer.incomingDataTotal;
        heardAt = now;
    }
    return now - heardAt >= LostAfterSilence;
}

ENetPacket* Send(ENetPeer& peer, ByteSpan bytes, Delivery delivery) {
    peer.roundTripTimeVariance = std::max(peer.roundTripTimeVariance, LeastVarianceMilliseconds);
    const enet_uint32 flags = delivery == Delivery::Reliable ? ENET_PACKET_FLAG_RELIABLE : ENET_PACKET_FLAG_UNSEQUENCED;
    Packet packet(enet_packet_create(bytes.data(), bytes.size(), flags), enet_packet_destroy);
    if (!packet || enet_peer_send(&peer, static_cast<enet_uint8>(delivery), packet.get()) != 0) {
        return nullptr;
    }
    return packet.release();
}

} // namespace Halvesk::Enet
