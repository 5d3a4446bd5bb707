/*
 * Measures the server's peak memory under two loads, each on a server process of its own, so that
 * the higher peak cannot cover the lower one. The first load is rooms full of chatting clients,
 * driven by several threads. The second runs on one thread: one crowd keeps listed rooms open,
 * another asks for the lobby list and stops reading, and a last client checks that the list still
 * arrives whole. Nothing serves those sockets in the background, so every waiting loop of the
 * second load has to serve the hosts itself.
 */
#include "Benchmarks.h"
#include "measuring/OwnProcess.h"
#include "measuring/Stopwatch.h"
#include "staging/ChattyCrowd.h"
#include "support/Party.h"

#include "platform/network/protocol/Codec.h"

#include <fmt/core.h>

#include <deque>
#include <fstream>
#include <future>
#include <thread>

namespace Halvesk {
namespace {

constexpr int RoomClients = 1024;
constexpr int ListedRooms = 500;
/// Of listed properties in each room, so that one whole list is a megabyte.
constexpr std::size_t ListingSize = 2000;
constexpr int Flooders = 1000;
// One whole list is 500 rooms of 2000 bytes, about a megabyte. With 1000 flooders asking 6 times
// each, keeping a separate copy of every answer would take some 6000 megabytes, so such a cost
// would stand out in the peak.
constexpr int RequestsEach = 6;
constexpr double FloodSeconds = 5;

/// The most of its memory that the process has had in use at once, in megabytes.
double PeakMegabytesOf(int process) {
    std::ifstream status(fmt::format("/proc/{}/status", process));
    for (std::string line; std::getline(status, line);) {
        // The kernel gives this line in kilobytes. Past the six characters of the label, stod
        // skips the blanks and stops at the unit, so "VmHWM: 51200 kB" yields 51200 / 1024 = 50.
        if (line.starts_with("VmHWM:")) {
            return std::stod(line.substr(6)) / 1024;
        }
    }
    throw std::runtime_error("cannot read the server's memory");
}

/// Clients of the server on this thread, each with a socket of its own.
struct Crowd {
    struct Member {
        Enet::Host host;
        ENetPeer* server;
        bool isConnected = false;
    };

    Crowd(const ServerAddress& server, int size) {
        ENetAddress address{.host = 0, .port = server.port};
        enet_address_set_host(&address, server.host.c_str());
        for (int index = 0; index < size; ++index) {
            Enet::Host host = Enet::CreateHost(nullptr, 1);
            if (!host) {
                throw std::runtime_error("cannot open a socket for every client");
            }
            // Only starts the handshake. The connect event comes once Serve has run the member's
            // host, and until then isConnected stays false.
            ENetPeer* peer = enet_host_connect(host.get(), &address, Enet::ChannelCount, 0);
            members.push_back({std::move(host), peer});
        }
    }

    ~Crowd() {
        // Runs before the members are destroyed, because a peer belongs to its host and the notice
        // goes out through that host's socket.
        for (const Member& member : members) {
            enet_peer_disconnect_now(member.server, 0);
        }
    }

    static void Send(Member& member, Wire::Message message) {
        Bytes packet;
        Wire::Append(packet, std::move(message));
        Enet::Send(*member.server, packet, Delivery::Reliable);
    }

    /// Reads what came for the member: on connecting it says `greeting`, and it hands every message to `read`.
    static void Serve(Member& member, const std::function<void(Member&)>& greeting,
                      const std::function<void(const Wire::Message&)>& read) {
        ENetEvent event;
        // With a timeout of zero the call returns at once when nothing is waiting, which lets one
        // thread go round hundreds of members.
        while (enet_host_service(member.host.get(), &event, 0) > 0) {
            if (event.type == ENET_EVENT_TYPE_CONNECT) {
                member.isConnected = true;
                // The hello is sent ahead of the greeting, so the server hears who is speaking
                // before it is asked for anything.
                Send(member, Wire::Hello{Protocol::Version, "benchmark", "eu"});
                greeting(member);
            } else if (event.type == ENET_EVENT_TYPE_RECEIVE) {
                // ENet leaves a received packet to the receiver. This owner destroys it even if
                // decoding fails and value() throws.
                const Enet::Packet packet(event.packet, enet_packet_destroy);
                for (ByteReader blocks({packet->data, packet->dataLength}); blocks.HasMore();) {
                    read(Wire::Decode(blocks.Block()).value());
                }
            }
        }
    }

    std::vector<Member> members;
};

void AwaitStaging(const std::string& what, const std::function<bool()>& condition, double seconds = 30) {
    // The condition does the work as well as the test: callers serve their sockets in it. It is
    // tried at least once, and the time limit is looked at only after a failed try.
    for (const Stopwatch waited; !condition();) {
        if (waited.Seconds() > seconds) {
            throw std::runtime_error("waited in vain for " + what);
        }
        std::this_thread::sleep_for(std::chrono::microseconds(250));
    }
}

double MeasureRooms() {
    constexpr int Threads = 4;
    const ServerProcess server({"--max-clients", std::to_string(RoomClients)});
    std::deque<ChattyCrowd> crowds;
    for (int index = 0; index < Threads; ++index) {
        // Four crowds of 1024 / 4 = 256 clients fill the server exactly to its limit.
        crowds.emplace_back(ServerAddress::Parse(server.Address()).value(), RoomClients / Threads,
                            std::to_string(index));
    }
    std::vector<std::future<void>> chats;
    for (ChattyCrowd& crowd : crowds) {
        chats.push_back(std::async(std::launch::async, [&crowd] {
            crowd.Chat(5);
            crowd.AwaitStragglers(1);
        }));
    }
    for (std::future<void>& chat : chats) {
        chat.get();
    }
    for (const ChattyCrowd& crowd : crowds) {
        // A server that lost much of the traffic could show a flattering peak, so the figure
        // counts only if each crowd got at least 99 of every 100 expected calls.
        if (static_cast<double>(crowd.delayMilliseconds.Count()) < crowd.expected * 0.99) {
            throw std::runtime_error("the rooms' calls did not arrive");
        }
    }
    // The server must still be running here, since its entry under /proc goes away with the
    // process.
    return PeakMegabytesOf(server.Id());
}

double MeasureFlood() {
    // Room for everyone at once: 500 hosts, 1000 flooders and the one reader make 1501.
    const ServerProcess server({"--max-clients", std::to_string(ListedRooms + Flooders + 1)});
    const ServerAddress address = ServerAddress::Parse(server.Address()).value();
    const auto ignore = [](const Wire::Message&) {};

    Crowd hosts(address, ListedRooms);
    int inRooms = 0;
    const RoomOptions options{.properties = Properties().Set("about", std::string(ListingSize, '.')),
                              .listedKeys = {"about"}};
    // Numbers the rooms in the order in which their hosts connect, from "Room 0" to "Room 499".
    // The names have to differ, because the reader counts distinct names at the end.
    int next = 0;
    const auto create = [&](Crowd::Member& member) {
        Crowd::Send(member,
                    Wire::EnterRoom{.mayCreate = true, .name = fmt::format("Room {}", next++), .options = options});
    };
    const auto countEntries = [&](const Wire::Message& message) {
        // Adds one for the server's confirmation and zero for any other message.
        inRooms += std::holds_alternative<Wire::EnteredRoom>(message);
    };
    const auto serveHosts = [&] {
        for (Crowd::Member& member : hosts.members) {
            Crowd::Serve(member, create, countEntries);
        }
    };
    AwaitStaging("the rooms", [&] {
        serveHosts();
        return inRooms == ListedRooms;
    });

    // They ask, and never read again: nothing that the server sends them is acknowledged.
    Crowd flooders(address, Flooders);
    int asked = 0;
    const auto ask = [&](Crowd::Member& member) {
        for (int request = 0; request < RequestsEach; ++request) {
            Crowd::Send(member, Wire::JoinLobby{""});
        }
        // The loop below passes over a member once it is connected, so its requests are pushed out
        // now and not left to a later service call.
        enet_host_flush(member.host.get());
        ++asked;
    };
    AwaitStaging("the flooders", [&] {
        serveHosts();
        for (Crowd::Member& member : flooders.members) {
            // Serve sets isConnected and calls ask on the same event, so each flooder asks in a
            // single burst and is then left alone.
            if (!member.isConnected) {
                Crowd::Serve(member, ask, ignore);
            }
        }
        return asked == Flooders;
    });
    for (const Stopwatch flooding; flooding.Seconds() < FloodSeconds;) {
        // The hosts go on acknowledging during the flood. Left unserved, they could time out, and
        // the reader would then wait for rooms that had lost their hosts.
        serveHosts();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }

    // One that reads is still shown every room.
    Crowd reader(address, 1);
    // A set, so that a room which is listed in more than one message counts once.
    std::set<std::string> listed;
    const auto join = [](Crowd::Member& member) { Crowd::Send(member, Wire::JoinLobby{""}); };
    const auto gather = [&](const Wire::Message& message) {
        if (const auto* list = std::get_if<Wire::RoomList>(&message)) {
            for (const RoomInfo& room : list->rooms) {
                listed.insert(room.name);
            }
        }
    };
    AwaitStaging("the whole list", [&] {
        serveHosts();
        Crowd::Serve(reader.members[0], join, gather);
        return listed.size() == ListedRooms;
    });
    return PeakMegabytesOf(server.Id());
}

} // namespace

Counters MeasureServerMemory() {
    AllowManySockets();
    // Braced lists are evaluated from left to right, so the rooms are measured to the end before
    // the flood begins.
    return {{"rooms_mb", MeasureRooms()}, {"flood_mb", MeasureFlood()}};
}

} // namespace Halvesk
