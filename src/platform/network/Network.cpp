/*
 * Forwards the static calls to the one NetworkClient. Connection, lobby, room and player calls go
 * to its session, networked objects to its registry, and level loading and pausing to the client
 * itself. Requests that act on another player are checked here first, by MaySpeakFor or
 * IsMasterOver, before a message goes to the room.
 */
#include "platform/network/Network.h"

#include "platform/network/client/NetworkClient.h"

namespace Halvesk {
namespace {

Session& TheSession() {
    return NetworkClient::Instance().session;
}

ObjectRegistry& TheObjects() {
    return NetworkClient::Instance().objects;
}

/// Whether the local player is that player, or the master.
bool MaySpeakFor(const NetworkPlayer* player) {
    // The null test comes first because the player is dereferenced after it. In a room, an
    // ordinary client passes for itself and fails for anybody else; the master passes for both.
    return player && Network::InRoom() && (player->IsLocal() || Network::IsMaster());
}

// Stricter than MaySpeakFor: being the player in question is not enough, and one who has left is
// refused.
bool IsMasterOver(const NetworkPlayer* player) {
    return player && !player->HasLeft() && TheSession().IsPlaying() && Network::IsMaster();
}

} // namespace

NetworkSettings& Network::Settings() {
    // Gives the session's own settings by reference, so a caller's changes apply directly. Connect
    // reads the region from them at the moment it is called.
    return TheSession().settings;
}

bool Network::Connect() {
    return ConnectToRegion(Settings().fixedRegion);
}

bool Network::ConnectToRegion(std::string_view region) {
    return TheSession().Connect(region);
}

void Network::Disconnect() {
    TheSession().Disconnect(DisconnectCause::ByClient);
}

bool Network::SetOffline(bool offline) {
    return TheSession().SetOffline(offline);
}

NetworkState Network::State() {
    return TheSession().State();
}

bool Network::IsOffline() {
    return TheSession().IsOffline();
}

std::string Network::CurrentRegion() {
    return TheSession().Region().empty() ? "" : TheSession().Region() + "/*";
}

bool Network::JoinLobby(std::string_view lobby) {
    return TheSession().JoinLobby(lobby);
}

bool Network::LeaveLobby() {
    return TheSession().LeaveLobby();
}

bool Network::InLobby() {
    return TheSession().InLobby();
}

const std::string& Network::CurrentLobby() {
    return TheSession().Lobby();
}

bool Network::CreateRoom(std::string_view name, const RoomOptions& options, std::string_view lobby) {
    // The two flags tell the room requests apart: this one sets mayCreate, JoinRoom sets mayJoin,
    // and JoinOrCreateRoom sets both. The names are copied into strings, so the request does not
    // depend on the caller's buffers.
    return TheSession().EnterRoom(
        {.mayCreate = true, .name = std::string(name), .lobby = std::string(lobby), .options = options});
}

bool Network::JoinRoom(std::string_view name, std::string_view password) {
    return TheSession().EnterRoom({.mayJoin = true, .name = std::string(name), .password = std::string(password)});
}

bool Network::JoinOrCreateRoom(std::string_view name, const RoomOptions& options, std::string_view lobby) {
    return TheSession().EnterRoom({.mayCreate = true,
                                   .mayJoin = true,
                                   .name = std::string(name),
                                   .lobby = std::string(lobby),
                                   .options = options});
}

bool Network::LeaveRoom() {
    return TheSession().LeaveRoom();
}

Ref<NetworkRoom> Network::CurrentRoom() {
    return TheSession().Room();
}

Ref<NetworkPlayer> Network::LocalPlayer() {
    return TheSession().roster.Local();
}

void Network::SetNickname(std::string_view nickname) {
    TheSession().SetNickname(nickname);
}

std::span<const Ref<NetworkPlayer>> Network::Players() {
    return TheSession().roster.Present();
}

std::vector<Ref<NetworkPlayer>> Network::OtherPlayers() {
    // Works on a copy, because the span only views the roster's list and the local player must not
    // be erased from that.
    std::vector<Ref<NetworkPlayer>> others(Players().begin(), Players().end());
    std::erase(others, LocalPlayer());
    return others;
}

Ref<NetworkPlayer> Network::FindPlayer(int actorNumber) {
    return TheSession().roster.Find(actorNumber);
}

Ref<NetworkPlayer> Network::Master() {
    return TheSession().roster.master;
}

bool Network::IsMaster() {
    return TheSession().IsMaster();
}

bool Network::SetMaster(Ref<NetworkPlayer> player) {
    // Rules out null before the player is dereferenced below. The local player is not refused
    // here, as it is in Kick.
    if (!IsMasterOver(player)) {
        return false;
    }
    TheSession().HandOver(*player);
    return true;
}

bool Network::Kick(Ref<NetworkPlayer> player) {
    // IsMasterOver has to come first: it stops a null player before IsLocal is called on it. The
    // master cannot kick itself.
    if (!IsMasterOver(player) || player->IsLocal()) {
        return false;
    }
    TheSession().SendToRoom(Wire::Kick{player->ActorNumber()});
    // True means that the request was passed on, not that the player has gone.
    return true;
}

void Network::SetPool(Ref<INetworkPool> pool) {
    TheObjects().pool = pool;
}

Ref<SceneObject> Network::Instantiate(std::string_view templateName, const Vector3& position,
                                      const Quaternion& rotation) {
    // The last argument marks a room object; this one belongs to the local player.
    return TheObjects().Instantiate(templateName, {position, rotation}, false);
}

Ref<SceneObject> Network::InstantiateRoomObject(std::string_view templateName, const Vector3& position,
                                                const Quaternion& rotation) {
    return TheObjects().Instantiate(templateName, {position, rotation}, true);
}

void Network::Destroy(Ref<SceneObject> object) {
    if (object) {
        TheObjects().Destroy(*object);
    }
}

void Network::DestroyPlayerObjects(Ref<NetworkPlayer> player) {
    // A refusal is silent, as there is no result to report it.
    if (MaySpeakFor(player)) {
        // The removal has two halves: the message tells the room, and the registry then removes
        // the objects on this client. Dropping either would leave the clients with different
        // objects.
        TheSession().SendToRoom(Wire::RemoveObjects{player->ActorNumber()});
        TheObjects().RemoveObjectsOf(player->ActorNumber());
    }
}

void Network::RemoveBufferedCalls(Ref<NetworkPlayer> player) {
    if (MaySpeakFor(player)) {
        // Unlike DestroyPlayerObjects, this only sends a message and removes no objects here.
        TheSession().SendToRoom(Wire::RemoveBufferedCalls{player->ActorNumber()});
    }
}

Ref<NetworkView> Network::FindView(int viewId) {
    return TheObjects().Find(viewId);
}

void Network::LoadLevel(std::string_view sceneName) {
    NetworkClient::Instance().LoadLevel(sceneName);
}

void Network::SetDispatchPaused(bool paused) {
    // A plain flag and not a count: one call with false ends the pause, however often it was set.
    NetworkClient::Instance().isDispatchPaused = paused;
}

void Network::Flush() {
    TheSession().link.Flush();
}

} // namespace Halvesk
