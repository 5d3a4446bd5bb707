/*
 * Runs the client's state from Disconnected through Connecting to Ready, and on into a lobby or
 * room. Requests check the state, move it to a waiting one and send a message; the matching Handle
 * accepts the answer only in that state, moves on and then calls the game. Offline, room requests
 * call Handle directly, so the game's events fire before the request returns. Disconnect only
 * closes the link, and FinishDisconnecting must follow to end the room and tell the game.
 */
#include "platform/network/client/Session.h"

#include "platform/network/protocol/Codec.h"
#include "platform/system/Log.h"

namespace Halvesk {
namespace {

bool IsValidName(std::string_view name) {
    return name.size() <= Protocol::MaxNameSize && IsValidText(name);
}

} // namespace

bool Session::Connect(std::string_view newRegion) {
    if (isOffline && state == NetworkState::Ready) {
        SetOffline(false);
    }
    if (state != NetworkState::Disconnected || !IsValidName(newRegion) || !IsValidName(settings.applicationVersion)) {
        return false;
    }
    // Keeps what precedes the first slash: "eu/x" becomes "eu", and a name without a slash stays
    // whole.
    region = newRegion.substr(0, newRegion.find('/'));
    state = NetworkState::Connecting;
    if (std::unique_ptr<Connection> connection = connector ? connector(region) : nullptr) {
        link.Open(std::move(connection));
        link.Send(Wire::Hello{Protocol::Version, settings.applicationVersion, region});
        link.Flush();
    } else {
        // Connect still returns true here; the failure reaches the game through
        // FinishDisconnecting, like any other loss of the connection.
        Disconnect(DisconnectCause::ServerUnreachable);
    }
    return true;
}

bool Session::Handle(const Wire::Welcome&) {
    if (state != NetworkState::Connecting) {
        return false;
    }
    state = NetworkState::Ready;
    Log::Info("Connected to region {}", region);
    Network::OnConnectedToMaster();
    return true;
}

bool Session::Handle(const Wire::Goodbye& message) {
    Disconnect(message.cause);
    return true;
}

// Only the first call counts, so a later cause cannot replace the one that ended the connection.
// The room and roster stay until FinishDisconnecting, but as the state is no longer InRoom,
// SendToRoom drops whatever is sent.
void Session::Disconnect(DisconnectCause cause) {
    if (state != NetworkState::Disconnected && state != NetworkState::Disconnecting) {
        state = NetworkState::Disconnecting;
        disconnectCause = cause;
        isInLobby = false;
        link.Close();
    }
}

void Session::FinishDisconnecting() {
    // Copied because the game may connect again from OnLeftRoom, and a new Disconnect would
    // overwrite the member.
    const DisconnectCause cause = disconnectCause;
    Log::Info("Disconnected: {}", Describe(cause));
    if (BecomeDisconnected()) {
        Network::OnLeftRoom();
    }
    Network::OnDisconnected(cause);
}

bool Session::BecomeDisconnected() {
    state = NetworkState::Disconnected;
    // Must be cleared before DropRoom, which otherwise makes the local player master again.
    isOffline = false;
    isInLobby = false;
    region.clear();
    return DropRoom();
}

bool Session::SetOffline(bool offline) {
    if (offline == isOffline) {
        return true;
    }
    if (!offline) {
        if (BecomeDisconnected()) {
            Network::OnLeftRoom();
        }
        return true;
    }
    if (state != NetworkState::Disconnected) {
        return false;
    }
    isOffline = true;
    state = NetworkState::Ready;
    roster.master = roster.Local();
    Network::OnConnectedToMaster();
    return true;
}

bool Session::JoinLobby(std::string_view name) {
    if (state != NetworkState::Ready || isOffline || !IsValidName(name)) {
        return false;
    }
    state = NetworkState::JoiningLobby;
    isInLobby = false;
    lobby = name;
    link.Send(Wire::JoinLobby{lobby});
    return true;
}

// A list that arrives after the lobby was left, or after a room was requested, is ignored but
// still returns true: it was merely on its way, and is no sign of a confused server.
bool Session::Handle(const Wire::RoomList& message) {
    if (message.isFirst && state == NetworkState::JoiningLobby) {
        state = NetworkState::Ready;
        isInLobby = true;
        Network::OnJoinedLobby();
        Network::OnRoomListUpdate(message.rooms);
    } else if (isInLobby) {
        Network::OnRoomListUpdate(message.rooms);
    }
    return true;
}

bool Session::LeaveLobby() {
    // The flag falls at once, so later room lists are ignored, while OnLeftLobby waits for the
    // server's reply.
    if (!std::exchange(isInLobby, false)) {
        return false;
    }
    link.Send(Wire::LeaveLobby());
    return true;
}

bool Session::Handle(const Wire::LeaveLobby&) {
    Network::OnLeftLobby();
    return true;
}

bool Session::EnterRoom(Wire::EnterRoom request) {
    const bool isFree = state == NetworkState::Ready || state == NetworkState::JoiningLobby;
    if (!isFree || request.name.empty() || !IsValidName(request.name) || !IsValidName(request.lobby) ||
        !Wire::FitsLimits(request.options.properties)) {
        return false;
    }
    state = NetworkState::EnteringRoom;
    isInLobby = false;
    mayJoin = request.mayJoin;
    // Remembers what the server is told about the local player, so that Handle for EnteredRoom can
    // spot later changes.
    introducedAs = {0, roster.Local().nickname, roster.Local().properties};
    if (isOffline) {
        // Offline the local player is actor 1 and master, and the room counts as created even if
        // the request was to join.
        return Handle(Wire::EnteredRoom{true, request.name, request.options, 1, 1, {}});
    }
    request.player = introducedAs;
    if (request.mayCreate) {
        request.playerTemplates = settings.playerTemplates;
    }
    link.Send(std::move(request));
    return true;
}

bool Session::Handle(const Wire::EnterFailed& message) {
    if (state != NetworkState::EnteringRoom) {
        return false;
    }
    // Set before the callback, so the game can request another room from within it. mayJoin
    // chooses the event: a request that could join fails as a join, even if it could also create.
    state = NetworkState::Ready;
    (mayJoin ? Network::OnJoinRoomFailed : Network::OnCreateRoomFailed)(message.error, Describe(message.error));
    return true;
}

bool Session::Handle(const Wire::EnteredRoom& message) {
    if (state != NetworkState::EnteringRoom) {
        return false;
    }
    // Has to precede the SendToRoom calls below, which send only while the state is InRoom.
    state = NetworkState::InRoom;
    room = std::make_unique<NetworkRoom>(message.name, message.options);
    roster.Enter(message.actor);
    for (const Wire::Player& player : message.others) {
        roster.Add(player);
    }
    // Find sees only those present, so the master can be looked up only once the others have been
    // added.
    roster.master = roster.Find(message.master);

    // The game may have written these while the request was on its way.
    const NetworkPlayer& local = roster.Local();
    if (local.nickname != introducedAs.nickname) {
        SendToRoom(Wire::SetNickname{message.actor, local.nickname});
    }
    if (local.properties != introducedAs.properties) {
        SendToRoom(Wire::SetPlayerProperties{message.actor, local.properties});
    }

    Log::Info("Joined room {} as player {}", message.name, message.actor);
    OnRoomEntered();
    if (message.wasCreated) {
        Network::OnCreatedRoom();
    }
    Network::OnJoinedRoom();
    return true;
}

bool Session::LeaveRoom() {
    if (!IsPlaying()) {
        return false;
    }
    state = NetworkState::LeavingRoom;
    link.Send(Wire::LeaveRoom());
    return !isOffline || Handle(Wire::LeaveRoom());
}

bool Session::Handle(const Wire::LeaveRoom&) {
    if (state != NetworkState::LeavingRoom) {
        return false;
    }
    state = NetworkState::Ready;
    DropRoom();
    Network::OnLeftRoom();
    // The game may have moved on inside OnLeftRoom, for example by requesting another room. The
    // state is then EnteringRoom, and announcing Ready would be false.
    if (state == NetworkState::Ready) {
        Network::OnConnectedToMaster();
    }
    return true;
}

bool Session::DropRoom() {
    // Leave clears the master, so offline it is set again at once; IsMaster thus stays true
    // between offline rooms.
    roster.Leave();
    if (isOffline) {
        roster.master = roster.Local();
    }
    return std::exchange(room, nullptr) != nullptr;
}

} // namespace Halvesk
