#pragma once

#include "platform/network/protocol/Messages.h"
#include "platform/network/protocol/Transport.h"

#include <memory>
#include <optional>
#include <vector>

namespace Halvesk {

/// Turns a Connection's packets into messages, and gathers a frame's messages into one packet.
class ServerLink {
public:
    void Open(std::unique_ptr<Connection> newConnection);
    /// Flushes, and lets the connection finish in the background. What was not yet read is dropped.
    void Close();
    bool IsOpen() const { return connection != nullptr; }

    /// Does nothing while the link is not open. A message that no packet can hold is dropped, and marks the link.
    void Send(Wire::Message message);
    /// Whether a message was too large to send since the link was opened.
    bool HasDroppedTooLarge() const { return hasDroppedTooLarge; }
    void SendUnreliably(Wire::Message message);
    void Flush();

    /// Fetches what has arrived. Messages taken earlier no longer point at valid bytes after this.
    void Poll();
    /// The next reliable message, in order. Malformed ones are logged and skipped.
    std::optional<Wire::Message> Next() { return reliable.Next(); }
    std::optional<Wire::Message> NextUnreliable() { return unreliable.Next(); }
    /// Blocks until the server has repeated an Echo, or the link has ended. What arrives meanwhile waits to be read.
    void AwaitEcho();
    /// As of the last poll.
    Connection::State State() const { return state; }

private:
    /// Received packets, and how far they have been read.
    struct Inbox {
        Bytes packets;
        std::size_t position = 0;
        std::size_t packetEnd = 0;

        void DropRead();
        std::optional<Wire::Message> Next();
    };

    std::unique_ptr<Connection> connection;
    Connection::State state = Connection::State::Closed;
    bool hasDroppedTooLarge = false;
    std::vector<std::unique_ptr<Connection>> closing;
    Bytes outgoing;
    Bytes scratch;
    Inbox reliable;
    Inbox unreliable;
};

} // namespace Halvesk
