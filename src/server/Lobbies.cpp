/*
 * Keeps each lobby guest's room list up to date without letting a slow reader pile up data.
 * Publish sends a change at once to guests who are caught up, and notes the room's name for the
 * others. SendPages then works through those in `behind`, first the rest of the list, then the
 * noted changes. A guest with either still to come is in `behind`, and whoever is in `behind` has
 * a visit. Both hold plain pointers, so a guest must leave before it is destroyed.
 */
#include "server/Lobbies.h"

#include "platform/network/protocol/Codec.h"

namespace Halvesk {

namespace {

/// A page is cut once it holds this much, and the next waits until no more than this is unacknowledged.
constexpr std::size_t PageSize = 16 << 10;
/// A guest that lets more changes pile up than this has stopped reading, and is sent no more.
constexpr std::size_t MostChanges = 4096;

} // namespace

void Lobbies::Join(Guest& guest, const std::string& lobby) {
    // Joining again, or joining another lobby, discards the old position and noted changes.
    visits.insert_or_assign(&guest, Visit{.lobby = lobby});
    behind.insert(&guest);
}

void Lobbies::Leave(Guest& guest) {
    visits.erase(&guest);
    behind.erase(&guest);
}

void Lobbies::Publish(const HostedRoom& room) {
    bool isEncoded = false;
    for (auto& [guest, visit] : visits) {
        // Pages go by name: with "dust" listed last, a change to "forge" can wait for its page,
        // but one to "arena" must be noted.
        if (visit.lobby != room.Lobby() ||
            (visit.isListing && (!visit.listedUpTo || room.Name() > *visit.listedUpTo))) {
            continue; // Its page is still to come.
        }
        if (!behind.contains(guest) && guest->Backlog() < PageSize) {
            // Encoded for the first guest that needs it, then shared by the rest.
            if (!std::exchange(isEncoded, true)) {
                scratch.clear();
                Wire::Append(scratch, Wire::RoomList{.rooms = {room.Listing()}});
            }
            guest->Forward(scratch);
        } else if (visit.changed.size() < MostChanges) {
            // Only the name is kept, so repeated changes collapse into one and the listing is read
            // when it is sent.
            visit.changed.insert(room.Name());
            behind.insert(guest);
        }
    }
}

void Lobbies::SendPages() {
    for (auto next = behind.begin(); next != behind.end();) {
        Guest& guest = **next;
        const bool isStillBehind = guest.Backlog() >= PageSize || SendPage(guest, visits.at(&guest));
        next = isStillBehind ? std::next(next) : behind.erase(next);
    }
}

bool Lobbies::SendPage(Guest& guest, Visit& visit) {
    Wire::RoomList page{.isFirst = std::exchange(visit.isFirstPage, false)};
    std::size_t size = 0;
    const auto add = [&](RoomInfo listing) {
        size += listing.name.size() + Wire::EncodedSize(listing.properties);
        page.rooms.push_back(std::move(listing));
    };
    if (visit.isListing) {
        // Resuming by name rather than by a kept iterator lets rooms open and close between pages.
        auto room = visit.listedUpTo ? rooms.upper_bound(*visit.listedUpTo) : rooms.begin();
        for (; room != rooms.end() && size < PageSize; ++room) {
            if (room->second.Lobby() == visit.lobby) {
                if (RoomInfo listing = room->second.Listing(); !listing.isRemoved) {
                    add(std::move(listing));
                }
                // This advances even past a room left out as removed, so that a later change to it
                // gets noted.
                visit.listedUpTo = room->first;
            }
        }
        visit.isListing = room != rooms.end();
    }
    while (!visit.isListing && !visit.changed.empty() && size < PageSize) {
        const std::string name = std::move(visit.changed.extract(visit.changed.begin()).value());
        const auto room = rooms.find(name);
        // A room that has closed since is no longer in the map, and is reported as removed.
        add(room != rooms.end() ? room->second.Listing() : RoomInfo{.name = name, .isRemoved = true});
    }
    if (page.isFirst || !page.rooms.empty()) {
        guest.Send(std::move(page));
    }
    return visit.isListing || !visit.changed.empty();
}

} // namespace Halvesk
