/*
 * Forks a child that relays packets between ENet clients on one thread, and learns its port
 * through a pipe. The child binds to a free port, reports it and serves until it is killed; the
 * constructor waits for that report, so the address can be used as soon as it returns. A client's
 * packets are decoded only until it has entered a room, and from then on they go to its mates as
 * they are.
 */
#include "staging/BareRelay.h"

#include "backends/enet/EnetHost.h"
#include "platform/network/protocol/Codec.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <csignal>
#include <map>
#include <stdexcept>
#include <vector>

namespace Halvesk {
namespace {

constexpr enet_uint32 WaitMilliseconds = 1;
/// As large as the room server's, so that neither loses datagrams to a burst.
constexpr int SocketBufferSize = 4 << 20;

using Room = std::vector<ENetPeer*>;

class Relay {
public:
    // ENet numbers a host's peers from zero, so one entry for each peer slot is enough. Null means
    // that the client has not entered a room.
    explicit Relay(ENetHost& host) : host(host), roomOf(host.peerCount, nullptr) {}

    [[noreturn]] void Serve() {
        for (;;) {
            ENetEvent event;
            // The service call waits up to a millisecond and handles the sockets; the check that
            // follows only takes events already queued, until none is left.
            for (int hasEvent = enet_host_service(&host, &event, WaitMilliseconds); hasEvent > 0;
                 hasEvent = enet_host_check_events(&host, &event)) {
                if (event.type == ENET_EVENT_TYPE_RECEIVE) {
                    Receive(*event.peer, event.channelID, *event.packet);
                }
            }
        }
    }

private:
    void Receive(ENetPeer& sender, enet_uint8 channel, ENetPacket& packet) {
        if (Room* room = roomOf[sender.incomingPeerID]) {
            for (ENetPeer* mate : *room) {
                if (mate != &sender) {
                    // All mates share one packet. Each successful send raises its reference count,
                    // and ENet frees it when the last one is done with it.
                    enet_peer_send(mate, channel, &packet);
                }
            }
        } else {
            for (ByteReader blocks({packet.data, packet.dataLength}); blocks.HasMore();) {
                const std::optional<Wire::Message> message = Wire::Decode(blocks.Block());
                if (const auto* entering = message ? std::get_if<Wire::EnterRoom>(&*message) : nullptr) {
                    Enter(sender, entering->name);
                }
            }
        }
        // Zero means that no send took the packet: the sender was alone, or was only entering.
        // With three mates the count is 3 and the packet must be left to ENet.
        if (packet.referenceCount == 0) {
            enet_packet_destroy(&packet);
        }
    }

    void Enter(ENetPeer& peer, const std::string& name) {
        // Creates the room at its first use. A map keeps its elements in place as others are
        // added, so the pointer stored in roomOf stays valid.
        Room& room = rooms[name];
        room.push_back(&peer);
        roomOf[peer.incomingPeerID] = &room;
        // The size after joining serves as the number: the first to enter gets 1 and is told that
        // it created the room, the second gets 2. The master is 1 for both.
        const int actor = static_cast<int>(room.size());
        Bytes reply;
        Wire::Append(reply, Wire::EnteredRoom{.wasCreated = actor == 1, .name = name, .actor = actor, .master = 1});
        Enet::Send(peer, reply, Delivery::Reliable);
    }

    ENetHost& host;
    std::map<std::string, Room> rooms;
    std::vector<Room*> roomOf;
};

[[noreturn]] void RelayAndReport(int clients, int report) {
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    const ENetAddress loopback{.host = ENET_HOST_TO_NET_32(INADDR_LOOPBACK), .port = 0};
    const Enet::Host host = Enet::CreateHost(&loopback, clients);
    ENetAddress own{};
    // Zero stands for failure, as a bound socket has a real port. The parent tests for the same
    // value.
    const int port = host && enet_socket_get_address(host->socket, &own) == 0 ? own.port : 0;
    const bool isReported = write(report, &port, sizeof port) == sizeof port;
    close(report);
    if (port == 0 || !isReported) {
        _exit(EXIT_FAILURE);
    }
    enet_socket_set_option(host->socket, ENET_SOCKOPT_RCVBUF, SocketBufferSize);
    enet_socket_set_option(host->socket, ENET_SOCKOPT_SNDBUF, SocketBufferSize);
    Relay(*host).Serve();
}

} // namespace

BareRelay::BareRelay(int clients) {
    std::array<int, 2> report{};
    process = pipe2(report.data(), O_CLOEXEC) == 0 ? fork() : -1;
    if (process < 0) {
        throw std::runtime_error("cannot start the bare relay");
    }
    if (process == 0) {
        RelayAndReport(clients, report[1]);
    }
    // With this end closed, a child that dies before reporting makes the read below return short
    // instead of blocking.
    close(report[1]);
    int port = 0;
    const bool isRead = read(report[0], &port, sizeof port) == sizeof port;
    close(report[0]);
    if (!isRead || port == 0) {
        kill(process, SIGKILL);
        waitpid(process, nullptr, 0);
        throw std::runtime_error("the bare relay cannot listen");
    }
    address = fmt::format("127.0.0.1:{}", port);
}

BareRelay::~BareRelay() {
    // Serve has no way out, so the child is ended by a signal and then reaped, which keeps it from
    // staying behind as a zombie.
    kill(process, SIGKILL);
    waitpid(process, nullptr, 0);
}

} // namespace Halvesk
