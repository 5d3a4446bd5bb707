#pragma once

#include "backends/enet/EnetHost.h"
#include "measuring/Samples.h"
#include "measuring/Stopwatch.h"
#include "platform/network/protocol/Messages.h"

#include <poll.h>

#include <vector>

namespace Halvesk {

/// Many clients of a room server on one thread, each with a socket of its own. They fill whole rooms, and send their
/// room mates reliable calls that carry the time of sending.
class ChattyCrowd {
public:
    static constexpr int RoomSize = 4;
    static constexpr int PacketsPerSecond = 20;
    static constexpr std::size_t PacketSize = 600;

    /// Returns when everybody is in a room; throws if that fails. `name` keeps this crowd's rooms apart from others.
    ChattyCrowd(const ServerAddress& server, int size, const std::string& name);
    ChattyCrowd(const ChattyCrowd&) = delete;
    ~ChattyCrowd();

    /// The clients take turns, evenly spread over time.
    void Chat(double seconds);
    /// Waits at most that long for what is still on its way.
    void AwaitStragglers(double seconds);

    /// How many packets should have arrived, and how long those took that did.
    double expected = 0;
    Samples delayMilliseconds;

private:
    struct Member {
        Enet::Host host;
        ENetPeer* server;
        std::string room;
    };

    void Send(Member& member, Wire::Message message);
    void Serve(Member& member);
    void ServeThoseWithMail();
    void Read(ByteSpan packet);

    Stopwatch clock;
    std::vector<pollfd> mailboxes;
    std::vector<Member> members;
    int inRooms = 0;
};

} // namespace Halvesk
