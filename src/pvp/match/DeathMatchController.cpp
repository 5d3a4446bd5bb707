#include "pvp/match/DeathMatchController.h"

#include "platform/network/Network.h"
#include "platform/system/Log.h"
#include "platform/system/Strings.h"

namespace Halvesk {

void DeathMatchController::SetGameState(GameStateDM newState) {
    if (Network::IsMaster()) {
        SetState(newState);
    }
}

void DeathMatchController::SetState(GameStateDM newState) {
    if (std::exchange(state, newState) == newState) {
        return;
    }
    Log::Banner("DeathMatchGameController state: {}", ToText(state));
    if (state == GameStateDM::Playing) {
        OnGameStarted();
    } else if (state == GameStateDM::Over) {
        OnGameFinished();
    }
}

} // namespace Halvesk
