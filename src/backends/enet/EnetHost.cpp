#include "backends/enet/EnetHost.h"

#include <algorithm>
#include <random>

namespace Halvesk::Enet {

namespace {

constexpr enet_uint32 LostAfterMilliseconds = 7000;
constexpr enet_uint32 LongestRepeatMilliseconds = 200;
/// ENet repeats a datagram after the round trip and four times its variance. On a steady, short line that is so soon
/// that the least hitch sets off a flood of needless repeats.
constexpr enet_uint32 LeastVarianceMilliseconds = 5;

// ENet's hook carries no data of its own, and a thread runs one host.
thread_local float lostShare = 0;

int LoseSomeDatagrams(ENetHost*, ENetEvent*) {
    thread_local std::minstd_rand random(std::random_device{}());
    return std::bernoulli_distribution(lostShare)(random) ? 1 : 0;
}

} // namespace

Host CreateHost(const ENetAddress* address, std::size_t peerCount, float packetLoss) {
    static const bool isInitialized = enet_initialize() == 0;
    Host host(isInitialized ? enet_host_create(address, peerCount, ChannelCount, 0, 0) : nullptr, enet_host_destroy);
    if (host && packetLoss > 0) {
        lostShare = packetLoss;
        host->intercept = LoseSomeDatagrams;
    }
    return host;
}

void StopThrottling(ENetPeer& peer) {
    peer.packetThrottleDeceleration = 0;
}

void LimitSilence(ENetPeer& peer) {
    enet_peer_timeout(&peer, 0, LostAfterMilliseconds, LostAfterMilliseconds);
}

void LimitBackOff(ENetPeer& peer) {
    const enet_uint32 longestWait = peer.lastReceiveTime == 0
                                        ? LongestRepeatMilliseconds
                                        : std::max(LongestRepeatMilliseconds, 2 * peer.lowestRoundTripTime);
    ENetList& unacknowledged = peer.sentReliableCommands;
    for (auto* node = enet_list_begin(&unacknowledged); node != enet_list_end(&unacknowledged); node = node->next) {
        auto& command = *reinterpret_cast<ENetOutgoingCommand*>(node);
        if (command.roundTripTimeout > longestWait) {
            command.roundTripTimeout = longestWait;
            peer.nextTimeout = peer.host->serviceTime;
        }
    }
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
