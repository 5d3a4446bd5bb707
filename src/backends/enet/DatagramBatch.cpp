#include "backends/enet/DatagramBatch.h"

#include <netinet/in.h>

#include <algorithm>
#include <cerrno>
#include <cstddef>
#include <cstring>
#include <span>
#include <utility>

namespace Halvesk::Enet {

namespace {

thread_local DatagramBatch* activeBatch = nullptr;

sockaddr_in SocketAddress(const ENetAddress& address) {
    return {
        .sin_family = AF_INET, .sin_port = htons(address.port), .sin_addr = {.s_addr = address.host}, .sin_zero = {}};
}

ENetAddress EnetAddress(const sockaddr_in& address) {
    return {.host = address.sin_addr.s_addr, .port = ntohs(address.sin_port)};
}

std::size_t TotalLength(std::span<const ENetBuffer> buffers) {
    std::size_t length = 0;
    for (const ENetBuffer& buffer : buffers) {
        length += buffer.dataLength;
    }
    return length;
}

/// ENet's buffers have the layout of the system's, so they are handed on as they are.
iovec* AsVectors(const ENetBuffer* buffers) {
    static_assert(sizeof(ENetBuffer) == sizeof(iovec) && offsetof(ENetBuffer, data) == offsetof(iovec, iov_base) &&
                  offsetof(ENetBuffer, dataLength) == offsetof(iovec, iov_len));
    return reinterpret_cast<iovec*>(const_cast<ENetBuffer*>(buffers));
}

int SendNow(ENetSocket socket, const ENetAddress* address, const ENetBuffer* buffers, std::size_t bufferCount) {
    sockaddr_in to{};
    msghdr header{};
    if (address) {
        to = SocketAddress(*address);
        header.msg_name = &to;
        header.msg_namelen = sizeof to;
    }
    header.msg_iov = AsVectors(buffers);
    header.msg_iovlen = bufferCount;
    const ssize_t sent = sendmsg(socket, &header, MSG_NOSIGNAL);
    if (sent < 0) {
        return errno == EWOULDBLOCK ? 0 : -1;
    }
    return static_cast<int>(sent);
}

int ReceiveNow(ENetSocket socket, ENetAddress* address, ENetBuffer* buffers, std::size_t bufferCount) {
    sockaddr_in from{};
    msghdr header{
        .msg_name = &from, .msg_namelen = sizeof from, .msg_iov = AsVectors(buffers), .msg_iovlen = bufferCount};
    const ssize_t received = recvmsg(socket, &header, MSG_NOSIGNAL);
    if (received < 0) {
        return errno == EWOULDBLOCK ? 0 : -1;
    }
    if ((header.msg_flags & MSG_TRUNC) != 0) {
        return 0; // Larger than any datagram of the protocol: not one of ours, and dropped.
    }
    if (address) {
        *address = EnetAddress(from);
    }
    return static_cast<int>(received);
}

} // namespace

mmsghdr DatagramBatch::Datagram::Entry(std::size_t length) {
    content = {.iov_base = bytes.data(), .iov_len = length};
    return {.msg_hdr = {.msg_name = &address,
                        .msg_namelen = sizeof address,
                        .msg_iov = &content,
                        .msg_iovlen = 1,
                        .msg_control = nullptr,
                        .msg_controllen = 0,
                        .msg_flags = 0},
            .msg_len = 0};
}

DatagramBatch::DatagramBatch(ENetSocket socket)
    : socket(socket),
      outgoing(std::make_unique<Slots>()),
      incoming(std::make_unique<Slots>()),
      formerOnThread(std::exchange(activeBatch, this)) {}

DatagramBatch::~DatagramBatch() {
    Flush();
    activeBatch = formerOnThread;
}

DatagramBatch* DatagramBatch::Of(ENetSocket socket) {
    return activeBatch && activeBatch->socket == socket ? activeBatch : nullptr;
}

void DatagramBatch::Flush() {
    // Whatever the kernel does not take is lost as on any line, and ENet repeats what must arrive.
    for (std::size_t sent = 0; sent < outgoingCount;) {
        const int count = sendmmsg(socket, &outgoing->headers[sent], outgoingCount - sent, MSG_NOSIGNAL);
        if (count <= 0) {
            break;
        }
        sent += static_cast<std::size_t>(count);
    }
    outgoingCount = 0;
}

int DatagramBatch::Send(const ENetAddress* address, const ENetBuffer* buffers, std::size_t bufferCount) {
    const std::size_t length = TotalLength({buffers, bufferCount});
    if (!address || length > ENET_PROTOCOL_MAXIMUM_MTU) {
        return SendNow(socket, address, buffers, bufferCount);
    }
    if (outgoingCount == Capacity) {
        Flush();
    }
    Datagram& datagram = outgoing->datagrams[outgoingCount];
    datagram.address = SocketAddress(*address);
    std::byte* end = datagram.bytes.data();
    for (const ENetBuffer& buffer : std::span(buffers, bufferCount)) {
        end = static_cast<std::byte*>(std::memcpy(end, buffer.data, buffer.dataLength)) + buffer.dataLength;
    }
    outgoing->headers[outgoingCount++] = datagram.Entry(length);
    return static_cast<int>(length);
}

void DatagramBatch::ReadMore() {
    nextUnread = 0;
    unreadCount = 0;
    for (std::size_t index = 0; index < Capacity; ++index) {
        incoming->headers[index] = incoming->datagrams[index].Entry(ENET_PROTOCOL_MAXIMUM_MTU);
    }
    const int count = recvmmsg(socket, incoming->headers.data(), Capacity, MSG_DONTWAIT, nullptr);
    unreadCount = count > 0 ? static_cast<std::size_t>(count) : 0;
}

int DatagramBatch::Receive(ENetAddress* address, ENetBuffer* buffers, std::size_t bufferCount) {
    for (;;) {
        if (!HasUnread()) {
            ReadMore();
            if (!HasUnread()) {
                return 0;
            }
        }
        const std::size_t index = nextUnread++;
        const mmsghdr& header = incoming->headers[index];
        const std::size_t length = header.msg_len;
        if ((header.msg_hdr.msg_flags & MSG_TRUNC) != 0 || length > TotalLength({buffers, bufferCount})) {
            continue;
        }
        const std::byte* from = incoming->datagrams[index].bytes.data();
        for (std::size_t left = length; const ENetBuffer& buffer : std::span(buffers, bufferCount)) {
            const std::size_t part = std::min(left, buffer.dataLength);
            std::memcpy(buffer.data, from, part);
            from += part;
            left -= part;
        }
        if (address) {
            *address = EnetAddress(incoming->datagrams[index].address);
        }
        return static_cast<int>(length);
    }
}

} // namespace Halvesk::Enet

// ENet's own calls land here; see DatagramBatch.h.
extern "C" {

int enet_socket_send(ENetSocket socket, const ENetAddress* address, const ENetBuffer* buffers, size_t bufferCount) {
    using namespace Halvesk::Enet;
    DatagramBatch* batch = DatagramBatch::Of(socket);
    return batch ? batch->Send(address, buffers, bufferCount) : SendNow(socket, address, buffers, bufferCount);
}

int enet_socket_receive(ENetSocket socket, ENetAddress* address, ENetBuffer* buffers, size_t bufferCount) {
    using namespace Halvesk::Enet;
    DatagramBatch* batch = DatagramBatch::Of(socket);
    return batch ? batch->Receive(address, buffers, bufferCount) : ReceiveNow(socket, address, buffers, bufferCount);
}
}
