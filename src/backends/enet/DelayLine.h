#pragma once

#include "platform/network/protocol/Transport.h"

#include <enet/enet.h>

#include <array>
#include <chrono>
#include <cstddef>
#include <deque>
#include <random>

namespace Halvesk::Enet {

/// A bad line in front of one host's socket, for tests: of the datagrams that reach the host it loses a share, and
/// holds the others back for a while before ENet reads them. Like DatagramBatch, it sits in `enet_socket_receive`, and
/// is active for its socket on the thread that made it.
class DelayLine {
public:
    DelayLine(ENetSocket socket, const LinkConditions& conditions);
    DelayLine(const DelayLine&) = delete;
    DelayLine& operator=(const DelayLine&) = delete;
    ~DelayLine();

    /// The line on this thread for that socket, if any.
    static DelayLine* Of(ENetSocket socket);

    using Source = int (*)(ENetSocket socket, ENetAddress* address, ENetBuffer* buffers, std::size_t bufferCount);
    /// Takes in everything that `source` has, and gives ENet the oldest datagram whose time has come.
    int Receive(ENetAddress* address, ENetBuffer* buffers, std::size_t bufferCount, Source source);

private:
    using Clock = std::chrono::steady_clock;
    /// What a test may leave on the line; more is lost.
    static constexpr std::size_t Capacity = 1 << 16;

    struct Datagram {
        Clock::time_point due;
        ENetAddress from;
        std::size_t length;
        std::array<std::byte, ENET_PROTOCOL_MAXIMUM_MTU> bytes;
    };

    ENetSocket socket;
    LinkConditions conditions;
    std::minstd_rand random;
    std::deque<Datagram> held;
    DelayLine* formerOnThread;
};

} // namespace Halvesk::Enet
