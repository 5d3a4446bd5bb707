#pragma once

#include <enet/enet.h>

#include <sys/socket.h>

#include <array>
#include <cstddef>
#include <memory>

namespace Halvesk::Enet {

/// ENet reads and writes one datagram per system call, and on a busy server those calls are most of its work. A batch
/// takes over one host's socket: what ENet sends is kept and handed to the kernel many at a time when the batch is
/// full or flushed, and what it reads comes out of one system call that read many.
///
/// It works by giving ENet its own `enet_socket_send` and `enet_socket_receive` (in DatagramBatch.cpp), which the
/// dynamic linker binds ENet's calls to. Those behave as ENet's own for every socket but the one of the batch that is
/// active on the calling thread.
class DatagramBatch {
public:
    static constexpr std::size_t Capacity = 64;

    explicit DatagramBatch(ENetSocket socket);
    DatagramBatch(const DatagramBatch&) = delete;
    DatagramBatch& operator=(const DatagramBatch&) = delete;
    /// Flushes, and gives the socket back.
    ~DatagramBatch();

    /// Hands everything that ENet has sent to the kernel.
    void Flush();
    /// Whether datagrams are read and wait for ENet, so that waiting on the socket would keep them waiting.
    bool HasUnread() const { return nextUnread < unreadCount; }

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

    void ReadMore();

    ENetSocket socket;
    std::unique_ptr<Slots> outgoing;
    std::size_t outgoingCount = 0;
    std::unique_ptr<Slots> incoming;
    std::size_t unreadCount = 0;
    std::size_t nextUnread = 0;
    DatagramBatch* formerOnThread;
};

} // namespace Halvesk::Enet
