#pragma once

#include "platform/network/protocol/Messages.h"

#include <optional>

namespace Halvesk::Wire {

/// Appends a message to a packet. A packet is a sequence of blocks, one message in each.
void Append(Bytes& packet, Message message);

/// Reads the message in one block of a packet; nothing if it is malformed or beyond the protocol's limits.
std::optional<Message> Decode(ByteSpan block);

/// The protocol version that a Hello of any version names; nothing for other messages.
std::optional<int> HelloVersion(ByteSpan block);

/// What travels in place of the name of a call: its 32-bit FNV-1a hash.
std::uint32_t NameHash(std::string_view name);

/// What the properties take on the wire, or a little more.
std::size_t EncodedSize(const Properties& properties);
/// Whether a room or a player may hold these.
bool FitsLimits(const Properties& properties);

} // namespace Halvesk::Wire
