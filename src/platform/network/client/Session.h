#pragma once

#include "platform/network/Network.h"
#include "platform/network/NetworkRuntime.h"
#include "platform/network/client/Roster.h"
#include "platform/network/client/ServerLink.h"

namespace Halvesk {

/// The client's way from no connection through a lobby into a room and back, and the shared state of that room. Offline
/// it gives itself the answers that a server would give.
class Session {
public:
    // For the rest of the client, each just ahead of the game's event or, the last, just after it.
    Event<> OnRoomEntered;
    Event<> OnPlayerAdded;
    Event<NetworkPlayer&> OnPlayerRemoved;
    Event<NetworkPlayer&> OnCleanUpAfter;

    NetworkSettings settings;
    NetworkRuntime::Connector connector;
    ServerLink link;
    Roster roster;

    NetworkState State() const { return state; }
    bool IsOffline() const { return isOffline; }
    bool IsMaster() { return roster.master == &roster.Local(); }
    bool InLobby() const { return isInLobby; }
    const std::string& Lobby() const { return lobby; }
    const std::string& Region() const { return region; }
    Ref<NetworkRoom> Room() const { return room.get(); }
    /// Whether room messages are sent and heeded.
    bool IsPlaying() const { return state == NetworkState::InRoom; }

    bool Connect(std::string_view newRegion);
    /// Closes the link. The game hears of it in FinishDisconnecting.
    void Disconnect(DisconnectCause cause);
    void FinishDisconnecting();
    bool SetOffline(bool offline);
    bool JoinLobby(std::string_view name);
    bool LeaveLobby();
    bool EnterRoom(Wire::EnterRoom request);
    bool LeaveRoom();

    void SetNickname(std::string_view nickname);
    bool SetProperties(NetworkPlayer& player, const Properties& changes);
    bool SetRoomProperties(const Properties& changes);
    void SetRoomOption(Wire::SetRoomOption change);
    /// Makes that player the master. The server takes the role from this client at once, so it stops acting as
    /// master here at once too, without waiting for the server's echo.
    void HandOver(const NetworkPlayer& player);

    /// Sends it if there is a room to send to.
    void SendToRoom(Wire::Message message);

    // The server's messages. Each returns false if it makes no sense now.
    bool Handle(const Wire::Welcome& message);
    bool Handle(const Wire::Goodbye& message);
    static bool Handle(const Wire::Echo&) { return true; }
    bool Handle(const Wire::RoomList& message);
    bool Handle(const Wire::LeaveLobby& message);
    bool Handle(const Wire::EnterFailed& message);
    bool Handle(const Wire::EnteredRoom& message);
    bool Handle(const Wire::LeaveRoom& message);

    // Those that only come while playing.
    bool HandleInRoom(const Wire::PlayerEntered& message);
    bool HandleInRoom(const Wire::PlayerLeft& message);
    bool HandleInRoom(const Wire::SetMaster& message);
    bool HandleInRoom(const Wire::SetNickname& message);
    bool HandleInRoom(const Wire::SetPlayerProperties& message);
    bool HandleInRoom(const Wire::SetRoomProperties& message);
    bool HandleInRoom(const Wire::SetRoomOption& message);

private:
    /// Sends a change that the server repeats to its writer.
    template <class Change>
    void Submit(Change change);
    /// Ends the room, if any, and returns whether there was one.
    bool DropRoom();
    /// Returns whether there was a room.
    bool BecomeDisconnected();

    NetworkState state = NetworkState::Disconnected;
    bool isOffline = false;
    DisconnectCause disconnectCause{};
    std::string region;
    std::string lobby;
    bool isInLobby = false;
    /// Of the request that is under way.
    bool mayJoin = false;
    Wire::Player introducedAs;
    std::unique_ptr<NetworkRoom> room;
};

} // namespace Halvesk
