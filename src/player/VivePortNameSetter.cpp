/*
 * Stores a new player name and, during a match, passes it on to the local player object and the
 * network nickname.
 */
#include "player/VivePortNameSetter.h"

#include "foundation/game/GameInfoCore.h"
#include "platform/network/Network.h"
#include "player/PlayersManager.h"
#include "progression/leaderboards/LocalLeaderboard.h"
#include "progression/leaderboards/REVozaLeaderboardsController.h"

namespace Halvesk {

void VivePortNameSetter::SetVivePortName(const std::string& nameToSet) {
    // An unchanged name stops here, so it does not cause new leaderboard GUIDs on an arcade build.
    if (nameToSet == GameInfoCore::PlayerName()) {
        return;
    }
    GameInfoCore::SetPlayerName(nameToSet);
    GameInfoCore::ViveportPlayerName = nameToSet;
    // The instance test must come first: outside a match there is no manager to ask.
    if (IsItDuringGame() && PlayersManager::Instance()->LocalPlayerReferenceSet()) {
        // Reads the name back, so the player gets exactly what GameInfoCore holds.
        PlayersManager::Instance()->LocalPlayer()->SetName(GameInfoCore::PlayerName());
        Network::SetNickname(GameInfoCore::PlayerName());
    }
    if (GameInfoCore::isArcadeBuild) {
        LocalLeaderboard::GenerateNewPlayerGUID();
        REVozaLeaderboardsController::GenerateNewPlayerGUID();
    }
}

bool VivePortNameSetter::IsItDuringGame() {
    return PlayersManager::Instance() != nullptr;
}

} // namespace Halvesk
