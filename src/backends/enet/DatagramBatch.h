#pragma once

#include <enet/enet.h>

#include <sys/socket.h>

#include <array>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>
#include <span>
#include <unordered_map>

namespace Halvesk::Enet {

/// ENet reads and writes one datagram per system call, and on a busy server those calls are most of its work. A batch
/// takes over one host's socket: what ENet sends is kept and handed to the kernel many at a time when the batch is
/// full or flushed, and what it reads comes out of one system call that read many.
///
/// A datagram of nothing but acknowledgements waits a while for the next datagram to the same address, and rides in
/// it, as ENet itself would have put it: a client that speaks and is spoken to then costs one datagram, not two. The
/// batch reads ENet's datagrams for that, so the host must neither compress them nor add checksums.
///
/// It works by giving ENet its own `enet_socket_send` and `enet_socket_receive` (in DatagramBatch.cpp), which the
/// dynamic linker binds ENet's calls to. Those behave as ENet's own for every socket but the one of the batch that is
/// active on the calling thread.
class DatagramBatch {
public:
    static constexpr std::size_t Capacity = 64;
    /// How long acknowledgements wait. A sender repeats what is not acknowledged after the round trip and four times
    /// its variance, and a round trip's variance is kept to at least 5 ms (see EnetHost.h); the wait lengthens the
    /// round trip that the sender measures, and stays well within that margin.
    static constexpr std::chrono::milliseconds LongestAcknowledgementWait{15};

    explicit DatagramBatch(ENetSocket socket);
    DatagramBatch(const DatagramBatch&) = delete;
    DatagramBatch& operator=(const DatagramBatch&) = delete;
    /// Flushes, and gives the socket back.
    ~DatagramBatch();

    /// Hands everything that ENet has sent to the kernel.
    void Flush();
    /// Whether datagrams are read and wait for ENet, so that waiting on the socket would keep them waiting.
    bool HasUnread() const { return nextUnread < unreadCount; }
    /// By when it must be flushed again for no acknowledgement to wait longer than it should; the end of time when none
    /// waits.
    std::chrono::steady_clock::time_point NextRelease() const;

    /// The batch on this thread for that socket, if any.
    static DatagramBatch* Of(ENetSocket socket);
    int Send(const ENetAddress* address, const ENetBuffer* buffers, std::size_t bufferCount);
    int Receive(ENetAddress* address, ENetBuffer* buffers, std::size_t bufferCount);

private:
    struct Datagram {
        sockaddr_in address;
        iovec content;
        std::array<std::byte, ENET_PROTOCOL_MAXIMUM_MTU> bytes;

        /// Its entry in a list for the kernel, of that many of its bytes.
        mmsghdr Entry(std::size_t length);
    };
    struct Slots {
        std::array<Datagram, Capacity> datagrams;
        std::array<mmsghdr, Capacity> headers;
    };

    using Clock = std::chrono::steady_clock;
    using AddressKey = std::uint64_t;

    /// Acknowledgements waiting for a datagram to one address.
    struct HeldAcknowledgements {
        static constexpr std::size_t Room = 32 * sizeof(ENetProtocolAcknowledge);

        /// The peer's id and session, as ENet's header for that address had them.
        std::uint16_t peer = 0;
        Clock::time_point since;
        std::size_t length = 0;
        std::array<std::byte, Room> commands;
    };

    static AddressKey KeyOf(const ENetAddress& address);
    /// Hands the list to the kernel.
    void HandOver();
    /// The next free datagram, after handing the full list to the kernel if need be.
    Datagram& NextOutgoing();
    /// Keeps a datagram of nothing but acknowledgements, with any that wait for that address.
    void Hold(AddressKey key, std::span<const std::byte> datagram);
    /// Whether the datagram, of that length, can take the acknowledgements and has taken them.
    static bool Carries(const HeldAcknowledgements& acknowledgements, Datagram& datagram, std::size_t length);
    void SendAlone(const HeldAcknowledgements& acknowledgements, AddressKey key);
    /// Sends those that have waited long enough, or all of them.
    void ReleaseHeld(Clock::time_point now, bool all);
    void ReadMore();

    ENetSocket socket;
    std::unique_ptr<Slots> outgoing;
    std::size_t outgoingCount = 0;
    std::unordered_map<AddressKey, HeldAcknowledgements> held;
    /// The addresses in the order they began to wait, with when they began; an address that has been sent to since is
    /// still here, and is passed over.
    std::deque<std::pair<AddressKey, Clock::time_point>> heldOrder;
    std::unique_ptr<Slots> incoming;
    std::size_t unreadCount = 0;
    std::size_t nextUnread = 0;
    DatagramBatch* formerOnThread;
};

} // namespace Halvesk::Enet
