#pragma once

#include "platform/network/protocol/Transport.h"

#include <enet/enet.h>

#include <chrono>
#include <memory>

/// What the two ends of an ENet link have in common.
namespace Halvesk::Enet {

constexpr std::size_t ChannelCount = 2;

using Host = std::unique_ptr<ENetHost, decltype(&enet_host_destroy)>;
using Packet = std::unique_ptr<ENetPacket, decltype(&enet_packet_destroy)>;

/// A peer that has sent nothing at all for this long is gone. A live one sends at least a ping twice a second.
constexpr std::chrono::seconds LostAfterSilence(8);

/// A host for use on the calling thread. It listens if it is given an address. Empty on failure.
Host CreateHost(const ENetAddress* address, std::size_t peerCount);

/// Leaves the judgement of silence to a SilenceWatch: ENet counts from the oldest datagram that waits for its
/// acknowledgement, which on a slow and lossy line is often long ago while the peer is well.
void LimitSilence(ENetPeer& peer);
/// Keeps ENet from dropping unreliable packets of its own accord, and lets more be on its way than a long line's round
/// trip would otherwise allow. Not before the handshake, which compares these settings.
void StopThrottling(ENetPeer& peer);

/// ENet doubles the wait before each repeat of a lost datagram, which soon stalls a lossy link for seconds and hides a
/// dead one. This caps the wait; call it a few times a second.
void LimitBackOff(ENetPeer& peer);
/// ENet pings only while nothing reliable waits for its acknowledgement, and otherwise sends nothing but that
/// datagram's repeats, one a round trip: on a slow, lossy line a few of those lost in a row were a silence of
/// LostAfterSilence. This pings whenever nothing has gone to the peer for half a second; call it a few times a second.
void KeepHeard(ENetPeer& peer);

/// Notices a peer from which nothing has come for LostAfterSilence.
class SilenceWatch {
public:
    using Clock = std::chrono::steady_clock;

    void Restart(Clock::time_point now);
    /// Call a few times a second.
    bool HasGoneSilent(const ENetPeer& peer, Clock::time_point now);

private:
    enet_uint32 heardBytes = 0;
    Clock::time_point heardAt;
};

/// Queues a copy. The packet is ENet's from then on; none if the peer takes no more.
ENetPacket* Send(ENetPeer& peer, ByteSpan bytes, Delivery delivery);

} // namespace Halvesk::Enet
