/*
 * Routes a guest's messages by where the guest is: those of a guest in a room go to that room, the
 * others may only join or leave a lobby or enter a room. EnterRoom opens rooms on demand, and
 * LeaveRoom closes one when its last guest goes. After each step that may alter a room,
 * PublishChange passes a changed listing on to the lobbies.
 */
#include "server/Realm.h"

#include "platform/network/protocol/Codec.h"

#include <fmt/core.h>

namespace Halvesk {

void Realm::Add(Guest& guest) {
    guest.realm = this;
    ++guestCount;
}

void Realm::Remove(Guest& guest) {
    lobbies.Leave(guest);
    LeaveRoom(guest);
    guest.realm = nullptr;
    --guestCount;
}

Verdict Realm::Receive(Guest& sender, Wire::Message& message, double now) {
    if (HostedRoom* room = sender.room) {
        if (std::holds_alternative<Wire::LeaveRoom>(message)) {
            LeaveRoom(sender);
            sender.Send(Wire::LeaveRoom());
            return Verdict::Fine;
        }
        const Verdict verdict = room->Receive(sender, message, now);
        PublishChange(*room);
        return verdict;
    }
    if (const auto* join = std::get_if<Wire::JoinLobby>(&message)) {
        lobbies.Join(sender, join->name);
    } else if (std::holds_alternative<Wire::LeaveLobby>(message)) {
        lobbies.Leave(sender);
        sender.Send(Wire::LeaveLobby());
    } else if (auto* request = std::get_if<Wire::EnterRoom>(&message)) {
        return EnterRoom(sender, *request, now);
    } else {
        return Verdict::Bad;
    }
    return Verdict::Fine;
}

Verdict Realm::EnterRoom(Guest& guest, Wire::EnterRoom& request, double now) {
    // This happens even if the entry fails below, after which the guest has to join the lobby
    // again to get the list.
    lobbies.Leave(guest);
    auto room = rooms.find(request.name);
    std::optional<RoomError> refusal;
    if (room != rooms.end()) {
        refusal = request.mayJoin ? room->second.Refusal() : RoomError::Exists;
        if (!refusal && !room->second.Admits(request.password)) {
            // Only a wrong password counts as a guess. Once the guest may not guess again, it gets
            // no EnterFailed, just the verdict.
            if (!guest.MayGuessAgain(now)) {
                return Verdict::Guessing;
            }
            refusal = RoomError::WrongPassword;
        }
    } else if (request.mayCreate) {
        // The creator skips both Refusal and the password check. The options are moved out of the
        // request, so it must not be used for another attempt.
        room = rooms
                   .try_emplace(request.name, request.name, request.lobby, std::move(request.options),
                                request.playerTemplates)
                   .first;
        log(fmt::format("Room \"{}\" opened in {}", request.name, Region()));
    } else {
        refusal = RoomError::Missing;
    }
    if (refusal) {
        guest.Send(Wire::EnterFailed{*refusal});
        return Verdict::Fine;
    }
    room->second.Admit(guest, std::move(request.player));
    PublishChange(room->second);
    return Verdict::Fine;
}

void Realm::LeaveRoom(Guest& guest) {
    HostedRoom* room = guest.room;
    if (!room) {
        return;
    }
    room->Remove(guest);
    // Publishing comes before the erase, because the lobbies read the name and listing from the
    // room itself.
    PublishChange(*room);
    if (room->IsEmpty()) {
        log(fmt::format("Room \"{}\" closed in {}", room->Name(), Region()));
        // Erased by iterator, because the name is part of the room and dies with it. After this,
        // `room` dangles.
        rooms.erase(rooms.find(room->Name()));
    }
}

void Realm::PublishChange(HostedRoom& room) {
    if (room.TakeListingChange()) {
        lobbies.Publish(room);
    }
}

} // namespace Halvesk
