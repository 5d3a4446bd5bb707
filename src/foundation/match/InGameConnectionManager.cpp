/*
 * Passes the master role to the first other player who has not left yet, and does nothing outside
 * a room or when this client is alone in it.
 */
#include "foundation/match/InGameConnectionManager.h"

#include "platform/network/Network.h"
#include "platform/system/Log.h"
#include "player/PlayersManager.h"

#include <algorithm>

namespace Halvesk {

void InGameConnectionManager::ChangeMasterToNext() {
    if (!Network::InRoom()) {
        return;
    }
    if (Network::CurrentRoom()->PlayerCount() > 1) {
        const std::vector<Ref<NetworkPlayer>>& others = PlayersManager::Instance()->PhotonPlayersOthers();
        const auto next =
            std::ranges::find_if(others, [](const NetworkPlayer* other) { return other && !other->HasLeft(); });
        if (next != others.end()) {
            Network::SetMaster(*next);
            Log::Info("ChangeMasterToNext: next master player: {}", (*next)->Describe());
        } else {
            Log::Info("Can not change the master!");
        }
    }
    // Reached with or without a successor, so whatever else is queued goes out before the caller
    // leaves.
    Network::Flush();
}

} // namespace Halvesk
