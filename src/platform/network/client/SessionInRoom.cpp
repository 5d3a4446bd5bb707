// The half of Session that keeps a room's players and properties.

#include "platform/network/client/Session.h"

#include "platform/network/protocol/Codec.h"
#include "platform/system/Log.h"
#include "platform/system/Strings.h"

namespace Halvesk {
namespace {

// Tries the merge on a copy, so a refusal leaves the real properties as they were. The changes are
// checked on their own too, since they travel as a separate message.
bool CanHold(Properties properties, const Properties& changes) {
    properties.Merge(changes);
    return Wire::FitsLimits(properties) && Wire::FitsLimits(changes);
}

} // namespace

void Session::SendToRoom(Wire::Message message) {
    if (IsPlaying()) {
        link.Send(std::move(message));
    }
}

// Online the change is only sent, and takes effect here when the server repeats it. Offline nobody
// would repeat it, so it is handled directly, but only while playing, because the room handlers
// use room without checking it.
template <class Change>
void Session::Submit(Change change) {
    if (isOffline && IsPlaying()) {
        HandleInRoom(change);
    } else {
        SendToRoom(std::move(change));
    }
}

bool Session::HandleInRoom(const Wire::PlayerEntered& message) {
    const Ref<NetworkPlayer> player = roster.Add(message.player);
    if (!player) {
        return false;
    }
    OnPlayerAdded();
    Network::OnPlayerEnteredRoom(player);
    return true;
}

bool Session::HandleInRoom(const Wire::PlayerLeft& message) {
    const Ref<NetworkPlayer> player = roster.Find(message.actor);
    const Ref<NetworkPlayer> master = roster.Find(message.master);
    // The message must name a new or unchanged master who is present and is not the leaver;
    // otherwise nothing is touched.
    if (!player || player->IsLocal() || !master || master == player) {
        return false;
    }
    // Read before any callback, since the game may change the option through SetRoomOption while
    // it handles them.
    const bool cleansUp = room->options.cleansUpAfterLeavers;
    // The leaver goes first, so whoever hears of the new master already sees the room without
    // them. The player object lives on in the roster, which keeps it usable for the calls below.
    roster.Remove(*player);
    OnPlayerRemoved(*player);
    HandleInRoom(Wire::SetMaster{message.master});
    Network::OnPlayerLeftRoom(player);
    if (cleansUp) {
        OnCleanUpAfter(*player);
    }
    return true;
}

bool Session::HandleInRoom(const Wire::SetMaster& message) {
    const Ref<NetworkPlayer> master = roster.Find(message.actor);
    // After HandOver the server's echo names the master already set, so it passes without a second
    // event and still counts as valid.
    if (master && master != roster.master) {
        // Must be read before the assignment. The acknowledgement follows OnMasterSwitched, so
        // messages the game sends from that event go out ahead of it.
        const bool wasMaster = IsMaster();
        roster.master = master;
        Log::Info("The master is now {}", master->Describe());
        Network::OnMasterSwitched(master);
        if (wasMaster) {
            SendToRoom(Wire::AcknowledgeHandOver());
        }
    }
    return master != nullptr;
}

void Session::HandOver(const NetworkPlayer& player) {
    const Wire::SetMaster handOver{player.actorNumber};
    // Sent before handling it here, as the handling sends AcknowledgeHandOver, which has to follow
    // the SetMaster it belongs to.
    SendToRoom(handOver);
    HandleInRoom(handOver);
}

void Session::SetNickname(std::string_view nickname) {
    constexpr int LongestCharacter = 4;
    NetworkPlayer& local = roster.Local();
    // The limit is in bytes, but a UTF-8 character takes up to four, so a quarter as many
    // characters always fit. A limit of 64 bytes, say, would allow 16.
    nickname = FirstCharacters(nickname, Protocol::MaxNameSize / LongestCharacter);
    if (nickname != local.nickname && IsValidText(nickname)) {
        local.nickname = nickname;
        SendToRoom(Wire::SetNickname{0, local.nickname});
    }
}

bool Session::HandleInRoom(const Wire::SetNickname& message) {
    const Ref<NetworkPlayer> player = roster.Find(message.actor);
    if (player) {
        player->nickname = message.nickname;
    }
    return player != nullptr;
}

bool Session::SetProperties(NetworkPlayer& player, const Properties& changes) {
    if (!CanHold(player.properties, changes)) {
        return false;
    }
    // The local player's own changes apply at once, even outside a room, where EnterRoom picks
    // them up later. The game's event comes only once the change is handled, online after the
    // server's repeat. For others, only the master may write, and only while they are present.
    if (player.IsLocal()) {
        player.properties.Merge(changes);
    } else if (!IsMaster() || player.HasLeft()) {
        return false;
    }
    Submit(Wire::SetPlayerProperties{player.actorNumber, changes});
    return true;
}

bool Session::HandleInRoom(const Wire::SetPlayerProperties& message) {
    const Ref<NetworkPlayer> player = roster.Find(message.actor);
    if (!player || !CanHold(player->properties, message.changes)) {
        return false;
    }
    player->properties.Merge(message.changes);
    Network::OnPlayerPropertiesChanged(player, message.changes);
    return true;
}

bool Session::SetRoomProperties(const Properties& changes) {
    if (!IsPlaying() || !CanHold(room->options.properties, changes)) {
        return false;
    }
    Submit(Wire::SetRoomProperties{changes});
    return true;
}

bool Session::HandleInRoom(const Wire::SetRoomProperties& message) {
    if (!CanHold(room->options.properties, message.changes)) {
        return false;
    }
    room->options.properties.Merge(message.changes);
    Network::OnRoomPropertiesChanged(message.changes);
    return true;
}

// Unlike properties, an option applies here immediately and raises no game event. HandleInRoom
// needs a room, hence the check.
void Session::SetRoomOption(Wire::SetRoomOption change) {
    if (room) {
        HandleInRoom(change);
        SendToRoom(change);
    }
}

bool Session::HandleInRoom(const Wire::SetRoomOption& message) {
    message.ApplyTo(room->options);
    return true;
}

} // namespace Halvesk
