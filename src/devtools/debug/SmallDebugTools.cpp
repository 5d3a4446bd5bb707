/*
 * Writes one log line with the local player's actor number, or -1 without a player, and the
 * persistent id, empty if there is none.
 */
#include "devtools/debug/SmallDebugTools.h"

#include "platform/network/Network.h"
#include "platform/network/NetworkPlayer.h"
#include "platform/system/Log.h"
#include "pvp/tournament/TournamentPlayer.h"

namespace Halvesk {

void DebugIDController::DebugID() {
    const int actor = Network::LocalPlayer() ? Network::LocalPlayer()->ActorNumber() : -1;
    Log::Info("id: {} {}", actor, TournamentPlayer::LocalPlayerPersistentID().value_or(""));
}

} // namespace Halvesk
