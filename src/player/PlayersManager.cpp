/*
 * Keeps two views of a match: the registered player objects, and a cached list of the network
 * players in the room. PlayersListController adds an object when it reports being initialised and
 * takes it out when it is disabled, while room events refresh the cache. Actor numbers link the
 * two views, so a network player can be traced to its object.
 */
#include "player/PlayersManager.h"

#include "foundation/match/InGameConnectionManager.h"
#include "platform/network/Network.h"
#include "platform/system/Application.h"
#include "platform/system/Log.h"

#include <algorithm>

namespace Halvesk {
namespace {

// Skips empty references, so a list may contain them.
Ref<PlayerControllerCore> OwnedBy(int actorNumber, const std::vector<Ref<PlayerControllerCore>>& candidates) {
    for (const Ref<PlayerControllerCore>& player : candidates) {
        if (player && player->View()->OwnerActorNumber() == actorNumber) {
            return player;
        }
    }
    return nullptr;
}

} // namespace

void PlayersManager::Enabled() {
    WhileEnabled(Network::OnPlayerEnteredRoom, &PlayersManager::CacheRoomPlayers);
    WhileEnabled(Network::OnPlayerLeftRoom, &PlayersManager::PlayerLeftRoom);
    WhileEnabled(Application::OnQuitting, &PlayersManager::HandOverMasterRole);
    // Players who were in the room before the subscriptions raise no event here, so the cache is
    // filled once by hand.
    CacheRoomPlayers();
}

Ref<PlayerControllerCore> PlayersManager::LocalPlayer() {
    // Looked up again on each call until found, then remembered.
    if (!localPlayerObserver) {
        localPlayerObserver = GetPlayerControllerByPhotonPlayer(Network::LocalPlayer());
    }
    return localPlayerObserver;
}

Ref<PlayerControllerCore> PlayersManager::GetPlayerControllerByActorNumber(int actorNumber) const {
    const Ref<PlayerControllerCore> registered = OwnedBy(actorNumber, players);
    // The scene search covers an object that exists but has not been initialised, and runs only
    // when the registry has no match.
    return registered ? registered : OwnedBy(actorNumber, Scenes::FindAll<PlayerControllerCore>());
}

Ref<PlayerControllerCore> PlayersManager::GetPlayerControllerByPhotonPlayer(Ref<NetworkPlayer> player) const {
    return player ? GetPlayerControllerByActorNumber(player->ActorNumber()) : nullptr;
}

Ref<NetworkPlayer> PlayersManager::GetPhotonPlayerByActorNumber(int actorNumber) {
    if (photonPlayers.empty()) {
        CacheRoomPlayers();
    }
    for (const Ref<NetworkPlayer>& player : photonPlayers) {
        if (player && player->ActorNumber() == actorNumber) {
            return player;
        }
    }
    return nullptr;
}

void PlayersManager::AddPlayer(Ref<PlayerControllerCore> playerObserver) {
    // A second registration is ignored, so the lists hold no duplicates and the events are not
    // raised twice.
    if (std::find(players.begin(), players.end(), playerObserver) != players.end()) {
        return;
    }
    const bool isLocal = playerObserver->IsMine();
    players.push_back(playerObserver);
    if (!isLocal) {
        otherPlayers.push_back(playerObserver);
    }
    // Raised after both lists are updated, so listeners already find the player in them.
    OnPlayerAdded(playerObserver);
    if (isLocal) {
        OnLocalPlayerAdded(playerObserver);
    }
}

void PlayersManager::RemovePlayer(Ref<PlayerControllerCore> playerObserver) {
    // The erase count tells whether the player was registered; removing an unknown player raises
    // nothing.
    if (std::erase(players, playerObserver) > 0) {
        std::erase(otherPlayers, playerObserver);
        OnPlayerRemoved(playerObserver);
    }
}

bool PlayersManager::AllPlayersWereDisposed() const {
    // Empty references count as disposed, and with no players at all the answer is true.
    return std::ranges::all_of(players, [](const auto& player) { return !player || player->Disposed(); });
}

void PlayersManager::CacheRoomPlayers() {
    photonPlayers.assign(Network::Players().begin(), Network::Players().end());
    photonPlayersOthers = Network::OtherPlayers();
}

void PlayersManager::PlayerLeftRoom(Ref<NetworkPlayer> leaver) {
    Log::Info("Disconected player : {}", leaver->Nickname());
    CacheRoomPlayers();
}

void PlayersManager::HandOverMasterRole() {
    // Only the master has a role to pass on; this runs on quitting, while the client is still able
    // to name a successor.
    if (Network::IsMaster()) {
        InGameConnectionManager::ChangeMasterToNext();
    }
}

void PlayersListController::Awake() {
    PlayerControllerCore::OnPlayerAwake.Add(this, &PlayersListController::AddNewPlayer);
    PlayerControllerCore::OnPlayerRemoved.Add(this, &PlayersListController::RemovePlayer);
}

// The events are static and outlive this component, so its handlers have to be taken off them.
void PlayersListController::Disabled() {
    PlayerControllerCore::OnPlayerAwake.RemoveAll(this);
    PlayerControllerCore::OnPlayerRemoved.RemoveAll(this);
}

} // namespace Halvesk
