#pragma once

#include "platform/network/protocol/Transport.h"

#include <enet/enet.h>

#include <memory>

/// What the two ends of an ENet link have in common.
namespace Halvesk::Enet {

constexpr std::size_t ChannelCount = 2;

using Host = std::unique_ptr<ENetHost, decltype(&enet_host_destroy)>;
using Packet = std::unique_ptr<ENetPacket, decltype(&enet_packet_destroy)>;

/// A host for use on the calling thread, which ignores the share `packetLoss` of the datagrams that reach it. It
/// listens if it is given an address. Empty on failure.
Host CreateHost(const ENetAddress* address, std::size_t peerCount, float packetLoss);

/// Sets the time after which a silent peer counts as lost.
void LimitSilence(ENetPeer& peer);
/// Keeps ENet from dropping unreliable packets of its own accord. Not before the handshake, which compares this
/// setting.
void StopThrottling(ENetPeer& peer);

/// ENet doubles the wait before each repeat of a lost datagram, which soon stalls a lossy link for seconds and hides a
/// dead one. This caps the wait; call it a few times a second.
void LimitBackOff(ENetPeer& peer);

/// Queues a copy. The packet is ENet's from then on; none if the peer takes no more.
ENetPacket* Send(ENetPeer& peer, ByteSpan bytes, Delivery delivery);

} // namespace Halvesk::Enet
