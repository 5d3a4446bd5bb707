/*
 * Gathers ENet's datagrams so that many cross into the kernel in one sendmmsg or recvmmsg, by
 * defining ENet's send and receive calls itself. While a batch lives, those calls find it by
 * thread and socket; without one they go straight to the socket. Outgoing datagrams wait in slots
 * until these are full, Flush is called or the batch ends. Pure acknowledgements are held back per
 * address, to ride in the next datagram to that peer or to leave on their own after a longest
 * wait. Incoming datagrams are read by the slotful and given out singly.
 */
#include "backends/enet/DatagramBatch.h"

#include "backends/enet/DelayLine.h"

#include <arpa/inet.h>
#include <netinet/in.h>

#include <algorithm>
#include <cerrno>
#include <cstddef>
#include <cstring>
#include <span>
#include <utility>

namespace Halvesk::Enet {

namespace {

// The innermost batch of this thread. Calls from another thread do not see it, so its slots need
// no lock.
thread_local DatagramBatch* activeBatch = nullptr;

// ENet keeps the host in network byte order and the port in the machine's, so only the port is
// converted.
sockaddr_in SocketAddress(const ENetAddress& address) {
    return {
        .sin_family = AF_INET, .sin_port = htons(address.port), .sin_addr = {.s_addr = address.host}, .sin_zero = {}};
}

ENetAddress EnetAddress(const sockaddr_in& address) {
    return {.host = address.sin_addr.s_addr, .port = ntohs(address.sin_port)};
}

/// ENet's header without the time of sending, which only a datagram that asks for acknowledgement carries.
constexpr std::size_t ShortHeaderLength = sizeof(ENetProtocolHeader::peerID);
constexpr std::size_t AcknowledgementLength = sizeof(ENetProtocolAcknowledge);

/// The first field of ENet's header: the peer's id and session, and the header's flags.
std::uint16_t PeerField(std::span<const std::byte> datagram) {
    // Copied out, since the bytes need not be aligned for a 16-bit read. The caller must make sure
    // that there are at least two.
    std::uint16_t field = 0;
    std::memcpy(&field, datagram.data(), sizeof field);
    return ntohs(field);
}

std::uint16_t WithoutFlags(std::uint16_t peerField) {
    // The session bits stay, so a comparison of the result tells apart two sessions of one peer
    // id.
    return peerField & static_cast<std::uint16_t>(~ENET_PROTOCOL_HEADER_FLAG_MASK);
}

std::size_t HeaderLength(std::uint16_t peerField) {
    return (peerField & ENET_PROTOCOL_HEADER_FLAG_SENT_TIME) != 0 ? sizeof(ENetProtocolHeader) : ShortHeaderLength;
}

// True for a bare two-byte header with one or more acknowledgements of eight bytes: 18 bytes may
// be two of them, 20 cannot be. The size is tested first, so that PeerField has its two bytes.
bool IsAcknowledgementsOnly(std::span<const std::byte> datagram) {
    if (datagram.size() <= ShortHeaderLength || (datagram.size() - ShortHeaderLength) % AcknowledgementLength != 0 ||
        (PeerField(datagram) & ENET_PROTOCOL_HEADER_FLAG_MASK) != 0) {
        return false;
    }
    // The length alone proves nothing, as other commands may add up to it. The command's number
    // shares its first byte with flags, which are masked off.
    for (std::size_t at = ShortHeaderLength; at < datagram.size(); at += AcknowledgementLength) {
        if ((std::to_integer<unsigned>(datagram[at]) & ENET_PROTOCOL_COMMAND_MASK) !=
            ENET_PROTOCOL_COMMAND_ACKNOWLEDGE) {
            return false;
        }
    }
    return true;
}

std::byte* Gather(std::byte* to, std::span<const ENetBuffer> buffers) {
    for (const ENetBuffer& buffer : buffers) {
        to = static_cast<std::byte*>(std::memcpy(to, buffer.data, buffer.dataLength)) + buffer.dataLength;
    }
    return to;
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
    // Stops the build on a system that orders or sizes these fields differently, where the cast
    // would swap pointers and lengths.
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
        // A full socket buffer counts as nothing sent, not as an error.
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

// The entry points into this datagram, which must therefore stay where it is until the kernel is
// done with it.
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
    // SendAlone only fills slots, so the held acknowledgements must be released before the last
    // hand-over.
    ReleaseHeld(Clock::now(), true);
    HandOver();
    // Batches on one thread have to end there, in the reverse order of their making, or this would
    // bring back the wrong one.
    activeBatch = formerOnThread;
}

DatagramBatch* DatagramBatch::Of(ENetSocket socket) {
    return activeBatch && activeBatch->socket == socket ? activeBatch : nullptr;
}

void DatagramBatch::Flush() {
    ReleaseHeld(Clock::now(), false);
    HandOver();
}

void DatagramBatch::HandOver() {
    // Whatever the kernel does not take is lost as on any line, and ENet repeats what must arrive.
    for (std::size_t sent = 0; sent < outgoingCount;) {
        // The kernel may take only some: if it takes 10 of 32, the next round starts at entry 10.
        // No progress ends the loop.
        const int count = sendmmsg(socket, &outgoing->headers[sent], outgoingCount - sent, MSG_NOSIGNAL);
        if (count <= 0) {
            break;
        }
        sent += static_cast<std::size_t>(count);
    }
    outgoingCount = 0;
}

DatagramBatch::AddressKey DatagramBatch::KeyOf(const ENetAddress& address) {
    // Widened before the shift, or the host's upper bits would be lost: host 0x11223344 and port
    // 0x5566 give 0x112233445566. SendAlone takes it apart again.
    return static_cast<AddressKey>(address.host) << 16U | address.port;
}

int DatagramBatch::Send(const ENetAddress* address, const ENetBuffer* buffers, std::size_t bufferCount) {
    const std::span<const ENetBuffer> parts(buffers, bufferCount);
    const std::size_t length = TotalLength(parts);
    // Without an address there is no key to hold by, and a longer datagram would overrun its slot.
    // Both go out at once, ahead of what is queued.
    if (!address || length > ENET_PROTOCOL_MAXIMUM_MTU) {
        return SendNow(socket, address, buffers, bufferCount);
    }
    const AddressKey key = KeyOf(*address);
    if (length <= ShortHeaderLength + HeldAcknowledgements::Room) {
        std::array<std::byte, ShortHeaderLength + HeldAcknowledgements::Room> bytes;
        Gather(bytes.data(), parts);
        if (IsAcknowledgementsOnly({bytes.data(), length})) {
            Hold(key, {bytes.data(), length});
            return static_cast<int>(length);
        }
    }
    // The slot counts as taken only once outgoingCount rises. Until then nothing here may call
    // NextOutgoing, which would return the same slot.
    Datagram& datagram = NextOutgoing();
    datagram.address = SocketAddress(*address);
    Gather(datagram.bytes.data(), parts);
    const auto found = held.find(key);
    if (found == held.end()) {
        // Reports the full length although the datagram is only queued; a later failure to send it
        // stays unknown to ENet.
        outgoing->headers[outgoingCount++] = datagram.Entry(length);
    } else if (const std::size_t merged = length + found->second.length;
               merged <= ENET_HOST_DEFAULT_MTU && Carries(found->second, datagram, length)) {
        // The size is checked before Carries, which already changes the datagram. With 16 bytes
        // held, one of 100 leaves as 116.
        outgoing->headers[outgoingCount++] = datagram.Entry(merged);
        held.erase(found);
    } else {
        // Counted before SendAlone asks for a slot of its own, or the acknowledgements would
        // overwrite this datagram.
        outgoing->headers[outgoingCount++] = datagram.Entry(length);
        SendAlone(found->second, key);
        held.erase(found);
    }
    return static_cast<int>(length);
}

DatagramBatch::Datagram& DatagramBatch::NextOutgoing() {
    if (outgoingCount == Capacity) {
        HandOver();
    }
    return outgoing->datagrams[outgoingCount];
}

void DatagramBatch::Hold(AddressKey key, std::span<const std::byte> datagram) {
    const std::span<const std::byte> commands = datagram.subspan(ShortHeaderLength);
    auto [place, isNew] = held.try_emplace(key);
    HeldAcknowledgements& waiting = place->second;
    if (!isNew && (waiting.peer != PeerField(datagram) || waiting.length + commands.size() > waiting.commands.size())) {
        // Another session or a full store: what waited goes out now, and the entry starts afresh
        // with a new time. Its old place in heldOrder stays behind, and ReleaseHeld passes over
        // it.
        SendAlone(waiting, key);
        isNew = true;
    }
    if (isNew) {
        waiting.peer = PeerField(datagram);
        waiting.since = Clock::now();
        waiting.length = 0;
        heldOrder.emplace_back(key, waiting.since);
    }
    std::memcpy(waiting.commands.data() + waiting.length, commands.data(), commands.size());
    waiting.length += commands.size();
}

bool DatagramBatch::Carries(const HeldAcknowledgements& acknowledgements, Datagram& datagram, std::size_t length) {
    const std::uint16_t field = PeerField(datagram.bytes);
    // Plain commands cannot be put into a compressed body, and acknowledgements for another peer
    // id or session would be taken for the wrong one.
    if ((field & ENET_PROTOCOL_HEADER_FLAG_COMPRESSED) != 0 || WithoutFlags(field) != acknowledgements.peer) {
        return false;
    }
    // Where ENet puts acknowledgements itself: right after the header.
    std::byte* commands = datagram.bytes.data() + HeaderLength(field);
    // The commands move up to make room, by memmove because the two ranges may overlap. With a
    // four-byte header and 16 bytes held, they go from offset 4 to 20.
    std::memmove(commands + acknowledgements.length, commands, datagram.bytes.data() + length - commands);
    std::memcpy(commands, acknowledgements.commands.data(), acknowledgements.length);
    return true;
}

void DatagramBatch::SendAlone(const HeldAcknowledgements& acknowledgements, AddressKey key) {
    Datagram& datagram = NextOutgoing();
    datagram.address =
        SocketAddress({.host = static_cast<enet_uint32>(key >> 16U), .port = static_cast<enet_uint16>(key)});
    const std::uint16_t field = htons(acknowledgements.peer);
    std::memcpy(datagram.bytes.data(), &field, sizeof field);
    std::memcpy(datagram.bytes.data() + sizeof field, acknowledgements.commands.data(), acknowledgements.length);
    outgoing->headers[outgoingCount++] = datagram.Entry(sizeof field + acknowledgements.length);
}

std::chrono::steady_clock::time_point DatagramBatch::NextRelease() const {
    // The front may stand for acknowledgements that have already left, so this can be too early,
    // but not later than the oldest still held is due.
    return heldOrder.empty() ? Clock::time_point::max() : heldOrder.front().second + LongestAcknowledgementWait;
}

void DatagramBatch::ReleaseHeld(Clock::time_point now, bool all) {
    while (!heldOrder.empty()) {
        const auto [key, since] = heldOrder.front();
        // Entries are added in order of time, so the first that is too young ends the search.
        if (!all && now - since < LongestAcknowledgementWait) {
            break;
        }
        heldOrder.pop_front();
        // The time must match as well as the key: acknowledgements held anew for the same address
        // have a later entry of their own, and must not leave on the old one.
        if (const auto found = held.find(key); found != held.end() && found->second.since == since) {
            SendAlone(found->second, key);
            held.erase(found);
        }
    }
}

void DatagramBatch::ReadMore() {
    nextUnread = 0;
    unreadCount = 0;
    for (std::size_t index = 0; index < Capacity; ++index) {
        // Made anew for each read, because the kernel overwrites the address length and flags of
        // the last one. This also reuses the slots, so all earlier datagrams must have been given
        // out.
        incoming->headers[index] = incoming->datagrams[index].Entry(ENET_PROTOCOL_MAXIMUM_MTU);
    }
    const int count = recvmmsg(socket, incoming->headers.data(), Capacity, MSG_DONTWAIT, nullptr);
    // An error, such as nothing waiting, counts as no datagrams.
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
        // A datagram that was cut short or does not fit the caller's buffers is dropped, and the
        // loop goes on to those behind it.
        if ((header.msg_hdr.msg_flags & MSG_TRUNC) != 0 || length > TotalLength({buffers, bufferCount})) {
            continue;
        }
        const std::byte* from = incoming->datagrams[index].bytes.data();
        // Fills the buffers in turn: 100 bytes into buffers of 60 and 80 become 60 and 40.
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
    // Captures nothing and looks the batch up at each call, so the delay line and the direct path
    // read from the same source.
    const auto fromSocket = [](ENetSocket socket, ENetAddress* address, ENetBuffer* buffers, size_t bufferCount) {
        DatagramBatch* batch = DatagramBatch::Of(socket);
        return batch ? batch->Receive(address, buffers, bufferCount)
                     : ReceiveNow(socket, address, buffers, bufferCount);
    };
    DelayLine* line = DelayLine::Of(socket);
    return line ? line->Receive(address, buffers, bufferCount, fromSocket)
                : fromSocket(socket, address, buffers, bufferCount);
}
}
