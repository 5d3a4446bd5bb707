#pragma once

#include "server/Guest.h"
#include "server/RoomMemory.h"

#include <optional>
#include <string>
#include <vector>

namespace Halvesk {

/// One room on the server: its players, its master, and the rules of who may tell whom what.
class HostedRoom {
public:
    HostedRoom(std::string name, std::string lobby, RoomOptions options);

    const std::string& Name() const { return name; }
    const std::string& Lobby() const { return lobby; }
    bool IsEmpty() const { return guests.empty(); }
    /// The room as its lobby shows it.
    RoomInfo Listing() const;
    /// Whether the listing may have changed since the last time this was asked.
    bool TakeListingChange();

    std::optional<RoomError> Refusal() const;
    void Admit(Guest& guest, Wire::Player player);
    void Remove(Guest& guest);

    /// Acts on a message of one of the room's players. `now` is in seconds.
    Verdict Receive(Guest& sender, Wire::Message& message, double now);

private:
    /// A former master keeps its rights until it has acknowledged the hand-over.
    struct HandOver {
        int formerMaster;
        double time;
    };

    Verdict Handle(Guest& sender, Wire::SetRoomProperties& message);
    Verdict Handle(Guest& sender, Wire::SetRoomOption& message);
    Verdict Handle(Guest& sender, Wire::SetPlayerProperties& message);
    Verdict Handle(Guest& sender, Wire::SetNickname& message);
    Verdict Handle(Guest& sender, Wire::SetMaster& message);
    Verdict Handle(Guest& sender, Wire::AcknowledgeHandOver& message);
    Verdict Handle(Guest& sender, Wire::Kick& message);
    Verdict Handle(Guest& sender, Wire::Call& message);
    Verdict Handle(Guest& sender, Wire::Create& message);
    Verdict Handle(Guest& sender, Wire::Destroy& message);
    Verdict Handle(Guest& sender, Wire::Transfer& message);
    Verdict Handle(Guest& sender, Wire::RemoveObjects& message);
    Verdict Handle(Guest& sender, Wire::RemoveBufferedCalls& message);
    Verdict Handle(Guest& sender, Wire::LeaveLevel& message);
    Verdict Handle(Guest& sender, Wire::Streams& message);
    Verdict Handle(Guest& sender, Wire::Voice& message);

    Guest* Find(int actor) const;
    bool CountsAsMaster(const Guest& guest) const;
    bool MaySpeakFor(const Guest& sender, int actor) const;
    Wire::Stamp StampOf(const Guest& sender) const;

    /// The result lasts until the next call.
    ByteSpan Encode(Wire::Message message);
    void Broadcast(ByteSpan messages, const Guest* except = nullptr, Delivery delivery = Delivery::Reliable);

    std::string name;
    std::string lobby;
    RoomOptions options;
    /// In order of arrival.
    std::vector<Guest*> guests;
    int lastActor = 0;
    int master = 0;
    std::vector<HandOver> handOvers;
    RoomMemory memory;
    bool hasListingChanged = false;
    double time = 0;
    Bytes encoded;
};

} // namespace Halvesk
