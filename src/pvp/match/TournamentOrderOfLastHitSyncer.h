#pragma once

#include "platform/network/NetworkedComponent.h"
#include "platform/scene/SceneService.h"
#include "platform/system/GameState.h"

namespace Halvesk {

/// The master's count of kills, which ranks players of equal standing by whose last kill came later.
class TournamentOrderOfLastHitSyncer : public NetworkedComponent, public SceneService<TournamentOrderOfLastHitSyncer> {
public:
    /// Asks for the next value for that actor. Does nothing in a scene without a syncer.
    static void ApplyOrderOfLastHitFromMaster(int playerId);
    static int GetSafetyLargerOrderOfLastHitValue(int maxOrderOfLastHit);

    static void DeclareCalls(RemoteCalls<TournamentOrderOfLastHitSyncer>& calls);

private:
    void Awake() override;
    void Exchange(Stream& stream) override { stream.Value(orderOfLastHit); }

    void RPCApplyOrderOfLastHitFromMaster(Sender sender, int playerId);
    void RPCSyncOrderOfLastHit(int order);

    static inline int orderOfLastHit = 0;
    static inline const auto kept = GameState::Initial(orderOfLastHit);
};

} // namespace Halvesk
