#pragma once

#include "platform/network/Stream.h"
#include "platform/network/protocol/Codec.h"
#include "platform/network/protocol/StreamChanges.h"
#include "platform/network/protocol/Transport.h"

#include <deque>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Halvesk {

/// A client that speaks the protocol message by message, and can say what no honest game would.
class WireClient {
public:
    explicit WireClient(std::unique_ptr<Connection> link) : connection(std::move(link)) {}
    WireClient(std::unique_ptr<Connection> link, std::string version, std::string region)
        : connection(std::move(link)) {
        Send(Wire::Hello{Protocol::Version, std::move(version), std::move(region)});
    }

    void Send(Wire::Message message) {
        Bytes packet;
        Wire::Append(packet, std::move(message));
        SendPacket(packet);
    }

    void SendPacket(const Bytes& packet) { connection->Send(packet, Delivery::Reliable); }
    void Create(const std::string& room, RoomOptions options = {}) {
        Send(Wire::EnterRoom{.mayCreate = true, .name = room, .options = std::move(options)});
    }
    void Join(const std::string& room) { Send(Wire::EnterRoom{.mayJoin = true, .name = room}); }
    void Close() { connection->Close(); }

    /// Removes and returns the messages of one type that have arrived.
    template <class Type>
    std::vector<Type> Take() {
        std::vector<Type> taken;
        std::erase_if(Arrived(), [&taken](const Wire::Message& message) {
            const Type* content = std::get_if<Type>(&message);
            if (content) {
                taken.push_back(*content);
            }
            return content != nullptr;
        });
        return taken;
    }

    /// Everything that has arrived and was not taken. Throws if the server sent something malformed.
    std::vector<Wire::Message>& Arrived() {
        Bytes received;
        state = connection->Receive(received, received);
        if (!received.empty()) {
            for (ByteReader packets(storage.emplace_back(std::move(received))); packets.HasMore();) {
                for (ByteReader packet(packets.Block()); packet.HasMore();) {
                    messages.push_back(Wire::Decode(packet.Block()).value());
                }
            }
        }
        return messages;
    }

    Connection::State State() {
        Arrived();
        return state;
    }

private:
    std::unique_ptr<Connection> connection;
    Connection::State state = Connection::State::Connecting;
    /// The messages point into these.
    std::deque<Bytes> storage;
    std::vector<Wire::Message> messages;
};

template <class... Values>
Bytes Encoded(const Values&... values) {
    Bytes bytes;
    Stream stream(bytes);
    (stream.Write(values), ...);
    return bytes;
}

template <class... Values>
void CallFrom(WireClient& sender, int viewId, std::string_view name, const Values&... values) {
    sender.Send(Wire::Call{.viewId = viewId, .nameHash = Wire::NameHash(name), .arguments = Encoded(values...)});
}

/// A first tick in which the view's one component says that.
inline void StreamFrom(WireClient& sender, int viewId, const Bytes& values) {
    Bytes snapshot;
    ByteWriter(snapshot).Block(values);
    Bytes changes;
    StreamChangeWriter(changes).Add(viewId, {}, snapshot);
    sender.Send(Wire::Streams{.isRestart = true, .changes = changes});
}

} // namespace Halvesk
