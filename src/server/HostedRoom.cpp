/*
 * Runs one room: who is in it, who is master, its options, and what it passes on to its guests.
 * Receive sends each message to the Handle overload for its type, which checks the sender's right,
 * changes the room's state and broadcasts the change to the guests. A new master is named by
 * SetMaster or when the old one leaves, and handOvers remembers former masters whose messages may
 * still be on their way. Changes that affect the room's public entry set a flag, which
 * TakeListingChange reads and clears. Admit expects that Refusal has just returned nothing.
 */
#include "server/HostedRoom.h"

#include "platform/network/protocol/Codec.h"

#include <algorithm>
#include <utility>

namespace Halvesk {

namespace {

/// Seconds after which a former master that never acknowledges is no longer forgiven what it sends as master.
constexpr double LongestHandOver = 60;

/// The room property that holds the hash of its password.
constexpr std::string_view PasswordKey = "password";

// Merges into a copy, because the limits apply to the result and not to the changes alone. On
// false the properties are as they were.
bool MergeWithinLimits(Properties& properties, const Properties& changes) {
    Properties merged = properties;
    merged.Merge(changes);
    if (!Wire::FitsLimits(merged)) {
        return false;
    }
    properties = std::move(merged);
    return true;
}

} // namespace

HostedRoom::HostedRoom(std::string name, std::string lobby, RoomOptions options,
                       const std::vector<std::string>& playerTemplates)
    : name(std::move(name)),
      lobby(std::move(lobby)),
      options(std::move(options)),
      playerTemplates(playerTemplates.begin(), playerTemplates.end()) {
    // The member is named through this, as the parameter of the same name has been moved from.
    KeepPassword(this->options.properties);
}

RoomInfo HostedRoom::Listing() const {
    // An empty or hidden room is listed as removed, so one that turns invisible disappears from a
    // list that already showed it.
    if (IsEmpty() || !options.isVisible) {
        return {.name = name, .isRemoved = true};
    }
    return {.name = name,
            .playerCount = static_cast<int>(guests.size()),
            .maxPlayers = options.maxPlayers,
            .isOpen = options.isOpen,
            .properties = options.properties.Only(options.listedKeys)};
}

bool HostedRoom::TakeListingChange() {
    return std::exchange(hasListingChanged, false);
}

std::optional<RoomError> HostedRoom::Refusal() const {
    // Actor numbers only go up and are not given out again, so a room that has used the last one
    // admits nobody more, even with places free.
    if (!options.isOpen || lastActor == Protocol::MaxActor || memory.IsFull()) {
        return RoomError::Closed;
    }
    // A maxPlayers of 0 means no limit.
    if (options.maxPlayers != 0 && guests.size() >= options.maxPlayers) {
        return RoomError::Full;
    }
    return std::nullopt;
}

void HostedRoom::Admit(Guest& guest, Wire::Player player) {
    guest.room = this;
    guest.player = std::move(player);
    guest.player.actor = ++lastActor;
    // The first to enter becomes master. This has to precede the EnteredRoom message, which
    // carries the master's number.
    if (IsEmpty()) {
        master = guest.player.actor;
    }
    // The guest is not in the list yet, so IsEmpty here tells it whether it is the first, and
    // others does not include itself.
    Wire::EnteredRoom entered{IsEmpty(), name, options, guest.player.actor, master, {}};
    for (const Guest* other : guests) {
        entered.others.push_back(other->player);
    }
    // Sent before the guest joins the list, so the newcomer gets no PlayerEntered about itself.
    Broadcast(Encode(Wire::PlayerEntered{guest.player}));
    guests.push_back(&guest);
    guest.Send(std::move(entered));
    // The replay follows EnteredRoom, so the newcomer knows the room and its players before it
    // receives the remembered messages.
    memory.Replay([&guest](ByteSpan message) { guest.Forward(message); });
    hasListingChanged |= options.isVisible;
}

void HostedRoom::Remove(Guest& guest) {
    const int actor = guest.player.actor;
    guest.room = nullptr;
    std::erase(guests, &guest);
    // No acknowledgement can come from someone who has left.
    std::erase_if(handOvers, [actor](const HandOver& handOver) { return handOver.formerMaster == actor; });
    if (options.cleansUpAfterLeavers) {
        memory.ForgetObjectsOf(actor);
        memory.ForgetCallsOf(actor);
    }
    // Admit appends, so the front is whoever has been in the room longest. PlayerLeft carries the
    // result, and the guests need no separate message about the new master.
    if (actor == master && !IsEmpty()) {
        master = guests.front()->player.actor;
    }
    Broadcast(Encode(Wire::PlayerLeft{actor, master}));
    hasListingChanged |= options.isVisible;
}

// The time is stored first because SetMaster stamps its hand-over with it, and outdated hand-overs
// go before any handler can ask Refuse. A message type without a Handle overload counts as bad.
Verdict HostedRoom::Receive(Guest& sender, Wire::Message& message, double now) {
    time = now;
    std::erase_if(handOvers, [now](const HandOver& handOver) { return now - handOver.time > LongestHandOver; });
    const auto handle = [&](auto& content) {
        if constexpr (requires { this->Handle(sender, content); }) {
            return Handle(sender, content);
        } else {
            return Verdict::Bad;
        }
    };
    return std::visit(handle, message);
}

Verdict HostedRoom::Handle(Guest& sender, Wire::SetRoomProperties& message) {
    if (!IsMaster(sender)) {
        return Refuse(sender);
    }
    // Takes the password out of the changes before they are merged and broadcast, so its hash
    // reaches neither the stored properties nor the other guests.
    KeepPassword(message.changes);
    if (!MergeWithinLimits(options.properties, message.changes)) {
        return Verdict::Bad;
    }
    // Only listed keys appear in the public entry, so a change to other keys leaves the flag
    // alone.
    hasListingChanged |= options.isVisible && !message.changes.Only(options.listedKeys).Entries().empty();
    Broadcast(Encode(std::move(message)));
    return Verdict::Fine;
}

Verdict HostedRoom::Handle(Guest& sender, Wire::SetRoomOption& message) {
    if (!IsMaster(sender)) {
        return Refuse(sender);
    }
    // Visibility is noted on both sides of the change: a room that has just been hidden must still
    // report it, while one hidden before and after has nothing to report.
    const bool wasVisible = options.isVisible;
    message.ApplyTo(options);
    hasListingChanged |= wasVisible || options.isVisible;
    Broadcast(Encode(message));
    return Verdict::Fine;
}

Verdict HostedRoom::Handle(Guest& sender, Wire::SetPlayerProperties& message) {
    if (!MaySpeakFor(sender, message.actor)) {
        return Refuse(sender);
    }
    // The player may have left while the message was on its way, so an unknown actor is no offence
    // and nothing is sent.
    if (Guest* guest = Find(message.actor)) {
        if (!MergeWithinLimits(guest->player.properties, message.changes)) {
            return Verdict::Bad;
        }
        Broadcast(Encode(std::move(message)));
    }
    return Verdict::Fine;
}

Verdict HostedRoom::Handle(Guest& sender, Wire::SetNickname& message) {
    sender.player.nickname = message.nickname;
    // The sender's own number replaces whatever the message held, so a guest can rename only
    // itself.
    message.actor = sender.player.actor;
    Broadcast(Encode(std::move(message)), &sender);
    return Verdict::Fine;
}

Verdict HostedRoom::Handle(Guest& sender, Wire::SetMaster& message) {
    if (!IsMaster(sender)) {
        return Refuse(sender);
    }
    // Naming the present master or someone who has left does nothing, so the room never gets a
    // master who is not in it.
    if (message.actor != master && Find(message.actor)) {
        handOvers.push_back({master, time});
        master = message.actor;
        Broadcast(Encode(message));
    }
    return Verdict::Fine;
}

Verdict HostedRoom::Handle(Guest& sender, Wire::AcknowledgeHandOver&) {
    // Removes one entry, the oldest. A guest that handed over twice stays forgiven until its
    // second acknowledgement.
    const auto handOver = std::ranges::find(handOvers, sender.player.actor, &HandOver::formerMaster);
    if (handOver != handOvers.end()) {
        handOvers.erase(handOver);
    }
    return Verdict::Fine;
}

Verdict HostedRoom::Handle(Guest& sender, Wire::Kick& message) {
    if (!IsMaster(sender)) {
        return Refuse(sender);
    }
    if (Guest* guest = Find(message.actor)) {
        // The guest stays in the list for now; Remove is what takes it out and tells the others.
        guest->Dismiss(DisconnectCause::Kicked);
    }
    return Verdict::Fine;
}

void HostedRoom::KeepPassword(Properties& properties) {
    const PropertyValue* value = properties.Find(PasswordKey);
    if (!value) {
        return;
    }
    // A value that is not a string clears the password, while changes without the key leave it as
    // it is.
    const auto* hash = std::get_if<std::string>(value);
    password = hash ? std::optional(*hash) : std::nullopt;
    Properties others;
    for (const auto& [key, each] : properties.Entries()) {
        if (key != PasswordKey) {
            others.Set(key, each);
        }
    }
    properties = std::move(others);
}

Guest* HostedRoom::Find(int actor) const {
    const auto guest = std::ranges::find(guests, actor, [](const Guest* each) { return each->player.actor; });
    return guest == guests.end() ? nullptr : *guest;
}

bool HostedRoom::IsMaster(const Guest& guest) const {
    return guest.player.actor == master;
}

Verdict HostedRoom::Refuse(const Guest& sender) const {
    // A former master may have sent this before it learned of the hand-over. Until it
    // acknowledges, or 60 seconds pass, its order is ignored without being held against it.
    const bool hasJustHandedOver =
        std::ranges::find(handOvers, sender.player.actor, &HandOver::formerMaster) != handOvers.end();
    return hasJustHandedOver ? Verdict::Fine : Verdict::Bad;
}

bool HostedRoom::MaySpeakFor(const Guest& sender, int actor) const {
    return sender.player.actor == actor || IsMaster(sender);
}

Wire::Stamp HostedRoom::StampOf(const Guest& sender) const {
    return {sender.player.actor, IsMaster(sender)};
}

ByteSpan HostedRoom::Encode(Wire::Message message) {
    // One buffer serves every message, so the returned span holds only until the next Encode.
    // Callers pass it straight to Broadcast.
    encoded.clear();
    Wire::Append(encoded, std::move(message));
    return encoded;
}

void HostedRoom::Broadcast(ByteSpan messages, const Guest* except, Delivery delivery) {
    for (Guest* guest : guests) {
        if (guest != except) {
            guest->Forward(messages, delivery);
        }
    }
}

} // namespace Halvesk
