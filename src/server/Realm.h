#pragma once

#include "server/HostedRoom.h"
#include "server/Lobbies.h"

#include <functional>
#include <map>
#include <string>

namespace Halvesk {

using ServerLog = std::function<void(const std::string& line)>;

/// Where the clients of one application version and one region meet: their rooms and their lobbies.
class Realm {
public:
    /// The name is "region/version".
    Realm(std::string name, const ServerLog& log) : name(std::move(name)), log(log) {}
    Realm(const Realm&) = delete;

    const std::string& Name() const { return name; }
    void Add(Guest& guest);
    void Remove(Guest& guest);
    bool IsEmpty() const { return guestCount == 0; }

    /// Acts on a message of one of the realm's guests. `now` is in seconds.
    Verdict Receive(Guest& sender, Wire::Message& message, double now);
    /// Goes on with the room lists of those who have room for more.
    void SendLobbyPages() { lobbies.SendPages(); }

private:
    /// What the log may show: a version can end in the code of a private server.
    std::string Region() const { return name.substr(0, name.find('/')); }
    Verdict EnterRoom(Guest& guest, Wire::EnterRoom& request, double now);
    void LeaveRoom(Guest& guest);
    void PublishChange(HostedRoom& room);

    std::string name;
    const ServerLog& log;
    int guestCount = 0;
    Lobbies::Rooms rooms;
    Lobbies lobbies{rooms};
};

} // namespace Halvesk
