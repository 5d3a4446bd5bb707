/*
 * Passes UDP datagrams between clients and one server on a background thread, dropping some at
 * random and holding the rest for a fixed time. Clients send to one shared socket, and each is
 * given a second socket, so the socket an answer comes in on tells which client it is for. What
 * survives the draw waits in a queue that is emptied from the front as entries fall due. Once the
 * thread runs, the maps, the queue and the random source are its own, and the destructor joins it
 * before touching them.
 */
#include "support/LossyRelay.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <fmt/core.h>

#include <stdexcept>

namespace Halvesk {
namespace {

sockaddr_in Loopback(std::uint16_t port) {
    sockaddr_in where{};
    where.sin_family = AF_INET;
    where.sin_port = htons(port);
    where.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    return where;
}

int BoundSocket() {
    const int socket = ::socket(AF_INET, SOCK_DGRAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    // Port 0 lets the system pick a free one, which PortOf can read back.
    const sockaddr_in any = Loopback(0);
    if (socket < 0 || bind(socket, reinterpret_cast<const sockaddr*>(&any), sizeof any) != 0) {
        throw std::runtime_error("the relay has no socket");
    }
    return socket;
}

std::uint16_t PortOf(int socket) {
    sockaddr_in where{};
    socklen_t length = sizeof where;
    getsockname(socket, reinterpret_cast<sockaddr*>(&where), &length);
    return ntohs(where.sin_port);
}

std::uint64_t KeyOf(const sockaddr_in& where) {
    return (std::uint64_t{ntohl(where.sin_addr.s_addr)} << 16) | ntohs(where.sin_port);
}

} // namespace

LossyRelay::LossyRelay(const std::string& serverAddress, double loss, std::chrono::milliseconds delay, unsigned seed)
    : loss(loss), delay(delay), random(seed) {
    const std::size_t colon = serverAddress.rfind(':');
    server = Loopback(static_cast<std::uint16_t>(std::stoi(serverAddress.substr(colon + 1))));
    if (inet_pton(AF_INET, serverAddress.substr(0, colon).c_str(), &server.sin_addr) != 1) {
        throw std::runtime_error("the relay needs a numeric server address: " + serverAddress);
    }
    front = BoundSocket();
    address = fmt::format("127.0.0.1:{}", PortOf(front));
    if (pipe2(wake, O_CLOEXEC | O_NONBLOCK) != 0) {
        throw std::runtime_error("the relay has no pipe");
    }
    // Last, since Run reads the sockets and the pipe as soon as it starts.
    thread = std::thread([this] { Run(); });
}

LossyRelay::~LossyRelay() {
    stopping = true;
    // Ends a poll that might otherwise wait without limit. The byte is never read, so a poll
    // entered after this returns at once too.
    [[maybe_unused]] const ssize_t written = write(wake[1], "x", 1);
    thread.join();
    for (const auto& [socket, client] : clientOf) {
        close(socket);
    }
    close(front);
    close(wake[0]);
    close(wake[1]);
}

void LossyRelay::Run() {
    std::vector<pollfd> watched;
    while (!stopping) {
        watched.assign({{wake[0], POLLIN, 0}, {front, POLLIN, 0}});
        for (const auto& [socket, client] : clientOf) {
            watched.push_back({socket, POLLIN, 0});
        }
        int timeout = -1;
        if (!queue.empty()) {
            // Rounded up, since rounding 0.4 ms down to 0 would make the loop spin until the
            // datagram is due.
            const auto wait =
                std::chrono::ceil<std::chrono::milliseconds>(queue.front().due - std::chrono::steady_clock::now());
            timeout = static_cast<int>(std::max<std::chrono::milliseconds::rep>(wait.count(), 0));
        }
        poll(watched.data(), watched.size(), timeout);
        // Receive may add a client to clientOf here; its socket is first watched in the next
        // round.
        for (std::size_t i = 1; i < watched.size(); ++i) {
            if (watched[i].revents & POLLIN) {
                Receive(watched[i].fd);
            }
        }
        SendWhatIsDue();
    }
}

void LossyRelay::Receive(int socket) {
    std::vector<std::uint8_t> bytes(65536);
    for (;;) {
        sockaddr_in from{};
        socklen_t length = sizeof from;
        const ssize_t size =
            recvfrom(socket, bytes.data(), bytes.size(), 0, reinterpret_cast<sockaddr*>(&from), &length);
        if (size < 0) {
            return;
        }
        const bool fromClient = socket == front;
        const int onwards = fromClient ? SocketTowardsServer(from) : front;
        const sockaddr_in to = fromClient ? server : clientOf.at(socket);
        // The draw is at least 0 and below 1, so a loss of 0 drops nothing and a loss of 1 drops
        // everything.
        if (std::uniform_real_distribution<double>(0, 1)(random) < loss) {
            ++lost;
            continue;
        }
        queue.push_back({std::chrono::steady_clock::now() + delay, onwards, to,
                         std::vector<std::uint8_t>(bytes.begin(), bytes.begin() + size)});
    }
}

int LossyRelay::SocketTowardsServer(const sockaddr_in& client) {
    const auto [known, isNew] = clients.try_emplace(KeyOf(client), -1);
    if (isNew) {
        known->second = BoundSocket();
        clientOf[known->second] = client;
    }
    return known->second;
}

void LossyRelay::SendWhatIsDue() {
    const auto now = std::chrono::steady_clock::now();
    while (!queue.empty() && queue.front().due <= now) {
        const Datagram& datagram = queue.front();
        sendto(datagram.socket, datagram.bytes.data(), datagram.bytes.size(), 0,
               reinterpret_cast<const sockaddr*>(&datagram.to), sizeof datagram.to);
        ++delivered;
        // Last, as it destroys the entry that datagram refers to.
        queue.pop_front();
    }
}

} // namespace Halvesk
