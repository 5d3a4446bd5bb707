#pragma once

#include "platform/network/protocol/Transport.h"

#include <memory>
#include <string>

namespace Halvesk {

/// The server's UDP socket and its links to clients.
class EnetServer : public ClientLinks {
public:
    /// ENet numbers 4,095 peers; a few are kept for telling clients that the server is full.
    static constexpr std::size_t MostClients = 4000;

    struct Settings {
        std::string address = "127.0.0.1";
        std::uint16_t port = Protocol::DefaultPort;
        std::size_t maxClients = 1024;
        /// For tests.
        LinkConditions conditions;
    };

    /// Throws if it cannot listen there.
    explicit EnetServer(const Settings& settings);
    ~EnetServer() override;

    std::uint16_t Port() const;

    /// Waits a few milliseconds at most for traffic, and reports all of it in one batch.
    void Receive(ClientLinkListener& listener);
    /// Puts everything that was sent on the wire.
    void Flush();
    /// Gives links that are closing a moment to deliver their last packets.
    void Drain(ClientLinkListener& listener);

    void Send(ClientId client, ByteSpan packet, Delivery delivery) override;
    std::size_t Backlog(ClientId client) const override;
    void Close(ClientId client) override;

private:
    struct State;
    std::unique_ptr<State> state;
};

} // namespace Halvesk
