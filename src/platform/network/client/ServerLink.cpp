/*
 * Moves messages between the session and a Connection. Send encodes into scratch and gathers in
 * outgoing until Flush or a size limit passes the packet on. Poll first drops what was read, then
 * lets the connection append to the two inboxes, from which Next takes one message at a time.
 * Closed connections move to closing, where Poll keeps serving them until they end.
 */
#include "platform/network/client/ServerLink.h"

#include "platform/network/protocol/Codec.h"
#include "platform/system/Log.h"

#include <thread>

namespace Halvesk {

namespace {

/// A frame that says more than this sends several packets.
constexpr std::size_t PacketSize = 32 << 10;
constexpr std::chrono::microseconds EchoPollInterval(250);

bool HoldsEcho(ByteSpan packetBlocks) {
    for (ByteReader packets(packetBlocks); packets.HasMore();) {
        for (ByteReader packet(packets.Block()); packet.HasMore();) {
            const std::optional<Wire::Message> message = Wire::Decode(packet.Block());
            if (message && std::holds_alternative<Wire::Echo>(*message)) {
                return true;
            }
        }
    }
    return false;
}

} // namespace

void ServerLink::Open(std::unique_ptr<Connection> newConnection) {
    Close();
    connection = std::move(newConnection);
    state = Connection::State::Connecting;
    hasDroppedTooLarge = false;
}

// Flushing comes first, so messages already gathered still go out and outgoing is empty for the
// next connection.
void ServerLink::Close() {
    if (connection) {
        Flush();
        connection->Close();
        closing.push_back(std::move(connection));
    }
    state = Connection::State::Closed;
    for (Inbox* inbox : {&reliable, &unreliable}) {
        inbox->position = inbox->packetEnd = inbox->packets.size(); // The message being handled keeps its bytes.
    }
}

void ServerLink::Send(Wire::Message message) {
    if (!connection) {
        return;
    }
    scratch.clear();
    Wire::Append(scratch, std::move(message));
    if (scratch.size() > Protocol::MaxPacketSize) {
        Log::Error("A message of {} bytes is larger than the server accepts", scratch.size());
        hasDroppedTooLarge = true;
        return;
    }
    // Flushing before the append keeps a packet within MaxPacketSize, as the new message alone was
    // just shown to fit.
    if (outgoing.size() + scratch.size() > Protocol::MaxPacketSize) {
        Flush();
    }
    ByteWriter(outgoing).Raw(scratch);
    if (outgoing.size() >= PacketSize) {
        Flush();
    }
}

void ServerLink::SendUnreliably(Wire::Message message) {
    if (connection) {
        scratch.clear();
        Wire::Append(scratch, std::move(message));
        connection->Send(scratch, Delivery::Unreliable);
    }
}

void ServerLink::Flush() {
    if (connection && !outgoing.empty()) {
        connection->Send(outgoing, Delivery::Reliable);
        outgoing.clear();
    }
}

void ServerLink::Poll() {
    // Whatever an old connection still delivers lands in scratch and is thrown away. States from
    // NeverOpened on count as ended here and in AwaitEcho, so both depend on the order of that
    // enum.
    std::erase_if(closing, [this](const std::unique_ptr<Connection>& old) {
        scratch.clear();
        return old->Receive(scratch, scratch) >= Connection::State::NeverOpened;
    });
    reliable.DropRead();
    unreliable.DropRead();
    if (connection) {
        state = connection->Receive(reliable.packets, unreliable.packets);
    }
}

void ServerLink::AwaitEcho() {
    if (!connection) {
        return;
    }
    scratch.clear();
    Wire::Append(scratch, Wire::Echo());
    connection->Send(scratch, Delivery::Reliable);
    for (bool hasReturned = false; !hasReturned && state < Connection::State::NeverOpened;) {
        std::this_thread::sleep_for(EchoPollInterval);
        // Only bytes past this mark are searched, so an Echo that was already waiting unread is
        // not taken for the answer. Nothing is consumed: the returned Echo stays in the inbox and
        // comes out of Next like other messages.
        const std::size_t known = reliable.packets.size();
        state = connection->Receive(reliable.packets, unreliable.packets);
        hasReturned = HoldsEcho(ByteSpan(reliable.packets).subspan(known));
    }
}

void ServerLink::Inbox::DropRead() {
    packets.erase(packets.begin(), packets.begin() + static_cast<std::ptrdiff_t>(position));
    packetEnd -= position;
    position = 0;
}

// Packets lie in the buffer as blocks, and each holds messages as blocks. position never passes
// packetEnd, and when they meet, the next packet's length is read. With one packet of 10 bytes
// behind a length byte, packetEnd becomes 11 and position 1. A broken length empties the reader,
// which skips the rest of the buffer or, for a message, the rest of its packet.
std::optional<Wire::Message> ServerLink::Inbox::Next() {
    while (position < packets.size()) {
        if (position == packetEnd) {
            ByteReader reader(ByteSpan(packets).subspan(position));
            const std::size_t size = reader.Block().size();
            packetEnd = packets.size() - reader.Rest().size();
            position = packetEnd - size;
            continue;
        }
        ByteReader reader(ByteSpan(packets).subspan(position, packetEnd - position));
        const ByteSpan block = reader.Block();
        position = packetEnd - reader.Rest().size();
        if (std::optional<Wire::Message> message = Wire::Decode(block)) {
            return message;
        }
        Log::Warning("Dropped a malformed message of {} bytes from the server", block.size());
    }
    return std::nullopt;
}

} // namespace Halvesk
