#pragma once

#include "server/HostedRoom.h"

#include <map>
#include <optional>
#include <set>
#include <string>

namespace Halvesk {

/// The guests in a realm's lobbies, and what each has yet to be told of the rooms. A guest is sent the list a page at
/// a time, and the next page, or the changes since, once it has acknowledged most of the last: a client that does not
/// read costs the server a page, however often it asks.
class Lobbies {
public:
    using Rooms = std::map<std::string, HostedRoom>;

    explicit Lobbies(const Rooms& rooms) : rooms(rooms) {}

    /// Starts the guest's list again from its first page, which confirms the join.
    void Join(Guest& guest, const std::string& lobby);
    void Leave(Guest& guest);
    /// Tells the room's lobby that its listing has changed. The room may be about to close.
    void Publish(const HostedRoom& room);
    /// Sends a page to each guest that is behind and has room for it.
    void SendPages();

private:
    struct Visit {
        std::string lobby;
        bool isListing = true;
        bool isFirstPage = true;
        /// The last room listed so far, in the order of names.
        std::optional<std::string> listedUpTo;
        /// The rooms that have changed since they were listed.
        std::set<std::string> changed;
    };

    /// Whether the guest has more to hear.
    bool SendPage(Guest& guest, Visit& visit);

    const Rooms& rooms;
    std::map<Guest*, Visit> visits;
    /// Those with pages to come.
    std::set<Guest*> behind;
    Bytes scratch;
};

} // namespace Halvesk
