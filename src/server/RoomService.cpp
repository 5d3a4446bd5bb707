/*
 * Turns the links' events into guests and realms: a connection adds a guest, and a packet is cut
 * into blocks that are decoded, charged to the sender's allowance, and answered here or passed to
 * the guest's realm. Until a hello has put the guest in a realm, little but an echo gets an
 * answer. Dismissing a guest leaves it in the map; Flush later sends what waits, removes it and
 * closes its link. Flush also moves the clock that allowances and the silence check use, so it has
 * to be called regularly.
 */
#include "server/RoomService.h"

#include "platform/network/protocol/Codec.h"

#include <fmt/core.h>

#include <algorithm>

namespace Halvesk {

namespace {

constexpr double SecondsToSayHello = 10;

template <class... Types>
bool IsAnyOf(const Wire::Message& message) {
    return (std::holds_alternative<Types>(message) || ...);
}

/// What a message takes of its sender's allowance beside its own bytes: some make the server search or say far more
/// than they say themselves.
std::size_t HandlingCost(const Wire::Message& message) {
    using namespace Wire;
    // Costs count as bytes, because ReceiveMessage adds them to the block's size: a JoinLobby of
    // 100 bytes is charged 100 + 32768 = 32868.
    if (IsAnyOf<JoinLobby, EnterRoom, RemoveObjects, RemoveBufferedCalls, LeaveLevel, SetMaster>(message)) {
        return 32 << 10;
    }
    // Every receiver builds what a creation names.
    if (IsAnyOf<Create>(message)) {
        return 16 << 10;
    }
    // A write rewrites a board's file.
    if (IsAnyOf<WriteScore>(message)) {
        return 32 << 10;
    }
    if (IsAnyOf<GetScores>(message)) {
        return 4 << 10;
    }
    // The shift binds tighter than the conditional, so these cost 4096 and whatever is left costs
    // 64; even a tiny echo has its price.
    return IsAnyOf<SetRoomProperties, SetRoomOption, SetPlayerProperties, Transfer>(message) ? 4 << 10 : 64;
}

/// Keeps what a client named from forging lines in the log.
ServerLog Printable(ServerLog log) {
    return [log = std::move(log)](std::string line) {
        // Taking the character as unsigned keeps the bytes of UTF-8 letters, which would be
        // negative in a signed char and be replaced too.
        std::ranges::replace_if(
            line, [](unsigned char character) { return character < ' '; }, '?');
        log(line);
    };
}

} // namespace

// The parameter `log` has been moved from by the time the boards are made, so they get the member,
// which must stay declared before them.
RoomService::RoomService(ClientLinks& links, std::size_t maxClients, ServerLog log, std::filesystem::path dataFolder)
    : links(links), maxClients(maxClients), log(Printable(std::move(log))), boards(std::move(dataFolder), this->log) {}

void RoomService::Connected(ClientId client) {
    Guest& guest = guests.try_emplace(client, client, links, awaitingFlush).first->second;
    guest.connectedAt = time;
    // The newcomer is already counted: with room for 100, the 101st is dismissed, and stays in the
    // map until Flush.
    if (guests.size() > maxClients) {
        guest.Dismiss(DisconnectCause::ServerFull);
    }
}

void RoomService::Received(ClientId client, ByteSpan packet) {
    const auto found = guests.find(client);
    if (found == guests.end()) {
        return;
    }
    Guest& guest = found->second;
    ByteReader reader(packet);
    // A block may get its sender dismissed; the rest of the packet is then dropped.
    while (reader.HasMore() && !guest.IsDismissed()) {
        ReceiveMessage(guest, reader.Block());
    }
}

void RoomService::Disconnected(ClientId client) {
    const auto found = guests.find(client);
    if (found == guests.end()) {
        return;
    }
    // The realm has to let go of the guest before the erase below destroys it.
    if (Realm* realm = found->second.realm) {
        realm->Remove(found->second);
        if (realm->IsEmpty()) {
            realms.erase(realms.find(realm->Name()));
        }
    }
    guests.erase(found);
}

void RoomService::ReceivedTooLarge(ClientId client) {
    const auto found = guests.find(client);
    if (found != guests.end() && !found->second.IsDismissed()) {
        log(fmt::format("Disconnected client {}: it sent a packet over {} bytes", client, Protocol::MaxPacketSize));
        found->second.Dismiss(DisconnectCause::TooLarge);
    }
}

void RoomService::Flush(double now) {
    time = now;
    DismissSilentGuests();
    for (auto& [name, realm] : realms) {
        realm.SendLobbyPages();
    }
    // Removing a guest tells others, which makes the list grow.
    for (std::size_t index = 0; index < awaitingFlush.size(); ++index) {
        // A copy, since the vector may move its elements when Disconnected makes it grow.
        const ClientId client = awaitingFlush[index];
        const auto found = guests.find(client);
        if (found == guests.end()) {
            continue;
        }
        found->second.Flush();
        if (found->second.IsDismissed()) {
            // The guest goes first, so if closing the link reports a disconnection, Disconnected
            // finds nobody and returns.
            Disconnected(client);
            links.Close(client);
        }
    }
    awaitingFlush.clear();
}

void RoomService::Stop() {
    for (auto& [client, guest] : guests) {
        guest.Dismiss(DisconnectCause::ServerStopped);
    }
    Flush(time);
}

void RoomService::ReceiveMessage(Guest& guest, ByteSpan block) {
    // Blocks without a hello version pass as the right one. A hello of another version is caught
    // before decoding, so its sender learns the true cause instead of being charged with a bad
    // message.
    if (!guest.realm && Wire::HelloVersion(block).value_or(Protocol::Version) != Protocol::Version) {
        guest.Dismiss(DisconnectCause::WrongProtocolVersion);
        return;
    }
    // Stays Bad for a block that cannot be decoded, and for a message other than a hello or an
    // echo from a guest without a realm.
    Verdict verdict = Verdict::Bad;
    if (std::optional<Wire::Message> message = Wire::Decode(block)) {
        // Paid before any work is done, so a message over the allowance is never carried out.
        if (!guest.Spend(block.size() + HandlingCost(*message), time)) {
            verdict = Verdict::Excessive;
        } else if (std::holds_alternative<Wire::Echo>(*message)) {
            guest.Send(Wire::Echo());
            verdict = Verdict::Fine;
        } else if (const auto* write = std::get_if<Wire::WriteScore>(&*message); write && guest.realm) {
            guest.Send(boards.Write(*write));
            verdict = Verdict::Fine;
        } else if (const auto* request = std::get_if<Wire::GetScores>(&*message); request && guest.realm) {
            guest.Send(boards.Read(*request));
            verdict = Verdict::Fine;
        } else if (guest.realm) {
            verdict = guest.realm->Receive(guest, *message, time);
        } else if (const auto* hello = std::get_if<Wire::Hello>(&*message)) {
            verdict = Greet(guest, *hello);
        }
        // Voice takes its own way, and may arrive after its speaker has left the room.
        if (verdict == Verdict::Bad && std::holds_alternative<Wire::Voice>(*message)) {
            verdict = Verdict::Fine;
        }
    }
    if (verdict == Verdict::Excessive) {
        Expel(guest, "it sent too much");
    } else if (verdict == Verdict::Guessing) {
        Expel(guest, "it kept guessing room passwords");
    } else if (verdict == Verdict::Bad) {
        log(fmt::format("Dropped a bad message of {} bytes from client {}", block.size(), guest.id));
        if (!guest.Forgive()) {
            Expel(guest, "it kept sending bad messages");
        }
    }
}

Verdict RoomService::Greet(Guest& guest, const Wire::Hello& hello) {
    // Only the part before a slash counts: region "eu/abc" with version "1.0" gives the realm
    // "eu/1.0". Without a slash the whole region is taken. Guests who agree on both share a realm.
    const std::string region = hello.region.substr(0, hello.region.find('/'));
    const std::string name = region + '/' + hello.applicationVersion;
    realms.try_emplace(name, name, log).first->second.Add(guest);
    guest.Send(Wire::Welcome());
    return Verdict::Fine;
}

void RoomService::Expel(Guest& guest, const char* reason) {
    log(fmt::format("Disconnected client {}: {}", guest.id, reason));
    guest.Dismiss(DisconnectCause::Misbehaved);
}

void RoomService::DismissSilentGuests() {
    // The guests are scanned at most once per second of the clock, however often Flush runs.
    if (time < nextSilenceCheck) {
        return;
    }
    nextSilenceCheck = time + 1;
    for (auto& [client, guest] : guests) {
        // A guest that connected at 3.0 outlasts a check at 13.0, as exactly ten seconds is not
        // too long, and is expelled by the next one.
        if (!guest.realm && !guest.IsDismissed() && time - guest.connectedAt > SecondsToSayHello) {
            Expel(guest, "it never said hello");
        }
    }
}

} // namespace Halvesk
