/*
 * Starts the match that fits the room's game type: Payload rooms go to the payload controller, and
 * every other type starts a wave match.
 */
#include "ui/match/StartWindowWSController.h"

#include "coop/escort/PayloadController.h"
#include "coop/match/WaveMatchController.h"
#include "foundation/rooms/RoomPropertiesController.h"

namespace Halvesk {

void StartWindowWSController::OnStartGame() {
    if (RoomPropertiesController::GetGameType() == GameType::Payload) {
        PayloadController::Instance()->StartPayloadMatch();
    } else {
        WaveMatchController::Instance()->StartWaveMatch();
    }
}

} // namespace Halvesk
