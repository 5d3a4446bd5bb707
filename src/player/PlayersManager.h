#pragma once

#include "platform/scene/SceneService.h"
#include "player/PlayerControllerCore.h"

#include <vector>

namespace Halvesk {

class NetworkPlayer;

/// The player objects of a match on this client. A player is registered once it has been initialised.
class PlayersManager : public Component, public SceneService<PlayersManager> {
public:
    static inline Event<Ref<PlayerControllerCore>> OnPlayerAdded;
    /// Raised after OnPlayerAdded.
    static inline Event<Ref<PlayerControllerCore>> OnLocalPlayerAdded;
    static inline Event<Ref<PlayerControllerCore>> OnPlayerRemoved;

    /// In the order of their registration.
    std::vector<Ref<PlayerControllerCore>> players;
    std::vector<Ref<PlayerControllerCore>> otherPlayers;

    /// Empty until the local player has been created.
    Ref<PlayerControllerCore> LocalPlayer();
    bool LocalPlayerReferenceSet() { return LocalPlayer() != nullptr; }
    const std::vector<Ref<NetworkPlayer>>& PhotonPlayersOthers() const { return photonPlayersOthers; }

    /// Also finds a player that is not registered yet. The lookups answer empty when there is no match.
    Ref<PlayerControllerCore> GetPlayerControllerByActorNumber(int actorNumber) const;
    Ref<PlayerControllerCore> GetPlayerControllerByPhotonPlayer(Ref<NetworkPlayer> player) const;
    Ref<NetworkPlayer> GetPhotonPlayerByActorNumber(int actorNumber);

    void AddPlayer(Ref<PlayerControllerCore> playerObserver);
    void RemovePlayer(Ref<PlayerControllerCore> playerObserver);
    bool AllPlayersWereDisposed() const;

private:
    void Enabled() override;

    void CacheRoomPlayers();
    void PlayerLeftRoom(Ref<NetworkPlayer> leaver);
    void HandOverMasterRole();

    std::vector<Ref<NetworkPlayer>> photonPlayers;
    std::vector<Ref<NetworkPlayer>> photonPlayersOthers;
    Ref<PlayerControllerCore> localPlayerObserver;
};

/// Feeds the registry from the player objects' events.
class PlayersListController : public Component {
public:
    Ref<PlayersManager> playersManager;

    void AddNewPlayer(Ref<PlayerControllerCore> newPlayer) { playersManager->AddPlayer(newPlayer); }
    void RemovePlayer(Ref<PlayerControllerCore> destroyedPlayer) { playersManager->RemovePlayer(destroyedPlayer); }

private:
    void Awake() override;
    void Disabled() override;
};

} // namespace Halvesk
