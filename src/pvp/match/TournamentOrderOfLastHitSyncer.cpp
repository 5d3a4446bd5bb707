/*
 * Hands out rising numbers that tell whose last hit came later. A client's request goes to the
 * master, which raises the shared counter and sends the new value to the asker alone, who stores
 * it on his local player.
 */
#include "pvp/match/TournamentOrderOfLastHitSyncer.h"

#include "platform/network/Network.h"
#include "platform/system/Log.h"
#include "player/PlayersManager.h"

namespace Halvesk {

void TournamentOrderOfLastHitSyncer::DeclareCalls(RemoteCalls<TournamentOrderOfLastHitSyncer>& calls) {
    calls.Add<&TournamentOrderOfLastHitSyncer::RPCApplyOrderOfLastHitFromMaster>("RPCApplyOrderOfLastHitFromMaster",
                                                                                 From::Anyone);
    calls.Add<&TournamentOrderOfLastHitSyncer::RPCSyncOrderOfLastHit>("RPCSyncOrderOfLastHit", From::Master);
}

void TournamentOrderOfLastHitSyncer::Awake() {
    if (!TryClaimInstance()) {
        Log::Error("More than one instance of tournament order of last hit syncer");
        Object().Destroy();
    }
}

void TournamentOrderOfLastHitSyncer::ApplyOrderOfLastHitFromMaster(int playerId) {
    if (const Ref<TournamentOrderOfLastHitSyncer> syncer = Instance()) {
        syncer->Call<&TournamentOrderOfLastHitSyncer::RPCApplyOrderOfLastHitFromMaster>(To::Master, playerId);
    }
}

// Leaves a gap of the player count plus one above the highest known value: with a highest of 7 and
// four players it gives 12.
int TournamentOrderOfLastHitSyncer::GetSafetyLargerOrderOfLastHitValue(int maxOrderOfLastHit) {
    return maxOrderOfLastHit + static_cast<int>(PlayersManager::Instance()->players.size()) + 1;
}

void TournamentOrderOfLastHitSyncer::RPCApplyOrderOfLastHitFromMaster(Sender sender, int playerId) {
    // Anyone may call this, so a player can ask only for his own actor number.
    if (sender.actorNumber != playerId || !sender.player) {
        return;
    }
    int highest = 0;
    for (const Ref<PlayerControllerCore>& player : PlayersManager::Instance()->players) {
        highest = std::max(highest, player->OrderOfLastHit());
    }
    // The counter goes up here whether or not the test holds. A value equal to the highest would
    // tie two players, so it counts as too low as well: a counter of 5 becomes 6, and with a
    // highest of 7 among four players it jumps to 12.
    if (highest >= ++orderOfLastHit) {
        Log::Info("Order of last hit has been corrupted. Safety fix being applied");
        orderOfLastHit = GetSafetyLargerOrderOfLastHitValue(highest);
    }
    Call<&TournamentOrderOfLastHitSyncer::RPCSyncOrderOfLastHit>(sender.player, orderOfLastHit);
}

void TournamentOrderOfLastHitSyncer::RPCSyncOrderOfLastHit(int order) {
    PlayersManager::Instance()->LocalPlayer()->SetOrderOfLastHit(order);
}

} // namespace Halvesk
