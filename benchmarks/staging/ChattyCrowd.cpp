#include "staging/ChattyCrowd.h"

#include "platform/network/protocol/Codec.h"
#include "platform/network/protocol/ValueType.h"

#include <fmt/core.h>
#include <poll.h>

#include <stdexcept>
#include <thread>

namespace Halvesk {
namespace {

constexpr double SecondsToGather = 20;
/// Real clients are on other machines, so the server must not be the one that pays for waking these: they nap and
/// look, and never wait on their sockets. A look that does not wait leaves nothing on a socket for the sender to call,
/// where a watch kept on the sockets would have each of the server's datagrams call it. The nap counts towards the
/// measured delay.
constexpr std::chrono::microseconds Nap(250);

/// The time of sending, then as many floats as fill the packet. The server checks every one of them.
void WriteArguments(Bytes& arguments, double milliseconds) {
    arguments.clear();
    for (ByteWriter writer(arguments); arguments.size() < ChattyCrowd::PacketSize;) {
        writer.Byte(static_cast<std::uint8_t>(ValueType::Float));
        writer.Float(static_cast<float>(milliseconds));
    }
}

} // namespace

ChattyCrowd::ChattyCrowd(const ServerAddress& server, int size, const std::string& name) {
    ENetAddress address{.host = 0, .port = server.port};
    enet_address_set_host(&address, server.host.c_str());
    const ENetAddress anyLoopbackPort{.host = address.host, .port = 0};
    for (int index = 0; index < size; ++index) {
        Enet::Host host = Enet::CreateHost(&anyLoopbackPort, 1);
        if (!host) {
            throw std::runtime_error("cannot open a socket for every client");
        }
        mailboxes.push_back({.fd = host->socket, .events = POLLIN, .revents = 0});
        ENetPeer* peer = enet_host_connect(host.get(), &address, Enet::ChannelCount, 0);
        members.push_back({std::move(host), peer, fmt::format("{} {}", name, index / RoomSize)});
    }
    while (inRooms < size) {
        if (clock.Seconds() > SecondsToGather) {
            throw std::runtime_error(fmt::format("only {} of {} clients got into a room", inRooms, size));
        }
        for (Member& member : members) {
            Serve(member);
        }
    }
}

ChattyCrowd::~ChattyCrowd() {
    for (const Member& member : members) {
        enet_peer_disconnect_now(member.server, 0);
    }
}

void ChattyCrowd::Chat(double seconds) {
    const double packetsPerSecond = static_cast<double>(members.size()) * PacketsPerSecond;
    const double start = clock.Seconds();
    Bytes arguments;
    for (std::size_t turn = 0; static_cast<double>(turn) < seconds * packetsPerSecond; ++turn) {
        while (clock.Seconds() < start + static_cast<double>(turn) / packetsPerSecond) {
            ServeThoseWithMail();
        }
        // One member of each room, then the next of each: room mates do not speak at the same moment.
        const std::size_t rooms = members.size() / RoomSize;
        Member& member = members[turn % rooms * RoomSize + turn / rooms % RoomSize];
        WriteArguments(arguments, clock.Milliseconds());
        Send(member, Wire::Call{.route = Wire::Call::Route::Others, .viewId = 1, .arguments = arguments});
        Serve(member);
        expected += RoomSize - 1;
    }
}

void ChattyCrowd::AwaitStragglers(double seconds) {
    for (const Stopwatch waited; delayMilliseconds.Count() < expected && waited.Seconds() < seconds;) {
        ServeThoseWithMail();
    }
}

void ChattyCrowd::Send(Member& member, Wire::Message message) {
    Bytes packet;
    Wire::Append(packet, std::move(message));
    Enet::Send(*member.server, packet, Delivery::Reliable);
}

void ChattyCrowd::Serve(Member& member) {
    ENetEvent event;
    while (enet_host_service(member.host.get(), &event, 0) > 0) {
        if (event.type == ENET_EVENT_TYPE_CONNECT) {
            Send(member, Wire::Hello{Protocol::Version, "benchmark", "eu"});
            Send(member, Wire::EnterRoom{.mayCreate = true, .mayJoin = true, .name = member.room});
        } else if (event.type == ENET_EVENT_TYPE_RECEIVE) {
            const Enet::Packet packet(event.packet, enet_packet_destroy);
            Read({packet->data, packet->dataLength});
        }
    }
}

void ChattyCrowd::ServeThoseWithMail() {
    if (poll(mailboxes.data(), mailboxes.size(), 0) <= 0) {
        std::this_thread::sleep_for(Nap);
        return;
    }
    for (std::size_t index = 0; index < mailboxes.size(); ++index) {
        if (mailboxes[index].revents != 0) {
            Serve(members[index]);
        }
    }
}

void ChattyCrowd::Read(ByteSpan packet) {
    for (ByteReader blocks(packet); blocks.HasMore();) {
        const Wire::Message message = Wire::Decode(blocks.Block()).value();
        inRooms += std::holds_alternative<Wire::EnteredRoom>(message);
        if (const auto* call = std::get_if<Wire::Call>(&message); call && call->arguments.size() == PacketSize) {
            delayMilliseconds.Add(clock.Milliseconds() - ByteReader(call->arguments.subspan(1)).Float());
        }
    }
}

} // namespace Halvesk
