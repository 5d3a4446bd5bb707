#pragma once

#include "platform/network/NetworkPlayer.h"
#include "platform/network/NetworkRoom.h"
#include "platform/scene/Event.h"
#include "platform/scene/SceneObject.h"

#include <span>
#include <string>
#include <vector>

namespace Halvesk {

class INetworkPool;
class NetworkView;

enum class NetworkState {
    Disconnected,
    Connecting,
    /// Connected and in no room; possibly in a lobby.
    Ready,
    JoiningLobby,
    EnteringRoom,
    InRoom,
    LeavingRoom,
    Disconnecting
};

/// What the next connection is made with. Clients meet only if both are equal.
struct NetworkSettings {
    std::string applicationVersion;
    /// "eu" and "eu/*" are the same region.
    std::string fixedRegion = "eu";
    /// The templates from which any player may create objects of its own in a room that this client creates. Only
    /// the master creates from the others, as room objects.
    std::vector<std::string> playerTemplates;
};

/// The room service as game code sees it. Offline mode is a real room with one player, who is connected and master.
///
/// An operation that returns false was refused at once; an accepted one is answered by an event. Online, events are
/// raised at the start of a frame, and wait while a level loads. Offline they are raised before the operation returns.
class Network {
public:
    /// Connected and free to join a lobby or a room: after connecting, and after leaving a room.
    static inline Event<> OnConnectedToMaster;
    /// Also the answer to a connect that failed. Follows OnLeftRoom if the client was in a room.
    static inline Event<DisconnectCause> OnDisconnected;

    static inline Event<> OnJoinedLobby;
    static inline Event<> OnLeftLobby;
    /// The whole list once after each lobby join, even if it is empty; then only the entries that changed.
    static inline Event<const std::vector<RoomInfo>&> OnRoomListUpdate;

    /// Followed by OnJoinedRoom.
    static inline Event<> OnCreatedRoom;
    static inline Event<> OnJoinedRoom;
    static inline Event<RoomError, const std::string&> OnCreateRoomFailed;
    /// Also the failure of JoinOrCreateRoom.
    static inline Event<RoomError, const std::string&> OnJoinRoomFailed;
    static inline Event<> OnLeftRoom;

    static inline Event<Ref<NetworkPlayer>> OnPlayerEnteredRoom;
    /// The leaver is off the list; its properties are readable and its objects still there.
    static inline Event<Ref<NetworkPlayer>> OnPlayerLeftRoom;
    /// Carries the new master. When the master leaves, this comes before OnPlayerLeftRoom.
    static inline Event<Ref<NetworkPlayer>> OnMasterSwitched;
    static inline Event<const Properties&> OnRoomPropertiesChanged;
    static inline Event<Ref<NetworkPlayer>, const Properties&> OnPlayerPropertiesChanged;

    /// A networked object is about to be deactivated and handed back to the pool.
    static inline Event<SceneObject&> OnRemovingObject;

    // The connection.

    static NetworkSettings& Settings();
    /// Connects to the settings' region. Refused unless disconnected; it ends offline mode outside a room.
    static bool Connect();
    static bool ConnectToRegion(std::string_view region);
    /// Flushes. The client counts as connected until OnDisconnected is raised, in a later frame, offline too.
    static void Disconnect();
    /// Takes effect at once. Switching it on is refused while connected to a server.
    static bool SetOffline(bool offline);

    static NetworkState State();
    static bool IsOffline();
    /// Anything but disconnected, so also while connecting.
    static bool IsConnected() { return State() != NetworkState::Disconnected; }
    /// Connected, and neither on the way into or out of anything.
    static bool IsConnectedAndReady() { return State() == NetworkState::Ready || State() == NetworkState::InRoom; }
    /// Such as "eu/*"; empty unless connected to a server.
    static std::string CurrentRegion();

    // Lobbies and rooms. The default lobby has the empty name.

    static bool JoinLobby(std::string_view lobby = {});
    static bool LeaveLobby();
    static bool InLobby();
    /// The name of the lobby that was joined last.
    static const std::string& CurrentLobby();

    /// `lobby` is where the room is listed.
    static bool CreateRoom(std::string_view name, const RoomOptions& options = {}, std::string_view lobby = {});
    /// `password` is the hash of what the player typed; the server refuses a wrong one with RoomError::WrongPassword.
    static bool JoinRoom(std::string_view name, std::string_view password = {});
    static bool JoinOrCreateRoom(std::string_view name, const RoomOptions& options, std::string_view lobby = {});
    /// Networked objects stay where they are, cut off from the room, until their scene goes.
    static bool LeaveRoom();

    static bool InRoom() { return CurrentRoom() != nullptr; }
    /// Empty outside a room.
    static Ref<NetworkRoom> CurrentRoom();

    // Players.

    /// Never empty.
    static Ref<NetworkPlayer> LocalPlayer();
    static void SetNickname(std::string_view nickname);
    /// Everybody in the room, by actor number.
    static std::span<const Ref<NetworkPlayer>> Players();
    static std::vector<Ref<NetworkPlayer>> OtherPlayers();
    /// Empty if no such player is in the room.
    static Ref<NetworkPlayer> FindPlayer(int actorNumber);

    static Ref<NetworkPlayer> Master();
    /// True in offline mode even before its room exists.
    static bool IsMaster();
    /// Both are the master's alone. The server takes the role from this client as soon as it reads the hand-over, so
    /// it leaves this client before SetMaster returns, and OnMasterSwitched is raised then.
    static bool SetMaster(Ref<NetworkPlayer> player);
    static bool Kick(Ref<NetworkPlayer> player);

    // Networked objects.

    static void SetPool(Ref<INetworkPool> pool);
    /// Creates the object on every client, owned by the local player. It is active when this returns.
    static Ref<SceneObject> Instantiate(std::string_view templateName, const Vector3& position = {},
                                        const Quaternion& rotation = {});
    /// The master's alone: the object belongs to whoever is master, and outlives its creator.
    static Ref<SceneObject> InstantiateRoomObject(std::string_view templateName, const Vector3& position = {},
                                                  const Quaternion& rotation = {});
    /// Removes the networked object that `object` is or belongs to, on every client; here before this returns. Only its
    /// owner and the master may. Destroying it again is harmless.
    static void Destroy(Ref<SceneObject> object);
    /// Everything that the player owns, except room objects. For that player and the master.
    static void DestroyPlayerObjects(Ref<NetworkPlayer> player);
    static void RemoveBufferedCalls(Ref<NetworkPlayer> player);
    /// Empty for an id that no live view has, such as 0 or -1.
    static Ref<NetworkView> FindView(int viewId);

    // The flow of messages.

    /// Loads a level here, connected or not, and holds all messages and events until it has started. A second request
    /// for the level that is loading is ignored.
    static void LoadLevel(std::string_view sceneName);
    /// While paused, incoming messages and events wait. A level load keeps its own hold.
    static void SetDispatchPaused(bool paused);
    /// Sends what is waiting now, not at the end of the frame.
    static void Flush();
};

} // namespace Halvesk
