#pragma once

#include "foundation/match/ISynchronizable.h"
#include "platform/network/NetworkedComponent.h"
#include "platform/scene/SceneService.h"

#include <vector>

namespace Halvesk {

class MatchSceneController;

/// Brings a player who joins a running match up to date. The newcomer asks once its environment has loaded; the
/// master has every registered object send its state, then confirms.
class OnJoinSynchronizerController : public NetworkedComponent, public SceneService<OnJoinSynchronizerController> {
public:
    static inline Event<> OnGameSynchronized;

    Ref<MatchSceneController> matchSceneController;

    /// Always true on the master.
    bool IsGameSynchronized() const;
    void SetIsGameSynchronized(bool value);

    void AddObjectToSynchronize(ISynchronizable* object);
    void RemoveObjectToSynchronize(const ISynchronizable* object);

    void SendSyncRequestToMaster();
    /// Whether the sender's word counts: it is the master, or was when this client asked to be synchronised.
    bool IsSynchronizedBy(const Sender& sender) const;

    static void DeclareCalls(RemoteCalls<OnJoinSynchronizerController>& calls);

private:
    void Enabled() override;

    void ResynchronizeAfterPause(bool pause);
    Routine RequestOnceNotMaster();
    void FinishGameIfNotSynchronized();

    void RPCSynchronizeRequest(Sender sender, Ref<NetworkPlayer> requestedPlayer);
    void RPCSetGameStateToSynchronized(Sender sender);
    void RPCCloseGame();

    std::vector<Ref<ISynchronizable>> objectsToSynchronize;
    /// The actor whose answer is awaited; 0 for none.
    int askedActor = 0;
    bool isGameSynchronized = false;
};

} // namespace Halvesk
