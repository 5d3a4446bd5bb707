#pragma once

#include "server/Guest.h"
#include "server/RoomMemory.h"

#include <optional>
#include <set>
#include <string>
#include <vector>

namespace Halvesk {

/// One room on the server: its players, its master, and the rules of who may tell whom what.
class HostedRoom {
public:
    /// The properties of the options may hold the password's hash, which the room keeps to itself.
    HostedRoom(std::string name, std::string lobby, RoomOptions options,
               const std::vector<std::string>& playerTemplates);

    const std::string& Name() const { return name; }
    const std::string& Lobby() const { return lobby; }
    bool IsEmpty() const { return guests.empty(); }
    /// The room as its lobby shows it.
    RoomInfo Listing() const;
    /// Whether the listing may have changed since the last time this was asked.
    bool TakeListingChange();

    std::optional<RoomError> Refusal() const;
    /// Whether a joiner who sends that hash of a password may enter.
    bool Admits(const std::string& password) const { return !this->password || password == *this->password; }
    void Admit(Guest& guest, Wire::Player player);
    void Remove(Guest& guest);

    /// Acts on a message of one of the room's players. `now` is in seconds.
    Verdict Receive(Guest& sender, Wire::Message& message, double now);

private:
    /// A former master loses its rights at once, but what it sent as master before it learnt of the hand-over is
    /// dropped without counting against it, until it acknowledges.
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

    /// Takes the password out of properties that are to be stored, shown or passed on.
    void KeepPassword(Properties& properties);

    Guest* Find(int actor) const;
    bool IsMaster(const Guest& guest) const;
    /// The verdict on a message that the sender had no right to send.
    Verdict Refuse(const Guest& sender) const;
    bool MaySpeakFor(const Guest& sender, int actor) const;
    Wire::Stamp StampOf(const Guest& sender) const;

    /// The result lasts until the next call.
    ByteSpan Encode(Wire::Message message);
    void Broadcast(ByteSpan messages, const Guest* except = nullptr, Delivery delivery = Delivery::Reliable);

    std::string name;
    std::string lobby;
    RoomOptions options;
    /// No password lets in everybody.
    std::optional<std::string> password;
    std::set<std::string, std::less<>> playerTemplates;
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
