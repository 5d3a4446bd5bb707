#pragma once

#include "platform/network/protocol/Bytes.h"
#include "platform/network/protocol/Protocol.h"

#include <optional>
#include <string>
#include <string_view>

namespace Halvesk {

/// Reliable packets arrive once and in order. Unreliable ones may be lost, and never wait for anything.
enum class Delivery : std::uint8_t { Reliable, Unreliable };

struct ServerAddress {
    std::string host;
    std::uint16_t port = Protocol::DefaultPort;

    /// Reads "host" or "host:port".
    static std::optional<ServerAddress> Parse(std::string_view text);
};

/// How much worse than it is a program makes its link, for tests: it ignores a share of the datagrams that reach it,
/// and holds the others back for a while.
struct LinkConditions {
    float packetLoss = 0;
    int latencyMilliseconds = 0;

    bool AreImpaired() const { return packetLoss > 0 || latencyMilliseconds > 0; }
};

/// A client's link to a server. It stays alive by itself, however rarely it is called.
class Connection {
public:
    enum class State { Connecting, Open, NeverOpened, Closed };

    virtual ~Connection() = default;

    /// Packets sent while connecting go out once the link is open.
    virtual void Send(ByteSpan packet, Delivery delivery) = 0;
    /// Appends the packets that have arrived, each as a block. Once the state says that the link has ended, nothing
    /// more will come.
    virtual State Receive(Bytes& reliable, Bytes& unreliable) = 0;
    /// Delivers what was sent, then ends the link, without blocking. Destruction does the same and waits briefly.
    virtual void Close() = 0;
};

using ClientId = std::uint32_t;

/// A server's links to its clients. Neither operation calls back.
class ClientLinks {
public:
    virtual ~ClientLinks() = default;

    virtual void Send(ClientId client, ByteSpan packet, Delivery delivery) = 0;
    /// What was sent to the client and is not yet acknowledged, in bytes.
    virtual std::size_t Backlog(ClientId client) const = 0;
    /// Delivers what was sent, then ends the link. Nothing more is reported of that client.
    virtual void Close(ClientId client) = 0;
};

/// What happens on a server's links.
class ClientLinkListener {
public:
    virtual ~ClientLinkListener() = default;

    virtual void Connected(ClientId client) = 0;
    virtual void Received(ClientId client, ByteSpan packet) = 0;
    /// The client sent more in one packet than the protocol allows. The transport drops it, and nothing that the client
    /// sends after can then arrive.
    virtual void ReceivedTooLarge(ClientId client) = 0;
    virtual void Disconnected(ClientId client) = 0;
};

} // namespace Halvesk
